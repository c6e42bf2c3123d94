/*
 * Runs the choice of opening cards to swap, from a frozen battle to the reply of the player. Setup
 * lays the hand out in a row with a marker on each card, and OnFrame reads the markers, handles
 * the preview and runs the timer while the first page is active. A confirm, the end of the time or
 * going back leads to SendChoice, which sends the ids and turns to the waiting page. Dismiss then
 * sets the battle going again.
 */
#include "battle/screens/opening/Popup_FirstArrangement.h"

#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSlot.h"
#include "battle/board/Card.h"
#include "battle/board/Draggable.h"
#include "battle/commands/CommandManager.h"
#include "battle/gestures/GestureManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Toggle.h"
#include "protocol/payloads/BoardRecords.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

// Playback and input are switched together. Setup freezes them and Dismiss releases them, so a way
// of closing that left Dismiss out would leave the battle standing still.
void FreezeBattle(bool frozen) {
    CommandManager::Instance()->stopUpdate = frozen;
    Board::Instance()->canHandleInput = !frozen;
}

Ref<Card> FindCard(const CardStatus& status) {
    return Board::Instance()->FindCard(support::ToInt(status.Number));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_FirstArrangement, GUI_Popup) {
    FIELDS(cardWidth, listX, listY, maxTime, fireStartFrom, fireEndIn, fireObject, firstPage, waitPage, unwantedVisual);
    OPERATIONS(ConfirmClicked);
}

void Popup_FirstArrangement::Setup(std::span<const CardStatus> oppCards, std::span<const CardStatus> playerCards) {
    if (!std::exchange(canStart, false)) return;
    FreezeBattle(true);
    for (const CardStatus& status : oppCards) {
        if (const auto card = FindCard(status)) card->position.z += 1;
    }
    for (const CardStatus& status : playerCards) {
        const auto card = FindCard(status);
        if (!card) continue;
        card->dragScript->SetEnabled(false);
        // Each card goes to the front, so the row runs against the order given: cards A, B, C are
        // laid out as C, B, A from the lowest x upwards.
        items.insert(items.begin(), {.card = card, .visual = Instantiate(unwantedVisual, sceneItem())});
    }
    UpdatePosition(false);
    firstPage->SetActive(true);
    waitPage->SetActive(false);
}

void Popup_FirstArrangement::UpdatePosition(bool isEnding) {
    // The hand is updated before the marked cards are moved down below, so that their new height
    // is set last.
    if (isEnding) Board::Instance()->ownHand->UpdateBoard();
    // Centres the row on listX. With the default values and four cards, x starts at 1 - 3 * 3 / 2
    // = -3.5 and goes on to -0.5, 2.5 and 5.5.
    Vec3 place{listX - cardWidth * (static_cast<float>(items.size()) - 1) / 2, listY, -0.1f};
    for (const FAItem& item : items) {
        if (item.card && !isEnding) {
            item.card->position = place;
            item.card->rotation = Vec3(0);
            item.visual->transform().SetPosition(place + unwantedVisual->transform().LocalPosition());
        }
        if (item.card && isEnding && item.selected) item.card->position.y = -15;
        place.x += cardWidth;
    }
}

void Popup_FirstArrangement::OnFrame() {
    // Once the choice is sent this page is inactive, which also stops the timer from sending a
    // second one.
    if (!firstPage->ActiveSelf()) return;
    ReadMarks();
    HandlePreview();
    RunTimer();
}

void Popup_FirstArrangement::RunTimer() {
    if (currTime >= maxTime) return;
    currTime += Time::Delta();
    Vec3 position = fireObject->transform().LocalPosition();
    // With the defaults, the fire stands at -1.5 after 7.5 of the 15 seconds, halfway from -10 to
    // 7.
    position.y = Lerp(fireStartFrom, fireEndIn, currTime / maxTime);
    fireObject->transform().SetLocalPosition(position);
    // In training nothing is sent when the time is up. The fire stays at its end and the player
    // may take as long as needed to confirm.
    if (currTime < maxTime || Game::IsTraining()) return;
    // The choice goes as it stands when the time is up, of the client's own accord.
    ReadMarks();
    SendChoice(true);
}

void Popup_FirstArrangement::ReadMarks() {
    for (FAItem& item : items) {
        const auto toggle = item.visual->GetComponentInChildren<Toggle>();
        if (!toggle || !item.card) continue;
        item.selected = toggle->IsOn();
        // Written anew on each frame, so taking a mark off also brings the card back to its place.
        item.card->positionOffset = Vec3(0, 0, item.selected ? 1 : 0);
    }
}

void Popup_FirstArrangement::HandlePreview() {
    if (gesture()->TouchDown(0)) {
        const auto touched = Board::Instance()->PickCardByRay().card;
        // Only cards of this row can be previewed. Another card under the finger leaves
        // previewCard as it was.
        if (std::ranges::find(items, touched, &FAItem::card) != items.end()) previewCard = touched;
    } else if (gesture()->TouchHold(0) && previewCard) {
        previewCard->position = previewCard->dragScript->previewPosition;
    } else if (gesture()->TouchReleased(0)) {
        // The hold moved the card to its preview position, so letting go lays out the whole row
        // again.
        UpdatePosition(false);
        previewCard = nullptr;
    }
}

void Popup_FirstArrangement::ConfirmClicked() {
    ReadMarks();
    SendChoice();
}

// Goes by the `selected` flags and does not look at the toggles itself. That is why a confirm and
// the timer call ReadMarks first, and why Back can simply clear the flags. The ids must be
// gathered before ShowWaitPage, which destroys the marked cards and empties the list.
void Popup_FirstArrangement::SendChoice(bool isUnprompted) {
    UpdatePosition(true);
    std::string unwanted;
    for (const FAItem& item : items) {
        if (!item.selected || !item.card) continue;
        item.card->speed *= 0.2f;
        // The ids follow one another without a separator, so the format has to match what the
        // receiver expects.
        unwanted += support::FormatInteger(item.card->ingameId, "0#");
    }
    // Whatever the answer, it is the next board that closes the popup.
    auto onReply = [](NetRequest& request, const ParseResult& reply) {
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().UnwantedCards(unwanted,
                            {.caller = Id(), .tag = "UWC", .callback = onReply, .isUnprompted = isUnprompted});
    ShowWaitPage();
    PlaySound("ConfirmUnwanted");
}

// The server holds the match until it has the player's choice, so every way off the choosing page gives it one. Going
// back keeps the hand as it is, as a confirm with nothing marked does.
void Popup_FirstArrangement::Back() {
    if (waitPage->ActiveSelf()) return Dismiss();
    for (FAItem& item : items) item.selected = false;
    SendChoice();
}

void Popup_FirstArrangement::ShowWaitPage() {
    firstPage->SetActive(false);
    waitPage->SetActive(true);
    for (const FAItem& item : items) {
        if (item.card && item.selected) Board::Instance()->DestroyCard(item.card->ingameId, 0);
    }
    ClearAll();
}

void Popup_FirstArrangement::Dismiss() {
    ClearAll();
    FreezeBattle(false);
    GUI_Popup::Back();
}

// Undoes what the popup did to each card, its offset and its disabled dragging. It may run again
// from OnDestroy, when the emptied list leaves it nothing to do.
void Popup_FirstArrangement::ClearAll() {
    for (const FAItem& item : items) {
        Destroy(item.visual);
        if (!item.card) continue;
        item.card->positionOffset = Vec3(0);
        item.card->dragScript->SetEnabled(true);
    }
    items.clear();
}

}  // namespace Lumo::Tarvelund
