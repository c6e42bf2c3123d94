/*
 * Lets the player finish a move that needs a target. SetCaller stores the move, SetCards collects
 * the allowed targets, and Begin makes the markers and enables the page; they must be called in
 * that order. Each frame then follows the targets, reads a touch or runs the clock, and End sends
 * the answer and returns to the duel page. The move and the targets are static, so they can be
 * filled in before a page exists, and End has to clear them for the next move.
 */
#include "battle/screens/hud/GUI_SelectTarget.h"

#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSlot.h"
#include "battle/board/Card.h"
#include "battle/gestures/GestureManager.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "engine/core/Loop.h"
#include "engine/physics/Physics.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "protocol/session/Network.h"
#include "support/Format.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int markerLayerMask = 1 << 11;
constexpr float lastSeconds = 3;
constexpr int timeIsUpText = 102712;

}  // namespace

DESCRIBE_COMPONENT(GUI_SelectTarget, GUI_Page) {
    FIELDS(targetVisual, durationTime);
}

void GUI_SelectTarget::SetCaller(Ref<BoardItem> boardItem, int location) {
    using enum BoardItemType;
    callerItem = boardItem;
    // The number and kind are copied so that End can still answer if the item itself is gone by
    // then.
    callerNumber = boardItem->ingameId;
    callerLocation = location;
    // A hero's move counts as magic here, so it is sent without a location.
    callerIsMagic = boardItem->type == Hero || boardItem->type == Magic || boardItem->type == MagicWithTarget;
}

bool GUI_SelectTarget::SetCards(std::span<const std::string> cardsNumber) {
    if (!callerItem) return false;
    ClearTargets();
    for (const std::string& text : cardsNumber) {
        const int number = support::ToInt(text);
        // A zero stands for no target and is skipped silently. An unknown number is logged, and
        // the remaining ones are still used.
        if (number == 0) continue;
        if (const auto target = Board::Instance()->GetCardById(number)) {
            targets.push_back({.boardItem = target});
        } else {
            support::Log::Error(support::Format("card id {0} doesn't exist on board for target selection.", number));
        }
    }
    return !targets.empty();
}

Ref<GUI_SelectTarget> GUI_SelectTarget::Begin() {
    if (!callerItem) return nullptr;
    for (TargetItem& target : targets) {
        // A target already gone gets no marker, and FollowTargets then cancels the choice on the
        // first frame.
        if (!target.boardItem) continue;
        target.visual = Instantiate(targetVisual);
        target.visual->transform().SetPosition(target.boardItem->transform().Position());
        target.visualTimer = TransformEM::FindChildRecursive(*target.visual, "Timer")->GetComponent<Image>();
    }
    PresentCaller();
    SetEnabled(true);
    duration = durationTime;
    return this;
}

// The card is shown as played while the player chooses.
void GUI_SelectTarget::PresentCaller() {
    const auto card = callerItem.As<Card>();
    if (!card) return;
    // A card that is not magic goes to its slot on the board. A magic card has no slot, so it
    // leaves the hand and plays its animation, with its collider off so that rays pass it.
    if (!callerIsMagic) {
        Board::Instance()->PlaceCard(callerNumber, callerLocation);
        return;
    }
    card->GetComponentInChildren<BoxCollider>()->SetEnabled(false);
    Board::Instance()->ownHand->RemoveCard(card);
    card->Animation()->UseMagic();
}

void GUI_SelectTarget::OnFrame() {
    for (const auto row : Board::Instance()->Rows()) row->UpdateBoard();
    // A lost target ends the choice before a touch or the timer is looked at. A touch comes before
    // the timer, so one made in the last frame still counts. In training the time never runs down.
    if (!FollowTargets()) return End(0);
    if (gesture()->TouchDown(0)) return ChooseTouchedTarget();
    if (!Game::IsTraining()) RunTimer();
}

// False when one of them has gone.
bool GUI_SelectTarget::FollowTargets() {
    const Vec3 cardShift = targetVisual->transform().LocalPosition() + Vec3(0, 0, -0.02f);
    const Vec3 heroShift{0.3f, 0, 0};
    for (const TargetItem& target : targets) {
        if (!target.boardItem || !target.visual) return false;
        const Vec3 shift = target.boardItem.As<Card>() ? cardShift : heroShift;
        target.visual->transform().SetPosition(target.boardItem->transform().Position() + shift);
        // With a durationTime of 10 and 4 seconds left, the image is filled to 0.4.
        target.visualTimer->SetFillAmount(duration / durationTime);
    }
    return true;
}

// A touch reaches the markers only through this page's own backdrop: one on a popup or a button above them is theirs.
void GUI_SelectTarget::ChooseTouchedTarget() {
    const auto above = EventSystem::Raycast(gesture()->TouchPosition(0)).item;
    if (above && (!above->IsAtOrBelow(sceneItem()) || EventSystem::PressTarget(above))) return;
    RaycastHit hit;
    if (!CastRay(markerLayerMask, hit)) return;
    // The collider must sit on the marker's root item, because that is what is compared. A touch
    // that hits no marker changes nothing, and the choice goes on.
    const auto touched = std::ranges::find(targets, Ref(hit.collider->sceneItem()), &TargetItem::visual);
    if (touched != targets.end()) End(touched->boardItem->ingameId);
}

void GUI_SelectTarget::RunTimer() {
    duration -= Time::Delta();
    if (duration > lastSeconds) return;
    // FollowTargets has just confirmed in this frame that the markers exist, so they are used
    // without a test. They stay enlarged for the last 3 seconds.
    for (const TargetItem& target : targets) target.visual->transform().SetLocalScale(Vec3(1.1f));
    if (duration > 0) return;
    UINotificationBox::Show(timeIsUpText);
    End(0);
}

void GUI_SelectTarget::End(int targetId) {
    // Several paths lead here, such as a touch, the timer and Back. The first one wins, so a
    // single answer is sent.
    if (std::exchange(isClosing, true)) return;
    const auto answer = [&] {
        // Without a target or a stored move there is nothing to play, so the board is requested
        // instead.
        if (targetId <= 0 || callerNumber == 0) return network().GetBoardState();
        if (callerIsMagic) return network().UseMagicWithTarget(callerNumber, targetId);
        network().PlaceCardOnDeskWithTarget(callerNumber, callerLocation, targetId);
    };
    // A match whose end is taken takes no move, and its board is not asked for again.
    if (!Board::IsOver()) answer();
    // The answer reads the stored move, so clearing has to wait until it has been sent.
    ClearTargets();
    callerItem = nullptr;
    callerNumber = callerLocation = 0;
    SetEnabled(false);
    guiManager().OpenPage<GUI_InGame>({}, false);
}

void GUI_SelectTarget::ClearTargets() {
    // The markers are destroyed before the list is emptied, as it holds the references used to
    // reach them.
    for (const TargetItem& target : targets) Destroy(target.visual);
    targets.clear();
}

}  // namespace Lumo::Tarvelund
