/*
 * Turns the text of board and battle payloads into records. Outer layers are cut at separators
 * with Fields, while cards and board sides have fixed widths and are consumed through one
 * TextCursor that is passed by reference from reader to reader. Each reader must therefore take
 * exactly its own characters, for the next one starts where it stopped. Malformed text throws
 * support::FormatError, which either reaches the caller, empties an optional board through
 * Attempt, or costs a single battle event.
 */
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "support/Log.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// Card numbers, positions, counts and a card's figures all take two characters.
template <class... Text>
void ReadPairs(TextCursor& cursor, Text&... texts) {
    ((texts = cursor.Text(2)), ...);
}

// A count, then that many records.
template <class Reader>
auto ReadCounted(TextCursor& cursor, Reader readRecord) {
    const int count = cursor.Number(2);
    // Checked before reserve, where a negative count would turn into a huge unsigned size and
    // raise something other than FormatError, which the callers' handlers do not catch.
    Require(count >= 0, "A count is negative");
    std::vector<decltype(readRecord(cursor))> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) records.push_back(readRecord(cursor));
    return records;
}

CardStatus ParseCardStatus(TextCursor& cursor) {
    CardStatus card{.Code = cursor.Text(5)};
    // The fold assigns from left to right, so the order of the arguments is the order in the text.
    ReadPairs(cursor, card.Number, card.Armor, card.Energy, card.OverLoad, card.MaxHealth, card.Health, card.Damage);
    card.Abilities = cursor.Prefixed(4);
    return card;
}

// Flags are taken from the lowest bit upwards, so the order of the list is the layout: a word of
// 0005 sets IsFreezed (bit 0) and IsCharge (bit 2), and 0200 sets IsAntiMagic (bit 9). Bits above
// the tenth are ignored.
void ReadPositionAndFlags(TextCursor& cursor, OnTheGroundCardStatus& card) {
    ReadPairs(cursor, card.Position);
    int word = cursor.Hex(4);
    for (bool* flag :
         {&card.IsFreezed, &card.IsCounterStrike, &card.IsCharge, &card.IsDefender, &card.IsDisabled, &card.IsPoison,
          &card.IsHidden, &card.IsWindfury, &card.CanAttackOnThisTurn, &card.IsAntiMagic}) {
        *flag = word & 1;
        word >>= 1;
    }
}

OnTheGroundCardStatus ParseOnTheGroundCardStatus(TextCursor& cursor) {
    OnTheGroundCardStatus card{ParseCardStatus(cursor)};
    ReadPositionAndFlags(cursor, card);
    return card;
}

OnTheGroundCardSpec ParseOnTheGroundCardSpec(TextCursor& cursor) {
    OnTheGroundCardSpec card;
    ReadPairs(cursor, card.CardNumber);
    ReadPositionAndFlags(cursor, card);
    return card;
}

// The digit before the commander is consumed whether or not a commander follows. Both counts come
// from the records actually read, so they agree with the lists, and they are taken before the list
// is moved away. An empty list is stored as no list, with a count of 0.
Status ReadSide(TextCursor& cursor) {
    Status side;
    ReadPairs(cursor, side.Energy, side.Health);
    if (cursor.Text(1) == "1") side.CommanderCardStatus = ParseCardStatus(cursor);
    auto hand = ReadCounted(cursor, ParseCardStatus);
    side.OnTheHandCardCount = static_cast<int>(hand.size());
    side.OnTheHandCardStatus = NonEmpty(std::move(hand));
    auto ground = ReadCounted(cursor, ParseOnTheGroundCardStatus);
    side.OnTheGroundCardCount = static_cast<int>(ground.size());
    side.OnTheGroundCardStatus = NonEmpty(std::move(ground));
    side.CardBackCount = cursor.Number(2);
    ReadPairs(cursor, side.OverLoad, side.AccumulatedEnergy, side.NextTurnEnergy);
    return side;
}

FirstArrangementOpponentDesc ReadPresentation(std::string_view text) {
    FirstArrangementOpponentDesc o;
    Fields(text, "#").Read(o.Score, o.Xp, o.Level, o.League, o.SubLeague, o.HeroType);
    return o;
}

// Members of a braced initializer are evaluated in the order written, which keeps the three reads
// from the shared cursor in the order of the text.
EffectDescription ReadEffect(TextCursor& cursor) {
    return {.CardNumber = cursor.Text(2),
            .TargetCardNumbers = ReadCounted(cursor, [](TextCursor& targets) { return targets.Text(2); }),
            .EffectId = cursor.Text(2)};
}

RewardData ReadReward(std::string_view text) {
    RewardData reward;
    Fields(text, "^").Read(reward.Type, reward.Data);
    return reward;
}

// The server tells of rewards only where there are some.
std::vector<RewardData> ReadRewards(std::string_view text) {
    // ReadEntries would accept an empty text as an empty list, so the refusal has to come first.
    Require(!text.empty(), "An event of rewards has none");
    return ReadEntries(text, "$", ReadReward, "a match reward");
}

// The cursor already stands behind the action number. What a fixed-width record leaves unread is
// not checked, whereas the branches that test Remaining() demand an exact length, and must do so
// before they read.
GameActionValue ReadActionValue(Action action, TextCursor& body) {
    switch (action) {
        case Action::CreateCard:
        case Action::OpponentCreateCard: return ParseCardStatus(body);
        case Action::SummonCard:
        case Action::OpponentSummonCard:
        case Action::SummonCardFromOpponentCard:
        case Action::OpponentSummonCardFromMyCard: return ParseOnTheGroundCardStatus(body);
        case Action::PlaceCard:
        case Action::OpponentPlacedCard:
        case Action::ConquestCard:
        case Action::OpponentConquestCard: return ParseOnTheGroundCardSpec(body);
        case Action::Ability: return ReadEffect(body);
        case Action::VictoryReward:
        case Action::LoseReward: return ReadRewards(body.Rest());
        case Action::CanAttackOnThisTurn:
            Require(body.Remaining() == 3, "An event is not a card number and a flag");
            return std::vector{body.Text(2), body.Text(1)};
        case Action::MatchType: return ReadValue<MatchType>(body.Rest());
        case Action::UnlockHero:
            Require(body.Remaining() == 2, "An event is not a hero number");
            return GetHeroType(body.Rest());
        case Action::UnlockedAchievement: return GetAchievementList(body.Rest());
        case Action::TurnTimeRound: {
            // A turn of "0" is stored as true: "0$30$4" gives Turn true, Time 30 and Round 4.
            Fields parts(body.Rest(), "$");
            return TurnTimeRound{.Turn = parts.Next() == "0", .Time = parts.Next(), .Round = parts.Next()};
        }
        case Action::SetCard: return SetCardObject{body.Text(2), ParseOnTheGroundCardStatus(body)};
        case Action::StealCard:
        case Action::StealCardOppenent: return StealedCardStatus{body.Number(2), ParseCardStatus(body)};
        case Action::Levelup: {
            Fields levels(body.Rest(), "$");
            return LevelupStatus{.PreviousLevel = levels.Next<int>(), .CurrentLevel = levels.Next<int>()};
        }
        // Actions without a layout of their own, and numbers that match no case, keep their text
        // unparsed instead of failing.
        default: return body.Rest();
    }
}

GameAction ReadAction(std::string_view text) {
    TextCursor cursor(text);
    const auto action = static_cast<Action>(cursor.Number(2));
    return {action, ReadActionValue(action, cursor)};
}

}  // namespace

// The fourth field packs the turn digit and both sides without a separator. The opponent's side
// can be found only by reading one's own to its end, so the two ReadSide calls cannot change
// places.
BoardState ParseBoardState(std::string_view desc) {
    Fields fields(desc, "#");
    BoardState board;
    fields.Read(board.OpponentNickName, board.RemainingTime, board.Round);
    TextCursor block(fields.Next());
    board.MyTurn = block.Text(1) == "0";
    board.MyStatus = ReadSide(block);
    board.OpponentStatus = ReadSide(block);
    return board;
}

// The handler around the whole body logs the failure and passes it on. A malformed board does not
// get that far, because Attempt has already turned it into an empty State.
GeneralBoardState ParseGeneralBoardState(std::string_view desc) try {
    Fields parts(desc, "$");
    GeneralBoardState s;
    // The presentation is there only when a "$" is; the remaining fields are in the last part
    // either way.
    if (parts.Count() > 1) s.FirstOppDesc = ReadPresentation(parts.Next());

    Fields items(parts.Last(), "^");
    s.State = Attempt(ParseBoardState, items.Next());
    items.Read(s.ShowVs, s.ShowUnwanted, s.HasTurnTime, s.matchType, s.HeroPictureAssetID, s.CardBackAssetID,
               s.OppHeroPictureAssetID, s.OppCardBackAssetID);
    // A shorter text leaves these at their defaults, but a field that is present and malformed
    // still throws.
    items.ReadOptional(s.ShowAbility, s.ShowEnergy, s.ForcedOppCommanderPic, s.ForcedOurCommanderPic,
                       s.OpponentCommanderAbilityPicture, s.BotDelayInSeconds, s.GroundNumber, s.gameMode);
    return s;
} catch (const support::FormatError& failure) {
    support::Log::Error(failure.what());
    throw;
}

FirstArrangementOpponentDesc ParseFirstArrangementOpponentDesc(std::string_view desc) {
    Fields parts(desc, "$");
    FirstArrangementOpponentDesc opponent = ReadPresentation(parts.Next());
    // Only a malformed board is forgiven. The argument is evaluated before Attempt is entered, so
    // a missing second part throws.
    opponent.BoardState = Attempt(ParseBoardState, parts.Next());
    return opponent;
}

OpponentDesc GetOpponentDesc(std::string_view desc) {
    OpponentDesc o;
    Fields(desc, "#").Read(o.NickName, o.Rank, o.Score, o.Xp, o.Level, o.HeroType, o.DeviceCode);
    return o;
}

// "045" gives MyTurn true and a RemainingTime of "45".
TurnStatus GetTurnStatus(std::string_view desc) {
    TextCursor cursor(desc);
    return {.MyTurn = cursor.Text(1) == "0", .RemainingTime = cursor.Rest()};
}

std::vector<std::string> GetPositions(std::string_view desc) {
    // Cut silently drops a remainder, so an odd length must be refused here. "010203" gives "01",
    // "02" and "03"; an empty text gives an empty list.
    Require(support::Length(desc) % 2 == 0, "A list of pairs has an odd length");
    return Cut(desc, 2);
}

std::vector<std::string> GetCardNumbers(std::string_view desc) {
    return GetPositions(desc);
}

// An event that cannot be read costs only itself: above all not the end of the match that may follow it.
std::vector<GameAction> GetGameActions(std::string_view desc) {
    // Empty pieces are dropped first, so a trailing "#" is not logged as a broken event. If there
    // were events and none could be read, the call throws.
    return ReadEntries(desc, "#", ReadAction, "a battle event", DropEmpty);
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
