/*
 * Shifts a card's preview and freezes playback and input in Begin, then undoes both in End, so a
 * Begin needs its End before the next one, or the first shift stays on.
 */
#include "app/hints/CardHold.h"

#include "battle/board/Board.h"
#include "battle/board/Draggable.h"
#include "battle/commands/CommandManager.h"

namespace Lumo::Tarvelund {
namespace {

void SetBattlePaused(bool paused) {
    if (const auto queue = CommandManager::Instance()) queue->stopUpdate = paused;
    if (const auto board = Board::Instance()) board->canHandleInput = !paused;
}

}  // namespace

void CardHold::Begin(Ref<Card> card, Vec3 shift) {
    card_ = card;
    shift_ = shift;
    isOn_ = true;
    card->GetComponent<Draggable>()->previewPosition += shift;
    SetBattlePaused(true);
}

void CardHold::Renew() const {
    if (isOn_ && card_) card_->GetComponent<Draggable>()->StartPreview(false);
}

void CardHold::End() {
    // The exchange makes a second End do nothing, so the shift is taken off only once.
    if (!std::exchange(isOn_, false)) return;
    SetBattlePaused(false);
    if (!card_) return;
    Draggable& draggable = *card_->GetComponent<Draggable>();
    draggable.previewPosition -= shift_;
    draggable.StopPreview();
}

}  // namespace Lumo::Tarvelund
