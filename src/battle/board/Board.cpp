// The board as battle commands change it. What the player does with it is in BoardInput.cpp.

#include "battle/board/Board.h"

#include <fmt/format.h>

#include "app/content/CardManager.h"
#include "app/root/Game.h"
#include "battle/board/Draggable.h"
#include "battle/board/HeroAbility.h"
#include "battle/commands/PacingCommands.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/presentation/effects/SelfDestroy.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// NoPlayerMove counts a card in the hand as playable while the player's desk holds fewer than
// this.
constexpr int deskSlots = 5;

// For an operation that gives up.
template <class... Arguments>
std::nullptr_t Refuse(fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
    // The null result lets an operation report and give up in one return statement, whichever kind
    // of Ref it gives.
    Base::ReturnError(fmt::format(reason, std::forward<Arguments>(arguments)...));
    return nullptr;
}

CompetSide Other(CompetSide side) {
    return side == CompetSide::Own ? CompetSide::Opp : CompetSide::Own;
}

void HandOver(Card& card, CompetSide side) {
    // The frame belongs to the player who gets the card, so it is set together with the side.
    const Player& owner = side == CompetSide::Own ? Base::game().player : Base::game().opponent;
    card.side = side;
    card.frame.SetCurrent(static_cast<int>(owner.CurrCardFrame()));
}

}  // namespace

DESCRIBE_COMPONENT(Board, Base) {
    FIELDS(turnSystem, oppHero, ownHero, oppHand, oppDesk, ownDesk, ownHand, ownDeck, oppDeck);
    // A release must be judged while the card is still selected.
    type.StepsBefore<Draggable>();
}

Ref<Board> Board::Instance() {
    return Scene::Single<Board>();
}

void Board::OnStart() {
    // IsOver compares the count with this one. If it was 2 here and is 3 later, the end that was
    // added belongs to this board's match.
    endsTakenBefore = Game::EndsTaken();
    ownHero->SetVisible(false);
    oppHero->SetVisible(false);
    StartRoutine(OpponentIsThinking());
}

void Board::SetCurTurn(CompetSide side) {
    // The banner appears when the turn passes to the player, and not when the same turn is
    // announced again. The test needs the old curTurn, so it comes before the assignment;
    // VerifyCardsEnergy reads the new one, so it comes after.
    if (side == CompetSide::Own && !IsPlayerTurn()) {
        if (const auto sign = TurnSign::Instance()) sign->DisplayContent();
    }
    curTurn = side;
    VerifyCardsEnergy();
}

bool Board::NoPlayerMove() const {
    // One possible move is enough to give false: a hero's ability that is ready and can be paid
    // for, a card on the desk that is ready, or a card in the hand that can be paid for while the
    // desk has room.
    if (ownHero->actionReady.Enabled() && HeroAbility::VerifyEnergy()) return false;
    return std::ranges::none_of(cards, [this](Ref<Card> card) {
        if (!card->IsPlayerSide()) return false;
        if (card->IsOnDesk()) return card->actionReady.Enabled();
        return card->IsInHand() && card->VerifyEnergy() && ownDesk->Count() < deskSlots;
    });
}

Ref<Card> Board::FindCard(int ingameId) const {
    const auto found = std::ranges::find_if(cards, [=](Ref<Card> card) { return card->ingameId == ingameId; });
    return found == cards.end() ? nullptr : *found;
}

Ref<BoardItem> Board::GetCardById(int ingameId) const {
    // The heroes are asked first, so a hero wins if a card has the same number. If neither has it,
    // the result is empty.
    for (const auto hero : {ownHero, oppHero}) {
        if (hero->ingameId == ingameId) return hero;
    }
    return FindCard(ingameId);
}

Ref<BoardItem> Board::GetCardByCode(std::string_view code) const {
    // Stored hero codes are trimmed as well, so padding around the wanted code doesn't prevent a
    // match.
    const std::string wanted(support::Trim(code));
    for (const auto hero : {ownHero, oppHero}) {
        if (hero->code == wanted) return hero;
    }
    const auto found = std::ranges::find_if(cards, [&](Ref<Card> card) { return card->code == wanted; });
    return found == cards.end() ? nullptr : *found;
}

Ref<Hero> Board::LoadHero(std::string_view code, CompetSide side, int ingameId, int imageIndex, int altImage,
                          int abilityImage) {
    const auto hero = HeroOf(side);
    hero->SetVisible(true);
    hero->code = support::Trim(code);
    // The face is named by the first character of the code and the two image numbers: code "H12"
    // with 3 and 1 gives "H3^1".
    hero->face.SetText(fmt::format("{}{}^{}", hero->code.substr(0, 1), imageIndex, altImage));
    hero->ingameId = ingameId;
    hero->side = side;
    hero->UpdateAbilityLogo(abilityImage);
    return hero;
}

// Takes the place of whichever card has the number.
Ref<Card> Board::MakeCard(std::string_view code, CompetSide side, int ingameId) {
    // This comes before the new card is made, so the number never stands for two cards. The old
    // card goes even if the code turns out to be unknown.
    DestroyCard(ingameId, 0);
    const auto card = CardManager::CreateCard(code);
    if (!card) return nullptr;
    card->ingameId = ingameId;
    card->side = side;
    cards.push_back(card);
    return card;
}

Ref<Card> Board::FindLiving(std::string_view code, int ingameId) const {
    const auto card = FindCard(ingameId);
    // Number and code must both match. A card that has the number under another code, or is dying,
    // counts as absent, and the callers then make a new one.
    return card && card->code == code && !card->isDying ? card : nullptr;
}

Ref<Card> Board::CreateCard(std::string_view paddedCode, CompetSide side, int ingameId, int location) {
    const std::string code(support::Trim(paddedCode));
    auto card = FindLiving(code, ingameId);
    if (!card) {
        card = MakeCard(code, side, ingameId);
        if (!card) return Refuse("TypeId {} doesn't exist for create card.", code);
        // It comes from its owner's deck, and not from the middle of the table.
        card->transform().SetPosition(side == CompetSide::Own ? ownDeck : oppDeck);
    }
    // A living card may still lie on a desk or in the other hand. It has to leave that row first,
    // or it would be in two rows at once.
    if (!HandOf(side)->IsCardExist(card)) RemoveFromRows(card);
    HandOver(*card, side);
    card->updatePosition = true;
    HandOf(side)->AddCard(card, location);
    VerifyCardsEnergy();
    return card;
}

Ref<Card> Board::SummonCard(std::string_view paddedCode, CompetSide side, int ingameId, int location,
                            bool showSummonEffect) {
    const std::string code(support::Trim(paddedCode));
    const auto known = FindLiving(code, ingameId);
    if (known && known->IsOnDesk()) {
        // It may have changed places or sides while the link was down.
        RemoveFromRows(known);
        known->side = side;
        DeskOf(side)->AddCard(known, location);
        return known;
    }

    const auto card = MakeCard(code, side, ingameId);
    if (!card) return Refuse("TypeId {} doesn't exist for summon card", code);
    // The side and frame are set before the card joins the desk and before its marks are worked
    // out, since VerifyCardsEnergy goes by the side.
    HandOver(*card, side);
    DeskOf(side)->AddCard(card, location);
    card->transform().SetPosition(card->position);
    showSummonEffect && !known ? card->Animation()->Summon() : card->Animation()->Shrink();
    VerifyCardsEnergy();
    return card;
}

Ref<Card> Board::PlaceCard(int ingameId, int location) {
    const auto card = FindCard(ingameId);
    if (!card) return Refuse("TypeId {} doesn't exist for place card", ingameId);
    if (!HandOf(card->side)->IsCardExist(card)) {
        Refuse("inGameID {} doesn't exist in the hand to place the card", ingameId);
        // The card does exist, so the caller still gets it, though it hasn't been moved.
        return card;
    }
    HandOf(card->side)->RemoveCard(card);
    DeskOf(card->side)->AddCard(card, location);
    card->IsPlayerSide() ? card->Animation()->PlaceCard(location, ownDesk->Count())
                         : card->Animation()->OpponentPlaceCard();
    // Switched off here because VerifyCardsEnergy works out this mark for the player's cards in
    // the hand, and leaves it as it is for those on a desk.
    card->actionReady.SetEnabled(false);
    VerifyCardsEnergy();
    return card;
}

Ref<Card> Board::ConquestCard(int ingameId, int location) {
    const auto card = FindCard(ingameId);
    if (!card) return Refuse("TypeId {} doesn't exist for conquest card", ingameId);
    if (!DeskOf(card->side)->IsCardExist(card))
        return Refuse("inGameID {} doesn't exist on the ground for conquest card", ingameId);
    DeskOf(card->side)->RemoveCard(card);
    // DeskOf goes by the card's side, so the order matters: the removal above needs the old side,
    // and the insertion below needs the new one.
    card->side = Other(card->side);
    DeskOf(card->side)->AddCard(card, location);
    StartRoutine(card->Animation()->ConquestCard(card->position));
    VerifyCardsEnergy();
    return card;
}

Ref<Card> Board::BackToHand(int ingameId) {
    const auto card = FindCard(ingameId);
    if (!card || !DeskOf(card->side)->IsCardExist(card))
        return Refuse("inGameID {} doesn't exist on the ground to go back to the hand", ingameId);
    DeskOf(card->side)->RemoveCard(card);
    HandOf(card->side)->AddCard(card, 0);
    SelfDestroy::Performe(ingameId);
    // The mark from the desk doesn't carry over. For a card of the player's, VerifyCardsEnergy
    // below sets it again by what can be paid for; for an opponent's card it stays off.
    card->actionReady.SetEnabled(false);
    card->Animation()->BackToHand();
    VerifyCardsEnergy();
    return card;
}

void Board::RemoveFromRows(Ref<Card> card) {
    for (const auto row : Rows()) row->RemoveCard(card);
}

void Board::DestroyCard(int ingameId, float delay) {
    if (const auto card = FindCard(ingameId)) Discard(card, delay);
}

void Board::Discard(Ref<Card> card, float delay) {
    // A card in the player's grip is dropped while it is still in its row. After that it leaves
    // the rows and the list at once, so FindCard no longer gives it, although its item may stay in
    // the scene for the delay.
    if (card->dragScript->Picked()) card->dragScript->Drop();
    card->isDying = true;
    RemoveFromRows(card);
    std::erase(cards, card);
    SelfDestroy::Performe(card->ingameId);
    Destroy(card->sceneItem(), delay);
}

void Board::ResetBoard(std::span<const CardStatus> statuses) {
    // HandleInput ignores touches while this is set, so a move that was never answered must not
    // keep the board locked after a reset.
    waitForRespond = false;
    for (const auto row : Rows()) row->Clear(statuses);
    // Discard erases from cards, so the loop runs over a copy.
    for (const auto card : std::vector(cards)) {
        if (!IsListed(*card, statuses)) Discard(card, 0);
    }
}

bool Board::SetParams(int ingameId, std::string_view param, std::string_view value) {
    Ref<BoardItem> item = GetCardById(ingameId);
    // The two reserved numbers override whatever the search found: -1 is the player's hero and -2
    // the opponent's.
    if (ingameId == ownHeroId || ingameId == oppHeroId) item = ingameId == ownHeroId ? ownHero : oppHero;
    if (!item) return ReturnError(fmt::format("ingameId {} doesn't exist for set params", ingameId));
    item->SetParam(param, value, game().settings.PlayEffects());
    VerifyCardsEnergy();
    return true;
}

// In a match whose end is taken, nothing can act any more, whatever the events that are still played back say.
void Board::VerifyCardsEnergy() {
    if (!Game::IsBegan()) return;
    const bool isOver = IsOver();
    for (const auto card : cards) {
        // Enabled and visible are kept apart: the first says whether the card can be paid for, the
        // second hides the mark once the match is over, without changing the first.
        if (card->IsPlayerSide() && card->IsInHand()) card->actionReady.SetEnabled(card->VerifyEnergy());
        card->actionReady.SetVisible(!isOver);
    }
    ownHero->actionReady.SetVisible(!isOver && IsPlayerTurn() && HeroAbility::VerifyEnergy());
    oppHero->actionReady.SetVisible(!isOver);
}

void Board::ShowTheEnd() {
    if (const auto sign = TurnSign::Instance()) sign->DisableContent();
    VerifyCardsEnergy();
}

void Board::SetForceCardHighLight(int ingameId, int value) {
    const auto force = [=](BoardItem& item) {
        if (ingameId == -1 || item.ingameId == ingameId) item.actionReady.SetForce(value);
    };
    for (const auto card : cards) force(*card);
    force(*ownHero);
    force(*oppHero);
}

void Board::ShowOpponentDefenders() {
    if (!IsPlayerTurn()) return;
    for (const auto card : oppDesk->Cards()) {
        if (card->defender.Enabled()) StartRoutine(card->Animation()->HintMe());
    }
}

void Board::ShowHighLightedCards() {
    if (!IsPlayerTurn()) return;
    for (const auto card : cards) {
        if (card->IsPlayerSide() && card->actionReady.Highlighted()) StartRoutine(card->Animation()->HintMe());
    }
}

// While nothing else happens in the opponent's turn, they now and then finger one of their cards. A match whose end is
// taken is nobody's turn, whichever its last events left it.
Routine Board::OpponentIsThinking() {
    while (true) {
        co_await Seconds(static_cast<float>(Random::Range(1, 5)));
        const bool isWaiting = Game::IsBegan() && !IsOver() && IsOpponentTurn() && !waitForRespond;
        // The gesture is mere decoration, so it gives way to commands that are waiting, and is
        // left out while there is no connection.
        if (!isWaiting || CommandManager::Instance()->Count() > 0 || !Network::IsConnected()) continue;
        // The cards are tried in order, at about one chance in ten, and the first to succeed is
        // taken. With five cards in the hand, that makes some card move in about 41 of 100 rounds.
        const auto fingered = std::ranges::find_if(cards, [](Ref<Card> card) {
            return card->IsOpponentSide() && card->IsInHand() && Random::Range(0, 100) < 10;
        });
        if (fingered == cards.end()) continue;
        const float duration = Random::Range(0.5f, 2.0f);
        // Queued like the other commands, so it takes its place among them instead of running
        // across one.
        CommandManager::Queue<Command_OpponentThinking>(*fingered, duration, Random::Range(-0.7f, 0.5f));
    }
}

}  // namespace Lumo::Tarvelund
