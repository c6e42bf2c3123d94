/*
 * Moves panels between their laid-out pose and poses out of sight. Show and Hide only flip
 * isShowing, work out the delay and store the next step in showhideFunc. OnFrame counts the delay
 * down and runs that step, which picks both ends of the move and restarts the timer; ApplyPose
 * then blends between them frame by frame. The static versions do the same for panels in a shared
 * list, which holds the enabled ones.
 */
#include "framework/screens/UiShowHide.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"

namespace Quorix {

using namespace engine;

namespace {
constexpr float TravelDistance = 600;
// Counted from the start of the move, which itself lasts one second, so the time Hide gives ends
// halfway through it.
constexpr float TimeToGetOutOfSight = 0.5f;
}  // namespace

DESCRIBE_COMPONENT(Quorix::UiShowHide, Base) {
    FIELDS(autoShow, startConfigId, startConfig, hideConfigId, hideConfig);
    OPERATIONS(Show, Hide);
}

void UiShowHide::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    animator = GetComponent<Animator>();
    GetConfigById(startConfig, startConfigId);
    // Must come before ApplyPose moves the panel: each pose out of sight is measured from this
    // one.
    initiate = current = Capture();
    destination = OutOfSight(startConfig, -1);
    canvasGroup->touchable = false;
    curve = startConfig.curve;
    // The timer starts at 1, so this evaluates the end of the curve and puts the panel at its
    // destination without a visible move.
    ApplyPose();
}

void UiShowHide::OnStart() {
    if (autoShow == AutoShow::ThisAndChildren) ShowAll(transform());
    if (autoShow == AutoShow::This) Show();
}

void UiShowHide::OnFrame() {
    // The timer is both seconds and progress, as a move lasts one second. A move already under way
    // goes on while the delay of the next one runs.
    if (timer < 1) {
        timer += Time::UnscaledDelta();
        ApplyPose();
        if (timer >= 1 && endFunc) std::exchange(endFunc, nullptr)();
    }
    if (!showhideFunc) return;
    delayTime -= Time::UnscaledDelta();
    // Cleared before the call, so the step runs once for each request.
    if (delayTime <= 0) (this->*std::exchange(showhideFunc, nullptr))();
}

void UiShowHide::Show(float additionalDelay) {
    // The flag follows the request, not the movement: Visible is true during the delay already,
    // and a second Show is ignored along with its delay. A Hide in that time replaces the waiting
    // step.
    if (std::exchange(isShowing, true)) return;
    delayTime = GetConfigById(startConfig, startConfigId) + additionalDelay;
    showhideFunc = &UiShowHide::BeginShowing;
}

float UiShowHide::Hide(float additionalDelay) {
    if (!std::exchange(isShowing, false)) return 0;
    // With an own delay of 0.2, a preset's 0.3 and an additional 0.1, the move starts after 0.6
    // seconds and the result is 1.1.
    delayTime = GetConfigById(hideConfig, hideConfigId) + additionalDelay;
    if (animator) animator->SetEnabled(false);
    // Touches stop at once, before the delay; BeginShowing allows them again as soon as the panel
    // starts to move.
    canvasGroup->touchable = false;
    showhideFunc = &UiShowHide::BeginHiding;
    return delayTime + TimeToGetOutOfSight;
}

void UiShowHide::SetVisible(bool visible) {
    if (visible) return Show();
    Hide();
}

void UiShowHide::BeginShowing() {
    canvasGroup->touchable = true;
    current = OutOfSight(startConfig, -1);
    destination = initiate;
    curve = startConfig.curve;
    timer = 0;
    endFunc = [animator = animator] {
        if (animator) animator->SetEnabled(true);
    };
}

void UiShowHide::BeginHiding() {
    // Starts from wherever the panel is now, so hiding one that is still arriving does not make it
    // jump.
    current = Capture();
    destination = OutOfSight(hideConfig, 1);
    curve = hideConfig.curve;
    timer = 0;
    endFunc = nullptr;
}

UiShowHide::State UiShowHide::Capture() const {
    return {canvasGroup->alpha, Vec3(rectTransform()->AnchoredPosition(), 0), transform().LocalScale()};
}

UiShowHide::State UiShowHide::OutOfSight(const Config& config, float side) const {
    // A side of -1 lies against the direction and 1 along it. With direction (1, 0, 0) a panel
    // comes from 600 to the left of its place, and goes 600 to the right of it when it hides.
    return {config.alpha, initiate.position + config.direction * side * TravelDistance, config.scale};
}

// Place and size follow a curve that overshoots; the opacity does not.
void UiShowHide::ApplyPose() {
    // The last step usually carries the timer past 1, say to 1.01; the clamp makes the panel land
    // exactly on the end of the curve.
    const float progress = curve.Evaluate(Clamp01(timer));
    rectTransform()->SetAnchoredPosition(glm::mix(current.position, destination.position, progress));
    transform().SetLocalScale(glm::mix(current.scale, destination.scale, progress));
    canvasGroup->alpha = Lerp(current.alpha, destination.alpha, progress);
}

std::vector<Ref<UiShowHide>> UiShowHide::Below(const Transform& parent) {
    // A copy, so that the filter leaves the shared list alone.
    auto panels = all;
    std::erase_if(panels, [&](Ref<UiShowHide> panel) { return !panel->sceneItem().IsAtOrBelow(parent.sceneItem()); });
    return panels;
}

void UiShowHide::ShowAll(const Transform& parent, float additionalDelay) {
    for (const auto panel : Below(parent)) panel->Show(additionalDelay);
}

float UiShowHide::HideAll(const Transform& parent, float additionalDelay) {
    float longest = 0;
    for (const auto panel : Below(parent)) longest = std::max(longest, panel->Hide(additionalDelay));
    return longest;
}

void UiShowHide::SetVisible(const Transform& parent, bool visible, float additionalDelay) {
    if (visible) return ShowAll(parent, additionalDelay);
    HideAll(parent, additionalDelay);
}

float UiShowHide::GetConfigById(Config& config, int id) {
    const Config* preset = UiShowHideConfig::GetStateById(id);
    if (!preset) return config.delay;
    const float ownDelay = config.delay;
    config = *preset;
    // The own delay is put back so that repeated calls don't add up: with 0.2 and a preset's 0.3
    // each call gives 0.5. Had the sum been stored, the second would give 0.8.
    config.delay = ownDelay;
    return ownDelay + preset->delay;
}

const UiShowHideConfig::State* UiShowHideConfig::GetStateById(int id, const State* defaultState) {
    if (id <= 0) return defaultState;
    const auto& presets = Instance().configs;
    // The first preset with the id wins. The result points into the list, so it holds only as long
    // as the list is unchanged.
    const auto found = std::ranges::find(presets, id, &State::id);
    return found == presets.end() ? defaultState : &*found;
}

}  // namespace Quorix
