/*
 * Turns gestures on named items into input events and steps frames until the engine has taken them
 * in. A target's path is walked anew at each look, then Sight tells whether a match shows and a
 * raycast whether a touch would get to it. The gestures on targets wait in Reach for a spot that
 * stays free and still, and then put the finger down, move it and lift it. Moving and lifting go
 * on from the position that the step before left in the robot, so a gesture has to begin with
 * putting down.
 */
#include "tests/harness/Robot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Press.h"
#include "engine/ui/ScrollView.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"
#include "tests/harness/Sight.h"

namespace tests {

using namespace engine;

namespace {

using Items = std::vector<Ref<SceneItem>>;

constexpr long long Finger = 1;

void CollectNamed(const Items& items, std::string_view name, Items& found) {
    for (const auto item : items) {
        // With nested matches in the scope, the same item is met more than once. Counting it twice
        // would shift the indices that a path such as "Row[2]" asks for.
        if (item->Name() == name && std::ranges::count(found, item) == 0) found.push_back(item);
        CollectNamed(item->Children(), name, found);
    }
}

// The matches of one part of a path among `items` and below them.
Items Named(const Items& items, std::string_view part) {
    // "Row[2]" splits into the name "Row" and the index 2. Without a bracket, npos makes substr
    // take the whole part as the name.
    const std::size_t bracket = part.ends_with(']') ? part.rfind('[') : part.npos;
    Items found;
    CollectNamed(items, part.substr(0, bracket), found);
    if (bracket == part.npos) return found;
    // Inactive matches are dropped before the index is applied. Without an index they stay in the
    // list, which lets a failure say that the item is hidden rather than that it does not exist.
    std::erase_if(found, [](Ref<SceneItem> item) { return !item->ActiveInHierarchy(); });
    const std::size_t index = support::ParseInt(part.substr(bracket + 1, part.size() - bracket - 2));
    // An index past the end is no match rather than an error, so a wait goes on until enough rows
    // are there.
    return index < found.size() ? Items{found[index]} : Items{};
}

// What would take a touch at `point` in the item's place; empty if nothing would.
std::string CoverAt(SceneItem& item, Vec2 point, bool mustTakePress) {
    const Ref<SceneItem> hit = EventSystem::Raycast(point).item;
    const auto coveredBy = [](const SceneItem& other) { return "is covered by " + other.Path(); };
    // Outside a canvas, whatever the event system hits counts as cover. After that a physics ray
    // decides, and it looks at the item's own layer alone, so solids in other layers are no
    // obstacle. An item without a box collider has nothing for the ray to hit and passes.
    if (!Canvas::Of(item)) {
        if (hit) return coveredBy(*hit);
        if (!item.GetComponent<BoxCollider>()) return "";
        const auto solid = Physics::Raycast(Camera::Main()->ScreenPointToRay(point), 1000, 1u << item.Layer());
        if (!solid) return "is not hit by a ray";
        return solid->collider->sceneItem().IsAtOrBelow(item) ? "" : coveredBy(solid->collider->sceneItem());
    }

    const auto taker = EventSystem::PressTarget(item);
    // An item with a press target ought to have been hit itself, so no hit means that touches fall
    // through it. Plain decoration without a press target passes.
    if (!hit) return taker ? "lets the pointer through" : "";
    const bool sharesTaker = taker && EventSystem::PressTarget(hit) == taker;
    // A button's caption and its background lead to the same press target, so either may be hit in
    // place of the other.
    if (sharesTaker) return "";
    if (item.IsAtOrBelow(*hit)) return taker ? "lets the pointer through" : "";
    // A hit below the item is fine for a touch, as with a row on which a drag of its list begins.
    // For a press it is cover when the item has a press target, because the child would lead the
    // press elsewhere.
    return hit->IsAtOrBelow(item) && !(mustTakePress && taker) ? "" : coveredBy(*hit);
}

struct Spot {
    Vec2 point{0};
    std::string obstacle;
};

// Tries the middle first, and then places further out.
Spot SpotOn(SceneItem& item, bool mustTakePress) {
    const auto [area, problem] = Sight::Of(item);
    if (!problem.empty()) return {.obstacle = problem};
    const auto taker = EventSystem::PressTarget(item);
    // Usability matters for presses alone; a drag or the wheel may start on a control that is
    // disabled.
    const auto control = taker && mustTakePress ? taker->GetComponent<Control>() : nullptr;
    if (control && !control->IsUsable()) return {.obstacle = "is not interactable"};

    // Goes through up to 25 points, row by row from the middle row. In an area from x = 100 that
    // is 200 wide, the columns are tried at 200, 150, 250, 110 and 290.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            if (CoverAt(item, point, mustTakePress).empty()) return {point, ""};
        }
    }
    // With no free point left, the obstacle in the middle stands for all of them.
    return {.obstacle = CoverAt(item, area.Center(), mustTakePress)};
}

// Of the obstacles of several matches, that of an active one says the most.
Spot SpotOn(const Target& target, bool mustTakePress) {
    Spot best{.obstacle = "does not exist"};
    bool foundActive = false;
    for (const auto item : target.Matches()) {
        const Spot spot = SpotOn(*item, mustTakePress);
        if (spot.obstacle.empty()) return spot;
        // Overwrites the obstacle up to and including the first active match, then keeps it. For a
        // hidden match, an active covered one and an active one off screen, the covered one is
        // reported.
        if (!foundActive) best = spot;
        foundActive |= item->ActiveInHierarchy();
    }
    return best;
}

// Why a touch on the item would not reach it at this moment, though nothing stands in its way; empty if it would.
std::string NotYet(SceneItem& item) {
    if (!EventSystem::TakesTouches())
        return "is not to be touched yet, for the screen has just changed under the finger";
    const auto taker = EventSystem::PressTarget(item);
    const auto control = taker ? taker->GetComponent<Control>() : nullptr;
    return control && !Presses::IsFree(control->Id()) ? "is still taken by its last press" : "";
}

void StepUntilFed() {
    // Runs at least one frame per call, and more while the feed still holds events, so the next
    // event of a gesture is not queued on top of the last.
    do {
        Frames::Step();
    } while (Input::Feed::Pending());
}

}  // namespace

Items Target::Matches() const {
    // A target made from an item skips the search by name, and matches nothing when its reference
    // is empty.
    if (item_) return *item_ ? Items{*item_} : Items{};
    Items found;
    Items scope = Scene::Roots();
    for (const std::string& part : support::Split(path_, '/')) {
        found = Named(scope, part);
        scope.clear();
        // The next part is sought from the children of the matches, not from the matches
        // themselves, so "A/A" needs one A inside another.
        for (const auto item : found) std::ranges::copy(item->Children(), std::back_inserter(scope));
    }
    return found;
}

void Robot::Press(const Target& target) {
    PressAt(Reach(target));
}

void Robot::Hold(const Target& target, float seconds) {
    PutDown(Reach(target));
    Frames::StepSeconds(seconds);
    Lift();
}

// The goal may only appear, or come to rest, once the drag has begun.
void Robot::Drag(const Target& from, const Target& to, float seconds) {
    PutDown(Reach(from, Aim::Touch));
    // The goal is looked up again for the last stretch, in case it moved under the drag. With 0.3
    // seconds the finger takes 14 steps towards the first position and 3 towards the second.
    for (const float share : {0.8f, 0.2f}) {
        const auto goal = WaitFor(to);
        MoveTo(Sight::Of(*goal).area.Center(), seconds * share);
    }
    Lift();
}

void Robot::Drag(const Target& from, Vec2 by, float seconds) {
    const Vec2 start = Reach(from, Aim::Touch);
    DragBetween(start, start + by * Canvas::ScreenScale(), seconds);
}

void Robot::DragBetween(Vec2 from, Vec2 to, float seconds) {
    PutDown(from);
    MoveTo(to, seconds);
    // Rests for 15 frames with the finger down, so that the release comes from a finger that has
    // stopped.
    Frames::StepSeconds(0.25f);
    Lift();
}

void Robot::Swipe(const Target& from, Vec2 by) {
    PutDown(Reach(from, Aim::Touch));
    // Seven steps and an immediate release keep the finger in motion up to the end. The start is
    // the position that PutDown has just stored.
    MoveTo(finger_ + by * Canvas::ScreenScale(), 0.12f);
    Lift();
}

void Robot::Scroll(const Target& target, float notches) {
    Input::Feed::MouseMove(Reach(target, Aim::Touch));
    // The feed counts notches the other way round from this method, where positive goes towards
    // the end of a list.
    Input::Feed::Wheel({0, -notches});
    StepUntilFed();
    Frames::StepSeconds(0.6f);
}

void Robot::ScrollTo(const Target& target) {
    constexpr int MostDrags = 200;
    Ref<SceneItem> item;
    const auto findInList = [&] {
        for (const auto match : target.Matches()) {
            // Sight is not asked here, since the item may still lie outside the view's mask. The
            // first match found is kept for all the drags that follow.
            if (!item && match->ActiveInHierarchy() && match->GetComponentInParent<ScrollView>()) item = match;
        }
        return static_cast<bool>(item);
    };
    WaitUntil(findInList, target.Name() + " is in a scroll view");

    const auto view = item->GetComponentInParent<ScrollView>();
    for (int drag = 0; drag < MostDrags; ++drag) {
        const Rect window = Sight::Of(view->Viewport()->sceneItem()).area;
        const Vec2 offset = window.Center() - ScreenRectOf(*item->rectTransform()).Center();
        // Near enough is within 30 percent of the window's size from its middle on both axes: 120
        // pixels either way in a window 400 high.
        if (glm::all(glm::lessThan(glm::abs(offset), window.Size() * 0.3f))) return;

        const Vec3 before = view->content->LocalPosition();
        const Vec2 start = Reach(view, Aim::Touch);
        // The content follows the finger, so the way from the item to the middle is also the way
        // to drag. It is cut to one window per drag, and a far item takes several rounds.
        DragBetween(start, start + glm::clamp(offset, -window.Size(), window.Size()), 0.3f);
        WaitUntil([&] { return !view->IsMoving(); }, "the list rests");
        // A list that hardly moved has come to its end. The first and last rows may never get to
        // the middle, so Reach below decides whether the item can be touched where it is.
        if (glm::distance(before, view->content->LocalPosition()) < 1) break;
    }
    Reach(item, Aim::Touch);
}

void Robot::Type(std::string_view text) {
    const auto selected = EventSystem::Selected();
    const auto field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->IsFocused()) throw Failure("No input field has the focus");
    for (const char32_t character : support::ToUtf32(text)) {
        // Characters go in one at a time, each taken in before the next, and a line feed is sent
        // as the Enter key.
        character == '\n' ? Input::Feed::KeyPress(Input::Key::Enter) : Input::Feed::Text(support::ToUtf8(character));
        StepUntilFed();
    }
}

void Robot::Fill(const Target& field, std::string_view text) {
    Press(field);
    // The old text is selected and deleted before typing, so filling with an empty text clears the
    // field.
    PressKey(Input::Key::SelectAll);
    PressKey(Input::Key::Backspace);
    Type(text);
}

void Robot::Back() {
    WaitUntil([] { return Presses::IsFree(Presses::BackKey); }, "the back key is free of its last press");
    PressKey(Input::Key::Back);
}

void Robot::PressKey(Input::Key key, bool shift) {
    Input::Feed::KeyPress(key, shift);
    StepUntilFed();
}

void Robot::PressAt(Vec2 position) {
    PutDown(position);
    Frames::Step(2);
    Lift();
}

void Robot::PutDown(Vec2 position) {
    finger_ = position;
    Input::Feed::FingerDown(Finger, position);
    StepUntilFed();
}

void Robot::MoveTo(Vec2 position, float seconds) {
    const Vec2 start = finger_;
    // A move of no length in time still makes one step, which lands on the goal.
    const int steps = std::max(1, static_cast<int>(seconds / Frames::duration));
    for (int step = 1; step <= steps; ++step) {
        finger_ = Lerp(start, position, static_cast<float>(step) / static_cast<float>(steps));
        Input::Feed::FingerMove(Finger, finger_);
        StepUntilFed();
    }
}

void Robot::Lift() {
    Input::Feed::FingerUp(Finger, finger_);
    StepUntilFed();
    Frames::Step();
}

// The condition is tested before the first frame, so one that already holds costs no game time.
void Robot::WaitUntil(const std::function<bool()>& condition, std::string_view what, std::optional<float> limit) {
    const float seconds = limit.value_or(patience);
    if (Frames::StepUntil(condition, seconds)) return;
    throw Failure(fmt::format("Waited {} s in vain until {}. On the screen: {}", seconds, what,
                              support::Join(VisibleTexts(), " | ")));
}

Ref<SceneItem> Robot::WaitFor(const Target& target) {
    if (Frames::StepUntil([&] { return static_cast<bool>(Find(target)); }, patience)) return Find(target);
    throw Failure(target.Name() + " " + Obstacle(target));
}

void Robot::WaitUntilGone(const Target& target) {
    WaitUntil([&] { return !Find(target); }, target.Name() + " is gone");
}

void Robot::WaitForText(std::string_view phrase) {
    WaitUntil([&] { return Sees(phrase); }, fmt::format("\"{}\" shows", phrase));
}

Vec2 Robot::Reach(const Target& target) {
    return Reach(target, Aim::Press);
}

// Aim::Press asks for a spot where the item's own press target takes the touch and its control is
// usable; Aim::Touch accepts disabled controls and hits on children.
Vec2 Robot::Reach(const Target& target, Aim aim) {
    const float stillWithin = 1.5f * Canvas::ScreenScale();
    Spot spot{.obstacle = "was not looked for"};
    const auto isReady = [&] {
        // Keeps the last look beside the new one. Both must be free of obstacles and their points
        // less than 1.5 canvas units apart, so an item that slides in is not touched on its way.
        const Spot before = std::exchange(spot, SpotOn(target, aim == Aim::Press));
        if (const auto item = Find(target); item && spot.obstacle.empty()) spot.obstacle = NotYet(*item);
        return before.obstacle.empty() && spot.obstacle.empty() &&
               glm::distance(before.point, spot.point) < stillWithin;
    };
    // The first look is followed by a frame, which also lays out what was only just made.
    if (Frames::StepUntil(isReady, patience)) return spot.point;
    // An empty obstacle at the end means that the last look found a free spot, but the look before
    // did not agree with it.
    throw Failure(target.Name() + " " + (spot.obstacle.empty() ? "does not stand still" : spot.obstacle));
}

Ref<SceneItem> Robot::Find(const Target& target) const {
    for (const auto item : target.Matches()) {
        // Showing is enough here: an item that is covered by another is still found.
        if (Sight::Of(*item).problem.empty()) return item;
    }
    return nullptr;
}

std::string Robot::Obstacle(const Target& target) const {
    return SpotOn(target, true).obstacle;
}

std::string Robot::TextOf(const Target& target) const {
    const auto item = Find(target);
    if (!item) throw Failure(target.Name() + " " + Obstacle(target));
    return support::Join(Sight::Texts(item), "\n");
}

std::vector<std::string> Robot::VisibleTexts() const {
    return Sight::Texts();
}

bool Robot::Sees(std::string_view phrase) const {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Sight::Reads(text, phrase); });
}

bool Robot::Sees(std::string_view phrase, const Target& within) const {
    const auto reads = [&](const std::string& text) { return Sight::Reads(text, phrase); };
    return std::ranges::any_of(within.Matches(),
                               [&](auto item) { return std::ranges::any_of(Sight::Texts(item), reads); });
}

std::vector<std::string> Robot::Audit() const {
    return Sight::Audit();
}

void Robot::SavePicture(const std::filesystem::path& png) const {
    // Captures without stepping a frame, unlike TakePicture. The qualifier is needed because the
    // member of the same name hides the free function.
    tests::SavePicture(Graphics::CaptureScreen(), png);
}

}  // namespace tests
