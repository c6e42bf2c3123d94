/*
 * Moves a card towards the position and rotation that others set, and handles the event values
 * that a plain board item lacks. Each frame, Move runs before Turn, because Move may set a new
 * target rotation for Turn to ease into. Nothing moves while the board waits for a response.
 */
#include "battle/board/Card.h"

#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/Draggable.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

// After a longer frame a card would jump, so it stays where it is.
constexpr float longestSmoothFrame = 0.075f;
// All three are squares of distances.
constexpr float atRest = 1e-10f;
// The square of 0.05; within that distance the card snaps to its target.
constexpr float nearlyThere = 0.0025f;
constexpr float nearlyTurned = 0.001f;

constexpr int specialRarityBonus = 5;

}  // namespace

DESCRIBE_COMPONENT(Card, BoardItem) {
    FIELDS(dragScript, speed, movementMode);
}

void Card::OnCreate() {
    // The base binds its own properties and marks; the rest are bound here.
    BoardItem::OnCreate();
    for (BoardProperty* property : {&displayName, &displayDesc, &displayMagicDesc, &className, &rarity, &frame}) {
        property->sceneItem = sceneItem();
    }
    for (CardEffectStatus* mark : Keywords()) mark->sceneItem = sceneItem();
    deactivated.sceneItem = sceneItem();
    if (!dragScript) dragScript = GetComponent<Draggable>();
}

void Card::SetIsDisabled(bool disabled) {
    if (disabled) {
        // Enabling the card again does not bring its keywords back.
        for (CardEffectStatus* mark : Keywords()) mark->SetEnabled(false);
    }
    deactivated.SetEnabled(disabled);
}

bool Card::SetParam(std::string_view param, std::string_view value, bool showEffect) {
    if (param == "name") {
        displayName.SetText(std::string(value));
    } else if (param == "description") {
        displayDesc.SetText(std::string(value));
        displayMagicDesc.SetText(std::string(value));
    } else if (param == "rarity" && value.size() > 1) {
        // The value is a card's code.
        const auto digit = ReadParam(param, value.substr(1, 1));
        if (!digit) return false;
        // The second character is the digit: a value of "S3" gives 3, or 8 if this card's own code
        // starts with S. So the code has to be set before the rarity.
        rarity.SetCurrent(*digit + (code.starts_with('S') ? specialRarityBonus : 0));
    } else {
        // A rarity value of a single character also ends up here and is refused as an unknown
        // name.
        return BoardItem::SetParam(param, value, showEffect);
    }
    return true;
}

void Card::OnFrame() {
    const auto board = Board::Instance();
    const float frameTime = Time::SmoothDelta();
    if ((board && board->waitForRespond) || frameTime > longestSmoothFrame) return;
    const float rate = speed * (dragScript ? dragScript->speedFactor : 1);
    if (updatePosition) Move(rate, frameTime);
    Turn(rate * frameTime);
}

void Card::Move(float rate, float frameTime) {
    const Vec3 from = transform().Position();
    const Vec3 to = position + positionOffset;
    const Vec3 way = to - from;
    const float distance = glm::dot(way, way);
    if (distance < atRest) return;
    Game::Wakeup();
    if (distance <= nearlyThere) return transform().SetPosition(to);

    const float step = rate * frameTime;
    // Simple covers a fixed length per frame. Otherwise the step is a share of the remaining way,
    // so the card slows as it arrives: speed 5 over 0.016 s covers 8% of it.
    transform().SetPosition(movementMode == MovementMode::Simple ? MoveTowards(from, to, step) : from + way * step);
    // It leans into its motion.
    if (IsOnDesk() || (dragScript && dragScript->Picked())) {
        // The clamp bounds the lean: at a rate of 5 it reaches 15 at most on either axis.
        rotation = Vec3(std::clamp(way.y, -1.5f, 1.5f), std::clamp(-way.x, -1.5f, 1.5f), 0) * (2 * rate);
    }
}

void Card::Turn(float share) {
    const Vec3 left = rotation - curRotation;
    const float distance = glm::dot(left, left);
    if (distance < atRest) return;
    Game::Wakeup();
    curRotation = distance > nearlyTurned ? curRotation + left * share : rotation;
    // Comparisons with NaN are false, so a NaN passes both tests above. Both rotations are reset,
    // or the bad value would return on the next frame.
    if (glm::any(glm::isnan(curRotation))) rotation = curRotation = Vec3(0);
    transform().SetLocalEulerAngles(curRotation);
}

}  // namespace Lumo::Tarvelund
