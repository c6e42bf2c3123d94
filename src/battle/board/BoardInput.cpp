// How the board turns the player's touches into moves. A move only asks; the card stays put until the server answers.

#include <fmt/format.h>

#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/Draggable.h"
#include "battle/board/HeroAbility.h"
#include "battle/gestures/GestureManager.h"
#include "battle/presentation/scenery/BoardBackground.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "battle/screens/hud/GUI_SelectTarget.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/render/Camera.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int rowLayer = 8;
constexpr int cardLayer = 10;
constexpr int groundLayer = 12;

std::optional<RaycastHit> HitUnderPointer(int layer) {
    // The ray starts from the first touch and meets a single layer, so a card lying over a row
    // doesn't hide the row from a search for slots. Layer 10, for example, gives the mask 1024.
    const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(Base::gesture()->TouchPosition(0)));
    return Physics::Raycast(ray, 1000, 1u << layer);
}

}  // namespace

BoardPickupData Board::PickCardByRay() const {
    BoardPickupData pick{HitUnderPointer(cardLayer)};
    if (pick.hit) pick.card = pick.hit->collider->GetComponentInParent<Card>(true);
    // The slot follows from the card's state and side, not from what lies under the pointer. The
    // card may therefore be missing from it, which PickUp checks.
    if (pick.card) pick.slot = pick.card->IsInHand() ? HandOf(pick.card->side) : DeskOf(pick.card->side);
    return pick;
}

BoardPickupData Board::PickBoardSlotByRay() {
    BoardPickupData pick{HitUnderPointer(rowLayer)};
    if (pick.hit) pick.slot = pick.hit->collider->GetComponent<BoardSlot>();
    return pick;
}

BoardPickupData Board::PickBoardRay() {
    return {HitUnderPointer(groundLayer)};
}

bool Board::IsInPlay() {
    return Game::Instance() && Game::IsBegan() && guiManager().CurrentPage<GUI_InGame>();
}

bool Board::IsOver() {
    const auto board = Instance();
    // The count covers the time after the player has left the result, when the first two tests may
    // both be false while this board still stands.
    return Game::IsFinishing() || Game::IsInMenu() || (board && Game::EndsTaken() != board->endsTakenBefore);
}

void Board::OnFrame() {
    if (!IsInPlay()) return;
    if (background) background->Touched();
    // A held card keeps the input with the board unless it is in preview mode. With none held, the
    // GUI comes first, and the board gets the touch if the GUI doesn't handle it.
    const bool isForBoard = selectedCard ? !selectedCard->dragScript->previewMode : !guiManager().HandleInputs();
    canHandleInput&& isForBoard && !IsOver() ? HandleInput() : UpdateRows();
}

void Board::UpdateRows() {
    for (const auto row : Rows()) row->UpdateBoard();
}

void Board::HandleInput() {
    if (waitForRespond) return;
    oppDesk->UpdateBoard();
    oppHand->UpdateBoard();
    if (gesture()->TouchDown(0)) return PickUp();
    if (!selectedCard) {
        ownDesk->UpdateBoard();
        return ownHand->UpdateBoard();
    }

    Game::Wakeup();
    if (gesture()->TouchHold(0)) return Carry(*selectedCard);
    if (!gesture()->TouchReleased(0)) return;
    // Play reads the selected card and target, which ReleasePickedCard clears, so it must come
    // first. The release follows whether or not a move was sent.
    if (IsPlayerTurn()) Play(*selectedCard);
    ReleasePickedCard();
}

void Board::PickUp() {
    const BoardPickupData pick = PickCardByRay();
    // A card that is dying, or a spell that is being cast, can still be seen but is no longer there to take.
    const bool canBeTaken =
        pick.card && pick.slot != oppHand && pick.slot->IsCardExist(pick.card) && !pick.card->isDying;
    selectedCard = canBeTaken ? pick.card : nullptr;
    selectedSlot = canBeTaken ? pick.slot : nullptr;
    if (selectedCard) selectedCard->dragScript->Pickup();
}

void Board::Carry(Card& card) {
    // The mark of the last frame goes before a new target is sought, so a target that is out of
    // reach again doesn't stay marked.
    if (selectedTarget) selectedTarget->isTarget.SetEnabled(false);
    ownDesk->UpdateBoard();
    ownHand->UpdateBoard();
    selectedSlot->DragCard(card.position, card);
    // An opponent's card, or any card outside the player's turn, can be lifted and moved about,
    // but it gets no target and is offered to no other row.
    if (!IsPlayerTurn() || !card.IsPlayerSide()) return;

    if (card.IsOnDesk()) {
        selectedTarget = FindTargetToAttack(card);
        if (selectedTarget) selectedTarget->isTarget.SetEnabled(true);
        card.isAttacker.SetEnabled(selectedTarget ? 1 : 0);
    } else if (!card.IsMagic()) {
        const BoardPickupData under = PickBoardSlotByRay();
        if (under.slot) under.slot->DragCard(under.hit->point, card);
    }
}

void Board::Play(Card& card) {
    if (card.IsOnDesk()) {
        if (!selectedTarget) return;
        waitForRespond = true;
        return network().AttackCard(card.ingameId, selectedTarget->ingameId);
    }
    const BoardPickupData under = PickBoardSlotByRay();
    // A magic card is cast wherever it is let go, even over no row at all, except over the
    // player's own hand, which takes it back. Other cards must be over the player's desk, so a hit
    // is there when PlaceOnDesk uses its point.
    if (card.IsMagic() ? under.slot == ownHand : under.slot != ownDesk) return;
    if (!card.VerifyEnergy()) return ownHero->ability->PointMana();
    card.IsMagic() ? UseMagic(card) : PlaceOnDesk(card, under.hit->point);
}

void Board::UseMagic(BoardItem& item) {
    waitForRespond = true;
    GUI_SelectTarget::SetCaller(item, 0);
    network().UseMagic(item.ingameId);
}

void Board::PlaceOnDesk(Card& card, Vec3 point) {
    const int location = ownDesk->DragCard(point, card);
    // A negative location means that the desk has no place for the card. Nothing is sent and
    // waitForRespond stays false, so the player can go on at once.
    if (location < 0) {
        UINotificationBox::Show(102711);
        return;
    }
    waitForRespond = true;
    GUI_SelectTarget::SetCaller(card, location);
    network().PlaceCardOnDesk(card.ingameId, location);
}

void Board::ReleasePickedCard() {
    if (selectedCard) {
        // The row may have lost the card while it was held, for instance because a command moved
        // it, and then there is no place in that row to drop it into.
        if (selectedSlot->IsCardExist(selectedCard)) selectedSlot->DropCard(selectedCard);
        selectedCard->isAttacker.SetEnabled(false);
    }
    if (selectedTarget) selectedTarget->isTarget.SetEnabled(false);
    selectedCard = nullptr;
    selectedTarget = nullptr;
    selectedSlot = nullptr;
    UpdateRows();
}

Ref<BoardItem> Board::FindTargetToAttack(const Card& attacker) const {
    const float reach = ownDesk->width / 2;
    // With a z of -2, the factor below is 10 / 8, so a card held at x = 4 is compared as if it
    // were at x = 5.
    const Vec2 held(attacker.position);
    // A lifted card seems to lie further out than it is.
    const Vec2 seen = held * (10 / (attacker.position.z + 10));
    for (const auto card : cards) {
        if (card->side == attacker.side || !card->IsOnDesk() || card->isDying) continue;
        const Vec2 away = glm::abs(seen - Vec2(card->transform().Position()));
        // With a desk width of 3, reach is 1.5, and a card is hit within 1.5 across and 2.25
        // along. Where such areas overlap, the card that comes first in the list wins.
        if (away.x < reach && away.y < 1.5f * reach) return card;
    }
    // The hero is tried after the cards, so a card within reach takes the attack. The area is
    // larger, 4.5 by 3 in the same example, and uses the held position without the correction.
    const Vec2 away = glm::abs(held - Vec2(oppHero->position));
    return away.x < 3 * reach && away.y < 2 * reach ? oppHero : nullptr;
}

void Board::EndTurn(std::string_view text) {
    EndTurn(text, false);
}

void Board::EndTurnAsTimeIsUp() {
    EndTurn({}, true);
}

void Board::EndTurn(std::string_view text, bool isUnprompted) {
    if (waitForRespond || !IsPlayerTurn() || IsOver()) {
        return support::Log::Info(
            fmt::format("Can't end turn: board.waitForRespond({}), board.CurrTurn({}), IsNoneTurn({}), IsOver({})",
                        waitForRespond, support::EnumName(curTurn), IsNoneTurn(), IsOver()));
    }
    // The turn is given up here without waiting for the server, so a second call is refused by the
    // test above and can't report the same end twice.
    SetCurTurn(CompetSide::None);
    TurnSystem::SetPlayTime(TurnSystem::Unlimited);
    network().TurnEnded(text, isUnprompted);
}

}  // namespace Lumo::Tarvelund
