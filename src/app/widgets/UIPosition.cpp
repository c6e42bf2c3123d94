/*
 * Slides a rectangle to a target and builds a drop-down panel on that. Setting a target enables
 * UIPosition, each frame closes part of the gap, and arrival disables it and fires a one-time
 * callback. The panel uses that callback to go inactive only after it has slid out.
 */
#include "app/widgets/UIPosition.h"

#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UIPosition, Base) {
    FIELDS(speed, position);
}

DESCRIBE_COMPONENT(UIDropDown, Component) {
    FIELDS(showPosition, hidePosition, positioner, backgroundBlocker);
    OPERATIONS(Hide, OnOK);
    type.Operation<+[](UIDropDown& self) { self.Show(); }>("Show");
}

void UIPosition::SetPosition(Vec3 target) {
    // A callback still waiting is kept, and fires on arrival at the new target.
    position = target;
    SetEnabled(true);
}

void UIPosition::Init(Vec3 target) {
    position = target;
    rectTransform()->SetAnchoredPosition3D(target);
}

void UIPosition::SetPositionAndCall(Vec3 target, OnReached callback) {
    callback_once = std::move(callback);
    SetPosition(target);
}

void UIPosition::OnFrame() {
    RectTransform& rect = *rectTransform();
    const Vec3 from = rect.AnchoredPosition3D();
    // Easing alone would only creep closer, so a gap under 5 is closed in one go.
    if (glm::distance(from, position) >= 5)
        return rect.SetAnchoredPosition3D(Lerp(from, position, Time::Delta() * speed));
    rect.SetAnchoredPosition3D(position);
    SetEnabled(false);
    // Taken out before the call, and called after the disabling, so that a callback may set a new
    // target and callback without either being undone here.
    if (const auto callback = std::exchange(callback_once, nullptr)) callback(*this);
}

// One that is inactive in its template starts only after its first Show.
void UIDropDown::OnStart() {
    if (!wasShown_) Stow();
}

void UIDropDown::Show(Callback callback) {
    for (const auto other : Group()) {
        if (other != Ref(this)) other->Hide();
    }
    userCallback = std::move(callback);
    // Only the first Show places the panel at its hidden position. A later one, in the middle of a
    // Hide, turns back from where the panel is.
    if (!std::exchange(wasShown_, true)) Positioner().Init(hidePosition);
    sceneItem().SetActive(true);
    // The empty callback replaces the Stow of a Hide under way, which would otherwise switch the
    // panel off on arrival.
    Positioner().SetPositionAndCall(showPosition, {});
    UpdateBlocker();
}

void UIDropDown::Hide() {
    if (!sceneItem().ActiveSelf()) return;
    Positioner().SetPositionAndCall(hidePosition, [self = Ref(this)](UIPosition&) {
        if (self) self->Stow();
    });
}

void UIDropDown::OnOK() {
    // Works on a copy, since the callback may call Show, which replaces the stored one.
    if (const Callback callback = userCallback) callback(*this);
}

UIPosition& UIDropDown::Positioner() {
    if (!positioner) positioner = GetComponent<UIPosition>();
    return *positioner;
}

void UIDropDown::Stow() {
    Positioner().Init(hidePosition);
    sceneItem().SetActive(false);
    UpdateBlocker();
}

std::vector<Ref<UIDropDown>> UIDropDown::Group() const {
    return sceneItem().Parent()->GetComponentsInChildren<UIDropDown>(true);
}

void UIDropDown::UpdateBlocker() const {
    if (!backgroundBlocker) return;
    // A panel that is still sliding out counts as active, so the blocker goes only when the last
    // one has been stowed.
    backgroundBlocker->SetActive(
        std::ranges::any_of(Group(), [](auto panel) { return panel->sceneItem().ActiveSelf(); }));
}

}  // namespace Lumo::Tarvelund
