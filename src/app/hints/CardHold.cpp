#include "app/hints/CardHold.h"

#include "battle/commands/CommandManager.h"

namespace Lumo::Tarvelund {
namespace {

void SetBattlePaused(bool paused) {
    if (const auto queue = CommandManager::Instance()) queue->stopUpdate = paused;
}

}  // namespace

void CardHold::Begin(Ref<Card> card, Vec3 shift) {
    card_ = card;
    shift_ = shift;
    isOn_ = true;
    SetBattlePaused(true);
}

void CardHold::Renew() const {}

void CardHold::End() {
    if (!std::exchange(isOn_, false)) return;
    SetBattlePaused(false);
}

}  // namespace Lumo::Tarvelund
