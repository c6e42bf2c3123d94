/*
 * Rebuilds the whole board from a state that the server sent. Update waits for a board, notes
 * whether the running turn is already known, begins the game and calls ParseBoardStatus. That sets
 * round, players and clock, resets the board and then has HandleSide fill each side in the order
 * hero, hand, desk. The steps for single cards, HandleCreateCard, HandleSummonCard and
 * UpdateCardEffect, also serve the commands that bring in one card, so values and marks are set in
 * the same way on both paths.
 */
#include "battle/commands/Command_BoardState.h"

#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSlot.h"
#include "battle/board/Draggable.h"
#include "battle/screens/hud/TurnSystem.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using support::ToInt;

template <class Record>
std::vector<Record> OrNone(const std::optional<std::vector<Record>>& records) {
    // A list that the server left out counts as an empty one, so callers can loop without a check.
    return records.value_or(std::vector<Record>());
}

// Puts the hands and desks of both sides into one list for ResetBoard. Of a card on a desk, only
// what CardStatus holds is kept.
std::vector<CardStatus> AllCards(const BoardState& state) {
    std::vector<CardStatus> all;
    for (const Status* side : {&state.MyStatus, &state.OpponentStatus}) {
        std::ranges::copy(OrNone(side->OnTheHandCardStatus), std::back_inserter(all));
        std::ranges::copy(OrNone(side->OnTheGroundCardStatus), std::back_inserter(all));
    }
    return all;
}

// The maximum goes first, for it limits the health.
void SetValues(Card& card, const CardStatus& status) {
    card.SetParam("maxHealth", status.MaxHealth, false);
    card.SetParam("health", status.Health, false);
    card.SetParam("energy", status.Energy, false);
    card.SetParam("damage", status.Damage, false);
    // Unlike the values above, this passes the card's own code and nothing from the status.
    card.SetParam("rarity", card.code, false);
}

// A snapshot that fills an empty hand puts each card at its left end in turn, so a hand shows the server's list from
// the right. A card that comes back to a hand that holds others, such as one whose target was not chosen, goes to the
// left of those listed after it, and so takes again the place that it left.
int PlaceInHand(CompetSide side, std::span<const CardStatus> listedAfter) {
    // For a list A, B, C and an empty hand, the count is 0 each time, which leaves C, B, A. If B
    // then comes back to a hand of C and A, only C is listed after it, so it gets place 1, between
    // the two.
    const auto cards = Board::Instance()->HandOf(side)->Cards();
    return static_cast<int>(
        std::ranges::count_if(cards, [&](const Ref<Card>& card) { return IsListed(*card, listedAfter); }));
}

// A face is kept for each hero, so the hero goes first.
void Dress(Player& player, const Status& status, int face, int cardBack) {
    // Without a commander the player keeps the hero set before, and the face goes to that one.
    if (const auto& hero = status.CommanderCardStatus)
        player.SetCurrentHero(HeroManager::GetHeroTypeFromCode(support::Trim(hero->Code)));
    player.SetCurrentHeroFace(static_cast<Asset>(face));
    player.SetCurrCardFrame(static_cast<Asset>(cardBack));
}

}  // namespace

void Command_BoardState::Update() {
    const auto board = Board::Instance();
    // Without Done the command stays at the head of the queue and tries again on the next frame.
    if (!board) return;
    // Has to be asked first, for the two calls below change what it compares: whether the game has
    // begun, the round and the side whose turn it is.
    const bool turnIsCounted = IsCountedTurn(*board);
    Game::BeginGame();
    ParseBoardStatus(turnIsCounted);
    board->canHandleInput = true;
    Done();
}

void Command_BoardState::UpdatePlayers(const GeneralBoardState& setup) {
    // The setup must hold a State, since value() throws on an empty one.
    const BoardState& state = setup.State.value();
    Game& game = Base::game();
    Dress(game.player, state.MyStatus, setup.HeroPictureAssetID, setup.CardBackAssetID);
    Dress(game.opponent, state.OpponentStatus, setup.OppHeroPictureAssetID, setup.OppCardBackAssetID);
    game.opponent.SetNickName(GameStringTable::Get(state.OpponentNickName, false));
}

bool Command_BoardState::IsCountedTurn(const Board& board) const {
    const BoardState& state = currState.State.value();
    const CompetSide side = state.MyTurn ? CompetSide::Own : CompetSide::Opp;
    // True if the game already stood in this very turn. With round 7 and the own turn on the
    // board, a state for round 7 with MyTurn counts, and one for round 8 does not.
    return Game::IsBegan() && board.CurTurn() == side && Network::RoundNumber.Get() == ToInt(state.Round);
}

void Command_BoardState::ParseBoardStatus(bool turnIsCounted) {
    const BoardState& state = currState.State.value();
    Network::RoundNumber.Set(ToInt(state.Round));
    // Goes before HandleSide, because HandleHero reads the players' names.
    UpdatePlayers(currState);
    TurnSystem::PlayTimeEnabled = currState.HasTurnTime;
    TurnSystem::SetPlayTime(ToInt(state.RemainingTime), turnIsCounted);

    Board& board = *Board::Instance();
    board.ResetBoard(AllCards(state));
    board.SetCurTurn(state.MyTurn ? CompetSide::Own : CompetSide::Opp);
    if (OrNone(state.MyStatus.OnTheHandCardStatus).empty())
        support::Log::Info("currState.MyStatus.OnTheHandCardStatus is empty or null!");
    HandleSide(state.MyStatus, CompetSide::Own, currState.HeroPictureAssetID, currState.ForcedOurCommanderPic);
    HandleSide(state.OpponentStatus, CompetSide::Opp, currState.OppHeroPictureAssetID, currState.ForcedOppCommanderPic);
}

void Command_BoardState::HandleSide(const Status& status, CompetSide side, int imageIndex, int altImage) {
    // A side without a commander still gets its hand and desk.
    if (status.CommanderCardStatus) {
        HandleHero(status, imageIndex, side, altImage, -1);
    } else {
        support::Log::Warning("A side of the board has no commander");
    }
    const auto hand = OrNone(status.OnTheHandCardStatus);
    for (auto card = hand.begin(); card != hand.end(); ++card) {
        // The span holds the cards listed after this one. For the last card it is empty, which
        // gives place 0.
        HandleCreateCard(*card, side, PlaceInHand(side, {std::next(card), hand.end()}));
    }

    // Taken from the left, each lands in its slot whatever the row held before.
    auto desk = OrNone(status.OnTheGroundCardStatus);
    // Positions are texts and are compared as numbers, or "10" would come before "9". Cards with
    // equal positions keep the server's order.
    std::ranges::stable_sort(desk, {}, [](const OnTheGroundCardStatus& card) { return ToInt(card.Position); });
    for (const OnTheGroundCardStatus& card : desk) HandleSummonCard(card, side);
}

Ref<Hero> Command_BoardState::HandleHero(const Status& status, int imageIndex, CompetSide side, int altImage,
                                         int abilityImage) {
    const CardStatus& commander = status.CommanderCardStatus.value();
    const auto hero =
        Board::Instance()->LoadHero(commander.Code, side, ToInt(commander.Number), imageIndex, altImage, abilityImage);
    // The order counts here as it does for a card: maxHealth before health. Energy and its
    // relatives come from the side's status, while health, damage and armor come from the
    // commander.
    const std::pair<std::string_view, std::string> params[]{
        {"maxHealth", commander.MaxHealth},
        {"health", commander.Health},
        {"energy", status.Energy},
        {"nextEnergy", status.NextTurnEnergy},
        {"overload", status.OverLoad},
        {"overlock", status.AccumulatedEnergy},
        {"damage", commander.Damage},
        {"armor", commander.Armor},
        {"name", (side == CompetSide::Own ? Base::game().player : Base::game().opponent).NickName()},
    };
    for (const auto& [param, value] : params) hero->SetParam(param, value, false);
    // Decided by the Health of the side's status, not by the commander's.
    hero->actionReady.SetEnabled(status.Health != "00");
    hero->remainedCards.SetCurrent(status.CardBackCount);
    return hero;
}

Ref<Card> Command_BoardState::HandleCreateCard(const CardStatus& status, CompetSide side, int location) {
    Board& board = *Board::Instance();
    const auto card = board.CreateCard(status.Code, side, ToInt(status.Number), location);
    // Null tells the caller that no card was made, and nothing more is set.
    if (!card) return nullptr;
    SetValues(*card, status);
    // It may have lain on a desk, and its cost may have changed.
    card->SetIsDisabled(false);
    for (CardEffectStatus* mark : card->Keywords()) mark->SetEnabled(false);
    if (side != CompetSide::Own) card->actionReady.SetEnabled(false);
    // Follows SetValues, for the new card's energy is among the values set there.
    board.VerifyCardsEnergy();
    return card;
}

Ref<Card> Command_BoardState::HandleSummonCard(const OnTheGroundCardStatus& status, CompetSide side,
                                               bool showSummonEffect) {
    const auto card = Board::Instance()->SummonCard(status.Code, side, ToInt(status.Number), ToInt(status.Position),
                                                    showSummonEffect);
    if (!card) return nullptr;
    SetValues(*card, status);
    // Marks are written in both directions, so a card that was already on the board loses those
    // that the new status does not have.
    UpdateCardEffect(card, status);
    return card;
}

void Command_BoardState::UpdateCardEffect(Ref<Card> card, const OnTheGroundCardStatus& status) {
    if (!card) return;
    card->frozen.SetEnabled(status.IsFreezed);
    // The drag script has a flag of its own, so it is set from the same value as the mark.
    // Command_Buff keeps the two in step likewise.
    card->dragScript->freezed = status.IsFreezed;
    card->defender.SetEnabled(status.IsDefender);
    card->stealth.SetEnabled(status.IsHidden);
    card->holyShield.SetEnabled(status.IsCounterStrike);
    card->poison.SetEnabled(status.IsPoison);
    card->dual.SetEnabled(status.IsWindfury);
    card->antiMagic.SetEnabled(status.IsAntiMagic);
    card->SetIsDisabled(status.IsDisabled);
    card->actionReady.SetEnabled(status.CanAttackOnThisTurn);
}

}  // namespace Lumo::Tarvelund
