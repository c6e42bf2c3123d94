/*
 * Keeps a duel's board as a client would see it, starting from a snapshot and changed by one event
 * at a time. Apply picks the handler by the type of the event's value and then by its action.
 * Cards live in one map under their numbers, while the hands and desks of both sides hold just
 * those numbers, so the map and the rows must change together. An event that does not fit the
 * board throws, which makes the class a check on the server's events. Text writes out the result.
 */
#include "ClientBoard.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "support/Text.h"

namespace tests {

using enum wire::Action;

namespace {

// Indexes into sides_. They must stay 0 and 1, because Apply finds the other side as 1 - to.
constexpr int own = 0;
constexpr int opponent = 1;
// How many of the latest departures Enter searches before it lets a number come back.
constexpr int departuresBeforeReuse = 30;

// Reads a two-digit number from a packed text: in "0712", index 0 gives 7 and index 1 gives 12. A
// text too short for the index makes substr or stoi throw.
int Pair(const std::string& body, std::size_t index = 0) {
    return std::stoi(body.substr(2 * index, 2));
}

void Expect(bool condition, const char* fault) {
    if (!condition) throw std::logic_error(fault);
}

bool Holds(const std::vector<int>& row, int number) {
    return std::ranges::count(row, number) > 0;
}

void Switch(std::set<std::string>& marks, const std::string& mark, bool on) {
    // Disabling strips a card of its other marks except "ready": {frozen, ready, shield} becomes
    // {disabled, ready}. Removing "disabled" later does not bring them back.
    if (on && mark == "disabled") std::erase_if(marks, [](const std::string& other) { return other != "ready"; });
    // The casts to void give both branches one type, as insert and erase return different ones.
    on ? void(marks.insert(mark)) : void(marks.erase(mark));
}

std::set<std::string> Marks(const wire::OnTheGroundCardStatus& status) {
    // The order matters: "disabled" comes after the marks that it wipes out, so a card flagged
    // both shield and disabled ends up without the shield, just as it would through events.
    const std::pair<const char*, bool> flags[]{
        {"frozen", status.IsFreezed},      {"shield", status.IsCounterStrike}, {"defender", status.IsDefender},
        {"poison", status.IsPoison},       {"hidden", status.IsHidden},        {"dual", status.IsWindfury},
        {"antiMagic", status.IsAntiMagic}, {"disabled", status.IsDisabled},    {"ready", status.CanAttackOnThisTurn}};
    std::set<std::string> marks;
    for (const auto& [mark, on] : flags) Switch(marks, mark, on);
    return marks;
}

}  // namespace

// ReadSide fills cards_ while sides_ is being initialised, so cards_ must be declared before
// sides_ in the class. Both sides share that map, which makes a number unique across the whole
// board.
ClientBoard::ClientBoard(const wire::BoardState& snapshot)
    : sides_{ReadSide(snapshot.MyStatus, cards_), ReadSide(snapshot.OpponentStatus, cards_)},
      myTurn_(snapshot.MyTurn),
      round_(std::stoi(snapshot.Round)) {}

ClientBoard::Card ClientBoard::ReadCard(const wire::CardStatus& status) {
    return {std::string(support::Trim(status.Code)),
            {{"energy", std::stoi(status.Energy)},
             {"damage", std::stoi(status.Damage)},
             {"health", std::stoi(status.Health)},
             {"maxHealth", std::stoi(status.MaxHealth)},
             {"armor", std::stoi(status.Armor)}}};
}

ClientBoard::Card ClientBoard::ReadCard(const wire::OnTheGroundCardStatus& status) {
    // The cast selects the overload for the base type; without it this function would call itself
    // without end.
    Card card = ReadCard(static_cast<const wire::CardStatus&>(status));
    card.marks = Marks(status);
    return card;
}

ClientBoard::Side ClientBoard::ReadSide(const wire::Status& status, std::map<int, Card>& cards) {
    // Registers a card and returns its number for the row. The card's static type picks the
    // ReadCard overload, so cards in hand get no marks and those on the desk do.
    const auto add = [&](const auto& card) {
        Expect(cards.emplace(std::stoi(card.Number), ReadCard(card)).second, "two cards have one number");
        return std::stoi(card.Number);
    };
    Side side{.hero = add(status.CommanderCardStatus.value()),
              .values = {{"energy", std::stoi(status.Energy)},
                         {"overload", std::stoi(status.OverLoad)},
                         {"locked", std::stoi(status.AccumulatedEnergy)},
                         {"next", std::stoi(status.NextTurnEnergy)},
                         {"deck", status.CardBackCount}}};
    // A hero has no flags of its own in this reading, so "ready" is derived from the side's Health
    // text: "00" means not ready.
    Switch(cards[side.hero].marks, "ready", status.Health != "00");
    // The counts drive these loops, so a list is not touched when its count is 0, and at() throws
    // when a list is shorter than its count.
    for (int i = 0; i < status.OnTheHandCardCount; ++i) side.hand.push_back(add(status.OnTheHandCardStatus->at(i)));
    for (int i = 0; i < status.OnTheGroundCardCount; ++i) {
        const auto& card = status.OnTheGroundCardStatus->at(i);
        // The index in the row stands for the position from here on, so the two must agree at the
        // start.
        Expect(std::stoi(card.Position) == i, "a snapshot lists a desk out of order");
        side.desk.push_back(add(card));
    }
    return side;
}

void ClientBoard::Apply(const wire::GameAction& event) {
    const wire::Action action = event.Action;
    if (const auto* body = std::get_if<std::string>(&event.Value)) {
        // The first handler that knows the action ends the search, so ApplyText sees just what the
        // other two declined.
        if (!ApplyValue(action, *body) && !ApplyMark(action, *body)) ApplyText(action, *body);
    } else if (const auto* drawn = std::get_if<wire::CardStatus>(&event.Value)) {
        // A drawn card goes to the front of the hand. Text sorts the hands, so that place does not
        // show in its output.
        Enter(std::stoi(drawn->Number), ReadCard(*drawn), sides_[action == CreateCard ? own : opponent].hand, 0);
    } else if (const auto* summoned = std::get_if<wire::OnTheGroundCardStatus>(&event.Value)) {
        Side& side = sides_[action == SummonCard || action == SummonCardFromOpponentCard ? own : opponent];
        Enter(std::stoi(summoned->Number), ReadCard(*summoned), side.desk, std::stoi(summoned->Position));
    } else if (const auto* moved = std::get_if<wire::OnTheGroundCardSpec>(&event.Value)) {
        const int number = std::stoi(moved->CardNumber);
        const int to = action == PlaceCard || action == ConquestCard ? own : opponent;
        const bool placed = action == PlaceCard || action == OpponentPlacedCard;
        // A placed card comes from the hand of the side it lands on, a conquered one from the
        // other side's desk. With PlaceCard, to is 0 and the source is sides_[0].hand; with
        // ConquestCard it is sides_[1].desk.
        Shift(number, placed ? sides_[to].hand : sides_[1 - to].desk, sides_[to].desk, std::stoi(moved->Position));
        // Placing brings new marks from the event, while a conquered card keeps those it had.
        if (placed) cards_.at(number).marks = Marks(*moved);
    } else if (const auto* stolen = std::get_if<wire::StealedCardStatus>(&event.Value)) {
        // The old number leaves first and counts as a recent departure, so the stolen card must
        // arrive under a different one.
        Leave(stolen->OldCardNumber);
        Enter(std::stoi(stolen->NewCardStatus.Number), ReadCard(stolen->NewCardStatus),
              sides_[action == StealCard ? own : opponent].hand, 0);
    } else if (const auto* replaced = std::get_if<wire::SetCardObject>(&event.Value)) {
        // Replaces the card's data under the same number, so its place in the row stays as it was.
        cards_.at(std::stoi(replaced->CardNumber)) = ReadCard(replaced->NewCardStatus);
    } else if (const auto* effect = std::get_if<wire::EffectDescription>(&event.Value)) {
        Expect(cards_.contains(std::stoi(effect->CardNumber)), "an effect comes from a card that is gone");
        // Each target must be on the board, or at() throws, even though effect 27 is the one
        // effect that changes anything here.
        for (const std::string& target : effect->TargetCardNumbers) {
            Card& card = cards_.at(std::stoi(target));
            if (effect->EffectId == "27") Switch(card.marks, "disabled", true);
        }
    } else if (const auto* turn = std::get_if<wire::TurnTimeRound>(&event.Value)) {
        myTurn_ = turn->Turn;
        round_ = std::stoi(turn->Round);
    } else if (action == CanAttackOnThisTurn) {
        // The texts are the card's number and "1" if it may attack. An event of another kind that
        // reaches this last branch is passed over.
        const auto& texts = std::get<std::vector<std::string>>(event.Value);
        Switch(cards_.at(std::stoi(texts.at(0))).marks, "ready", texts.at(1) == "1");
    }
}

// Handles events that set a number and returns whether the action was one of them. Despite names
// such as Decrease and Increase, the body holds the new value, not the difference. For a card,
// "0703" means that card 7 now has 3; for a side, the whole body is the value.
bool ClientBoard::ApplyValue(wire::Action action, const std::string& body) {
    static const std::map<wire::Action, std::string> ofCards{{DecreaseCardDamage, "damage"},
                                                             {IncreaseCardDamage, "damage"},
                                                             {SetDamage, "damage"},
                                                             {DecreaseCardHelath, "health"},
                                                             {IncreaseCardHealth, "health"},
                                                             {SetHealth, "health"},
                                                             {DecreaseCardMaxHealth, "maxHealth"},
                                                             {IncreaseCardMaxHealth, "maxHealth"},
                                                             {SetMaxHealth, "maxHealth"},
                                                             {DecreaseCardEnergy, "energy"},
                                                             {IncreaseCardEnegry, "energy"},
                                                             {AddArmor, "armor"},
                                                             {DecreaseArmor, "armor"}};
    // The names must match the keys that ReadSide fills, or an event would create a second value
    // beside the one meant.
    static const std::map<wire::Action, std::pair<int, std::string>> ofSides{
        {DecreaseCommanderEnergy, {own, "energy"}}, {OpponentDecreaseEnergy, {opponent, "energy"}},
        {IncreaseCommanderEnergy, {own, "energy"}}, {OpponentIncreaseEnegry, {opponent, "energy"}},
        {SetOverLoad, {own, "overload"}},           {OpponentSetOverLoad, {opponent, "overload"}},
        {SetAccumulatedEnergy, {own, "locked"}},    {OpponentSetAccumulatedEnergy, {opponent, "locked"}},
        {SetNextTurnEnergy, {own, "next"}},         {OpponentSetNextTurnEnergy, {opponent, "next"}}};

    if (const auto found = ofCards.find(action); found != ofCards.end()) {
        auto& values = cards_.at(Pair(body)).values;
        values[found->second] = std::stoi(body.substr(2));
        // Health may not exceed its maximum. If the maximum of a card with 6 health drops to 4,
        // health becomes 4 as well. When both rise, the maximum must come first, or the new health
        // is cut back to the old limit.
        values["health"] = std::min(values["health"], values["maxHealth"]);
        return true;
    }
    const auto found = ofSides.find(action);
    if (found != ofSides.end()) sides_[found->second.first].values[found->second.second] = std::stoi(body);
    return found != ofSides.end();
}

// Handles events that turn one mark on or off and returns whether the action was one of them. The
// change goes through Switch, so Disable also clears the other marks, as it does in a snapshot.
bool ClientBoard::ApplyMark(wire::Action action, const std::string& body) {
    static const std::map<wire::Action, std::pair<std::string, bool>> switches{{Disable, {"disabled", true}},
                                                                               {GiveEnable, {"disabled", false}},
                                                                               {Freeze, {"frozen", true}},
                                                                               {Freezed, {"frozen", true}},
                                                                               {UnFreezed, {"frozen", false}},
                                                                               {GiveCharge, {"ready", true}},
                                                                               {GiveDefender, {"defender", true}},
                                                                               {LossDefender, {"defender", false}},
                                                                               {GiveHidden, {"hidden", true}},
                                                                               {LossHidden, {"hidden", false}},
                                                                               {GiveCounterStrike, {"shield", true}},
                                                                               {LossCounterStrike, {"shield", false}},
                                                                               {GiveWindFury, {"dual", true}},
                                                                               {GivePoison, {"poison", true}}};

    const auto found = switches.find(action);
    if (found != switches.end()) Switch(cards_.at(Pair(body)).marks, found->second.first, found->second.second);
    return found != switches.end();
}

void ClientBoard::ApplyText(wire::Action action, const std::string& body) {
    switch (action) {
        case Destroy:
        case UseMagic:
        // Leave looks for the card in the hands and desks, so it must still be in one of them when
        // this event comes.
        case OpponentUseMagic: return Leave(Pair(body));
        case ReplaceHero:
        case OpponentReplaceHero:
            // The hero takes just the code of the played card and keeps its own number, values and
            // marks. This has to come before Leave, which removes the card that both lookups need.
            cards_.at(SideOf(Pair(body)).hero).code = cards_.at(Pair(body)).code;
            return Leave(Pair(body));
        case AttackCard:
            // A pure check that changes nothing. The attacker must be on a desk, but the target
            // need only be a known card, because a hero is in neither row.
            return Expect(Holds(SideOf(Pair(body)).desk, Pair(body)) && cards_.contains(Pair(body, 1)), "bad attack");
        case CopyCard: {
            Card& card = cards_.at(Pair(body));
            // The first card becomes a copy of the second, including its marks, except that its
            // own "ready" is saved here and put back afterwards.
            const bool ready = card.marks.contains("ready");
            card = cards_.at(Pair(body, 1));
            return Switch(card.marks, "ready", ready);
        }
        case BackToHand:
            // The card goes back to the hand of the side whose desk it was on. It keeps its values
            // and its marks other than "ready".
            Shift(Pair(body), SideOf(Pair(body)).desk, SideOf(Pair(body)).hand, 0);
            return Switch(cards_.at(Pair(body)).marks, "ready", false);
        case ShowEnemyCard:
            // This body is a list parted by commas, not packed pairs of digits.
            for (const auto& number : support::Split(body, ',')) {
                Expect(Holds(sides_[opponent].hand, std::stoi(std::string(number))), "no such card to show");
            }
            return;
        // Unlike the values in ApplyValue, the deck count is changed by one for each event.
        case DecreaseOwnDeckCount: sides_[own].values["deck"] -= 1; return;
        case DecreaseOppDeckCount: sides_[opponent].values["deck"] -= 1; return;
        // "0" stands for the own side, matching the index own.
        case Turn: myTurn_ = body == "0"; return;
        case Round: round_ = std::stoi(body); return;
        case GameFinished:
        case TimeOut: myTurn_ = false; return;
        // Other actions leave the board as it is, so a new action that changes the board needs a
        // case here or an entry in one of the maps.
        default: return;
    }
}

// Adds a new card to the board and to a row. The number must be at least 1, not in use, and not
// among the latest 30 departures.
void ClientBoard::Enter(int number, Card card, std::vector<int>& row, int slot) {
    // With 45 departures the search starts at index 15; with 12 it covers them all.
    const auto recent = departed_.end() - std::min<std::ptrdiff_t>(departuresBeforeReuse, std::ssize(departed_));
    Expect(std::find(recent, departed_.end(), number) == departed_.end(), "a number is used again too soon");
    Expect(number >= 1 && cards_.emplace(number, std::move(card)).second, "a number is taken");
    // A slot past the end means the end: slot 5 in a row of 2 cards appends the card. The slot
    // must not be negative.
    row.insert(row.begin() + std::min<std::ptrdiff_t>(slot, std::ssize(row)), number);
}

// Takes a card off the board and records its number for the check in Enter. A hero cannot leave
// this way, since SideOf does not find it.
void ClientBoard::Leave(int number) {
    Side& side = SideOf(number);
    std::erase(side.hand, number);
    std::erase(side.desk, number);
    cards_.erase(number);
    departed_.push_back(number);
}

void ClientBoard::Shift(int number, std::vector<int>& from, std::vector<int>& to, int slot) {
    // Requiring exactly one removal also catches an event that names the wrong side or a card that
    // has already moved.
    Expect(std::erase(from, number) == 1, "a card is not in the row that it leaves");
    // The slot is measured after the removal. The card's data in cards_ is not touched by the
    // move.
    to.insert(to.begin() + std::min<std::ptrdiff_t>(slot, std::ssize(to)), number);
}

// Finds the side that has the card in its hand or on its desk. A hero's number is in neither row,
// so passing one throws.
ClientBoard::Side& ClientBoard::SideOf(int number) {
    const auto found = std::ranges::find_if(
        sides_, [&](const Side& side) { return Holds(side.hand, number) || Holds(side.desk, number); });
    Expect(found != sides_.end(), "an event names a card that is not there");
    return *found;
}

std::string ClientBoard::Text() const {
    std::string text = fmt::format("round {}, own turn {}\n", round_, myTurn_);
    const auto list = [&](const char* row, const std::vector<int>& numbers) {
        for (const int number : numbers) {
            const Card& card = cards_.at(number);
            text += fmt::format("{} {} {} {} {}\n", row, number, card.code, card.values, card.marks);
        }
    };
    // The side is copied because its hand gets sorted for the output; the board itself must not
    // change.
    for (Side side : sides_) {
        // Two boards whose hands differ just in order give the same text, whereas the order of a
        // desk counts.
        std::ranges::sort(side.hand);
        text += fmt::format("{}\n", side.values);
        list("hero", {side.hero});
        list("hand", side.hand);
        list("desk", side.desk);
    }
    return text;
}

}  // namespace tests
