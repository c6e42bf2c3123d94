#include "app/dialogs/UINotificationBox.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Page.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace Lumo::Tarvelund {
namespace {

// In units of the toasts' area: how far apart the places are where the stack looks for room.
const Vec2 searchStep{32, 8};
// Seconds between two looks at what lies below the toasts.
constexpr float lookInterval = 0.2f;
constexpr float leaving = 300;
constexpr float faintestAlpha = 0.05f;

// Whether it lets what lies behind it be seen, as a popup's catcher of stray touches does, and unlike its shade.
bool IsClear(const SceneItem& item) {
    const auto graphic = item.GetComponent<Graphic>();
    return !graphic || graphic->color.a * CanvasGroup::Combined(item).alpha < faintestAlpha;
}

// What the player presses or reads on a page or popup, as rectangles on the screen. An item counts only where nothing
// of another screen hides it, such as the shade of a popup. What scrolls is left out: the player can move it from
// under a toast. A text that fits its scroll view cannot be moved, and counts.
std::vector<Rect> NeededOnScreen() {
    const auto gui = GUIManager::Instance();
    std::vector<Ref<SceneItem>> screens;
    if (const auto page = gui ? gui->CurrentPage() : nullptr) screens.emplace_back(page->sceneItem());
    for (const auto popup : Scene::FindAll<GUI_Popup>()) screens.emplace_back(popup->sceneItem());

    std::vector<Rect> needed;
    for (const auto screen : screens) {
        const auto add = [&](const Component& part) {
            const SceneItem& item = part.sceneItem();
            if (!part.IsActiveAndEnabled() || CanvasGroup::Combined(item).alpha < faintestAlpha) return;
            const auto scroll = item.GetComponentInParent<ScrollView>();
            if ((scroll && scroll->CanScroll()) || !item.rectTransform()) return;
            const Rect rect = ScreenRectOf(*item.rectTransform());
            const auto above = EventSystem::Raycast(rect.Center()).item;
            if (!above || above->IsAtOrBelow(*screen) || IsClear(*above)) needed.push_back(rect);
        };
        // A backdrop that closes something when it is touched is no control to keep in sight.
        for (const auto control : screen->GetComponentsInChildren<Control>()) {
            if (control->feedback != Control::Feedback::None) add(*control);
        }
        for (const auto label : screen->GetComponentsInChildren<Label>()) {
            if (!label->Text().empty()) add(*label);
        }
    }
    return needed;
}

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

}  // namespace

DESCRIBE_COMPONENT(UINotificationBox, Base) {
    FIELDS(lifeTime, footGap);
}

Ref<UINotificationBox> UINotificationBox::Show(const BoxText& text) {
    return MessageBoxManager::ShowNotificonBox(text.shaped);
}

void UINotificationBox::Open(const std::string& text) {
    LastMessage = currMessage = text;
    GeneralEM::SetText(*GetComponentInChildren<Label>(), text);
    stackPlace = ChoosePlace();
    Restack();
    rectTransform()->SetAnchoredPosition(destPosition);
    Schedule("GoAway", lifeTime, [this] { GoAway(); });
}

// Downwards from the foot, and upwards from a stack that had to stand higher.
void UINotificationBox::GoAway() {
    const bool standsHigher = stackPlace.y > footGap;
    LeaveStack();
    destPosition.y += standsHigher ? leaving : -leaving;
    Destroy(sceneItem(), 0.5f);
}

void UINotificationBox::LeaveStack() {
    if (std::erase(allBox, Ref(this)) == 0) return;
    if (currMessage == LastMessage) LastMessage.clear();
    Restack();
}

void UINotificationBox::Restack() {
    for (float place = 0; const auto box : allBox) {
        box->destPosition = stackPlace + Vec2(0, place++ * box->rectTransform()->Size().y);
    }
}

// Among places a step apart all over the screen. The stack's picture on the screen only shifts as it moves.
Vec2 UINotificationBox::ChoosePlace() const {
    const std::vector<Rect> needed = NeededOnScreen();
    const auto hiddenBy = [&](const Rect& stack) {
        float hidden = 0;
        for (const Rect& rect : needed) hidden += OverlapArea(stack, rect);
        return hidden;
    };
    const Vec2 home{0, footGap};
    const Rect atHome = ScreenRectAt(home);
    float leastHidden = hiddenBy(atHome);
    if (leastHidden == 0) return home;

    const Vec2 alongX = ScreenRectAt(home + Vec2(1, 0)).Min() - atHome.Min();
    const Vec2 alongY = ScreenRectAt(home + Vec2(0, 1)).Min() - atHome.Min();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    const Vec2 reach = screen.Size() / glm::max(Vec2(glm::length(alongX), glm::length(alongY)), Vec2(1e-3f));
    Vec2 best = home;
    float nearest = 0;
    for (float x = -reach.x; x <= reach.x; x += searchStep.x) {
        for (float y = -reach.y; y <= reach.y; y += searchStep.y) {
            const Vec2 shift = alongX * x + alongY * y;
            const Rect stack{atHome.x + shift.x, atHome.y + shift.y, atHome.width, atHome.height};
            if (OverlapArea(stack, screen) < stack.width * stack.height * 0.999f) continue;
            const float hidden = hiddenBy(stack);
            const float distance = x * x + y * y;
            if (hidden < leastHidden || (hidden == leastHidden && distance < nearest)) {
                std::tie(best, leastHidden, nearest) = std::tuple(home + Vec2(x, y), hidden, distance);
            }
        }
    }
    return best;
}

Rect UINotificationBox::ScreenRectAt(Vec2 place) const {
    const auto canvas = Canvas::Of(sceneItem());
    const RectTransform& area = *sceneItem().Parent()->rectTransform();
    const Rect local = area.LocalRect();
    const Vec2 size = rectTransform()->Size() * Vec2(1, static_cast<float>(std::max<size_t>(allBox.size(), 1)));
    const Vec2 low = Vec2(local.Center().x - size.x / 2, local.Min().y) + place;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = WorldToScreen(area.TransformPoint(Vec3(low + size * corner, 0)), canvas->ViewCamera());
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

void UINotificationBox::OnFrame() {
    // The lowest toast keeps the stack where it hides nothing, as popups come and go below it.
    const bool isLowest = !allBox.empty() && allBox.front() == this;
    if (isLowest) nextLook -= Time::UnscaledDelta();
    if (isLowest && nextLook <= 0) {
        nextLook = lookInterval;
        const Vec2 place = ChoosePlace();
        if (std::exchange(stackPlace, place) != place) Restack();
    }
    const Vec2 position = rectTransform()->AnchoredPosition();
    const bool isNear = glm::distance(position, destPosition) < 2;
    rectTransform()->SetAnchoredPosition(isNear ? destPosition : Lerp(position, destPosition, Time::Delta() * 5));
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { UINotificationBox::LastMessage.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
