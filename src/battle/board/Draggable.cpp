/*
 * Steers a picked card by writing its target position, which the card then glides to. Pickup
 * starts the hold; while the touch lasts, each frame either drags the card or shows it as a
 * preview, and the release drops it and hands over to the board. The speed factor set here scales
 * the card's own motion.
 */
#include "battle/board/Draggable.h"

#include <limits>

#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/gestures/GestureManager.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/screens/hud/UIQuickHelp.h"
#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

// A dragged card goes no higher, which leaves the opponent's hero in sight.
constexpr float highestDrag = 2;

}  // namespace

DESCRIBE_COMPONENT(Draggable, Base) {
    FIELDS(card, movingSpeed, movingZoom, pickOffset, previewPosition);
}

void Draggable::OnCreate() {
    if (!card) card = GetComponent<Card>();
}

bool Draggable::Pickup() {
    if (picked) return false;
    SetPicked(true);
    return true;
}

void Draggable::SetPicked(bool value) {
    picked = value;
    // While a hand card is held, the hero's energy maximum carries that card's cost; otherwise it
    // is 0. Energy does not clamp, so the current value is untouched.
    Board::Instance()->ownHero->energy.SetMax(picked && card->IsInHand() ? card->energy.Cur() : 0);
}

void Draggable::OnFrame() {
    if (picked && gesture()->TouchHold(0)) Follow();
    // Drop clears the picked flag, so the line below restores normal speed in the same frame.
    if (picked && gesture()->TouchReleased(0)) Drop();
    speedFactor = picked ? movingSpeed : 1;
}

void Draggable::Follow() {
    const bool isHeldStill = gesture()->currentType == GestureType::HOLD;
    if (card->IsOpponentSide() || Board::Instance()->IsOpponentTurn() || isHeldStill) return StartPreview(true);
    // Leaving the preview takes up this frame; the card follows the pointer from the next one.
    if (previewMode) return StopPreview();
    card->position = ComputeDragPosition(movingZoom) + pickOffset;
    card->position.y = std::min(card->position.y, highestDrag);
}

void Draggable::Drop() {
    StopPreview();
    card->position.z = 0;
    SetPicked(false);
    Board::Instance()->ReleasePickedCard();
}

Vec3 Draggable::ComputeDragPosition(Vec3 point) {
    const auto camera = Camera::Main();
    const Ray ray = camera->ScreenPointToRay(Vec2(gesture()->TouchPosition(0)));
    const Vec3 forward = camera->transform().Rotation() * Vec3(0, 0, 1);
    const float approach = glm::dot(ray.direction, forward);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(approach) < 8 * std::numeric_limits<float>::denorm_min()) return ray.origin;
    // Both lengths are measured along the view direction. A plane 8 ahead is reached after 8 on a
    // central ray, and after 10 on one whose approach is 0.8.
    return ray.At(glm::dot(point - ray.origin, forward) / approach);
}

void Draggable::StartPreview(bool showQuickHelp) {
    Game::Wakeup();
    card->position = previewPosition;
    // Follow calls this every frame, so the position is renewed each time but the rest runs once
    // per preview.
    if (std::exchange(previewMode, true)) return;
    if (card->IsOnDesk()) card->Animation()->Expand();
    const auto guide = showQuickHelp ? UIQuickHelp::Instance() : nullptr;
    if (guide && !guide->Show(card->keywordsHint)) {
        ReturnError("Can't handle card's keywords for " + card->code + " : " + card->keywordsHint);
    }
}

void Draggable::StopPreview() {
    // Drop calls this whether or not a preview is open.
    if (!std::exchange(previewMode, false)) return;
    if (card->IsOnDesk()) card->Animation()->Shrink();
    if (const auto guide = UIQuickHelp::Instance()) guide->Hide();
}

}  // namespace Lumo::Tarvelund
