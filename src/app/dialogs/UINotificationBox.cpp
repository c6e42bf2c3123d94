#include "app/dialogs/UINotificationBox.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UINotificationBox, Base) {
    FIELDS(lifeTime);
}

Ref<UINotificationBox> UINotificationBox::Show(const BoxText& text) {
    return MessageBoxManager::ShowNotificonBox(text.shaped);
}

void UINotificationBox::Open(const std::string& text) {
    LastMessage = currMessage = text;
    GeneralEM::SetText(*GetComponentInChildren<Label>(), text);
    Restack();
    rectTransform()->SetAnchoredPosition(destPosition);
    Schedule("GoAway", lifeTime, [this] { GoAway(); });
}

void UINotificationBox::GoAway() {
    LeaveStack();
    destPosition = {0, -Upwards() * 300};
    Destroy(sceneItem(), 0.5f);
}

void UINotificationBox::LeaveStack() {
    if (std::erase(allBox, Ref(this)) == 0) return;
    if (currMessage == LastMessage) LastMessage.clear();
    Restack();
}

void UINotificationBox::Restack() {
    for (float place = 0; const auto box : allBox) {
        box->destPosition = {0, box->Upwards() * place++ * box->rectTransform()->Size().y};
    }
}

float UINotificationBox::Upwards() const {
    return rectTransform()->AnchorMin().y < 0.5f ? 1.f : -1.f;
}

void UINotificationBox::OnFrame() {
    const Vec2 position = rectTransform()->AnchoredPosition();
    const bool isNear = glm::distance(position, destPosition) < 2;
    rectTransform()->SetAnchoredPosition(isNear ? destPosition : Lerp(position, destPosition, Time::Delta() * 5));
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { UINotificationBox::LastMessage.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
