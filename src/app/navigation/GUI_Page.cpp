/*
 * Gives pages and popups their shared behaviour: going back is handed to the GUIManager, and the
 * named children are looked up on first use and then kept. ChangeZOrder moves one step per call,
 * so it has to be called frame after frame to reach a depth.
 */
#include "app/navigation/GUI_Page.h"

#include "app/helpers/CustomDebug.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

Ref<RectTransform> ChildRect(const SceneItem& item, std::string_view name) {
    const auto child = item.Find(name);
    return child ? child->rectTransform() : nullptr;
}

void EaseDepth(Ref<RectTransform> rect, float z) {
    if (!rect) return;
    Vec3 position = rect->AnchoredPosition3D();
    // With a frame of 0.02 s a tenth of the way is covered: from -500 towards 0 gives -450. The
    // last hundredth is jumped, since easing alone would go on approaching.
    position.z = std::abs(z - position.z) < 0.01f ? z : Lerp(position.z, z, Time::Delta() * 5);
    rect->SetAnchoredPosition3D(position);
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Page, Base) {
    OPERATIONS(Back);
}

DESCRIBE_COMPONENT(GUI_Popup, Base) {
    FIELDS(pushOthersDown);
    OPERATIONS(Back);
}

DESCRIBE_COMPONENT(GUI_Popup_Attacher, Base) {
    FIELDS(targetCanvasName);
}

void GUI_Page::Back() {
    // The flag is set before the manager is called, so a second Back on this page does nothing.
    if (!std::exchange(isClosing, true)) guiManager().ClosePage();
}

void GUI_Page::ChangeZOrder(float z) {
    EaseDepth(Content(), z);
}

Ref<SceneItem> GUI_Page::Context() {
    if (!context) context = sceneItem().Find("Context");
    if (context) return context;
    CustomDebug::LogWarning("No context found in page " + sceneItem().Name());
    // The fallback is kept as well, so the warning comes once per page.
    return context = sceneItem();
}

Ref<RectTransform> GUI_Page::Content() {
    if (!content) content = ChildRect(*Context(), "Content");
    return content;
}

void GUI_Popup::OnCreate() {
    // The start of the flight: ChangeZOrder eases it from here to its depth.
    if (pushOthersDown && Context()) Context()->SetAnchoredPosition3D({0, 0, -500});
}

void GUI_Popup::Back() {
    guiManager().ClosePopup(Ref(this));
}

void GUI_Popup::ChangeZOrder(float z) {
    EaseDepth(Context(), z);
}

Ref<RectTransform> GUI_Popup::Context() {
    if (!context) context = ChildRect(sceneItem(), "Context");
    return context;
}

void GUI_Popup_Attacher::OnCreate() {
    TransformEM::AttachToCanvas(sceneItem(), targetCanvasName);
}

}  // namespace Lumo::Tarvelund
