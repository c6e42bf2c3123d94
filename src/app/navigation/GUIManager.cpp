/*
 * Keeps one page and a stack of popups above it, and turns the back key into a Back of whichever
 * is on top. Page switches run as routines that wait for each other, and each destroys the old
 * page before it loads the next. pageStack holds the names of the pages to go back to, while
 * popupStack holds the open popups, the newest last. A popup destroyed elsewhere leaves a null
 * there, which the methods here skip or remove.
 */
#include "app/navigation/GUIManager.h"

#include <algorithm>

#include "app/helpers/Factory.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/gestures/GestureManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Press.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr std::string_view homePage = "GUI_MainMenu";
constexpr float depthPerPopup = 100;

}  // namespace

DESCRIBE_COMPONENT(GUIManager, Base) {
    FIELDS(renderCamera);
}

Ref<GUIManager> GUIManager::Instance() {
    return Scene::Single<GUIManager>();
}

void GUIManager::OnStart() {
    Assets::ReleaseUnused();
}

void GUIManager::OnFrame() {
    if (Input::KeyDown(Input::Key::Back) && Game::Door().IsOpen() && !Game::ShowLoader() && Network::IsConnected()) {
        PressBack();
    }

    // Has to come before the loop, which uses each entry without a check.
    std::erase(popupStack, nullptr);
    float depth = 0;
    // From the newest popup down, each one that pushes adds to the depth of all below it. With two
    // such popups the top lies at 0, the next at 100 and the page at 200.
    for (auto popup = popupStack.rbegin(); popup != popupStack.rend(); ++popup) {
        (*popup)->ChangeZOrder(depth);
        if ((*popup)->pushOthersDown) depth += depthPerPopup;
    }
    if (currentPage) currentPage->ChangeZOrder(depth);
}

void GUIManager::OpenPage(std::string typeName, PageCallback<GUI_Page> callback, bool closeDoor) {
    // The name is stored before it is compared, so a second request for the same page while the
    // first is pending does nothing.
    if (std::exchange(currentSwitch, typeName) == typeName) return;
    StartRoutine(DoSwitchPage(typeName, closeDoor, std::move(callback)));
}

void GUIManager::ClosePage() {
    StartRoutine(DoSwitchPage(std::nullopt, true, {}));
    PlaySound("PageClosed");
}

void GUIManager::SetFirstPageStack(std::string typeName) {
    if (pageStack.empty()) pageStack.push_back(std::move(typeName));
}

// Without a target it goes back.
Routine GUIManager::DoSwitchPage(std::optional<std::string> target, bool closeDoor, PageCallback<GUI_Page> callback) {
    while (isSwitching) co_await EndOfFrame();
    isSwitching = true;
    if (closeDoor) {
        const Game::Busy busy;
        co_await Seconds(Game::Door().Close());
    }

    // The old page gets two frame ends to disappear before unused assets are released, so that its
    // own can go before the next page loads.
    if (currentPage) Destroy(currentPage->sceneItem());
    co_await EndOfFrame();
    co_await EndOfFrame();
    Assets::ReleaseUnused();

    // Whatever goes wrong in the new page, later switches must still get their turn.
    Contain("a page switch", [&] {
        const auto page = Instantiate(target ? EnterPage(*target) : LeavePage());
        currentPage = page->GetComponent<GUI_Page>();
        LendCamera(*page);
        if (callback) callback(currentPage);
    });
    co_await EndOfFrame();

    // Another page may have been asked for meanwhile. If B was requested while A was opening, the
    // name is B by now and must stay, or a repeated request for B would start a second switch.
    if (currentSwitch == target) currentSwitch.reset();
    isSwitching = false;
}

Ref<SceneItem> GUIManager::EnterPage(const std::string& typeName) {
    const auto protoform = Factory::Ui::LoadGUI(typeName);
    if (!protoform) {
        support::Log::Error("GUIManager could not find page " + typeName);
        // An unknown name is not stacked. The page on top of the stack opens again, or the home
        // page if there is none.
        SetFirstPageStack(std::string(homePage));
        return Factory::Ui::LoadGUI(pageStack.back());
    }
    // Reopening the top page adds no second entry, so one step back still leaves it.
    if (pageStack.empty() || pageStack.back() != typeName) pageStack.push_back(typeName);
    return protoform;
}

Ref<SceneItem> GUIManager::LeavePage() {
    if (!pageStack.empty()) pageStack.pop_back();
    // Going back from the last page leaves the stack empty, and the home page then fills it, so
    // back() has an entry to read.
    SetFirstPageStack(std::string(homePage));
    return Factory::Ui::LoadGUI(pageStack.back());
}

void GUIManager::LendCamera(const SceneItem& screen) const {
    const auto canvas = screen.GetComponent<Canvas>();
    if (canvas && !canvas->camera) canvas->camera = renderCamera;
}

Ref<GUI_Popup> GUIManager::OpenPopup(std::string_view typeName) {
    const auto protoform = Factory::Ui::LoadGUI(typeName);
    if (!protoform) support::Log::Error("GUIManager could not find popup " + std::string(typeName));
    const auto popup = OpenPopup(protoform);
    if (popup) LendCamera(popup->sceneItem());
    return popup;
}

Ref<GUI_Popup> GUIManager::OpenPopup(Ref<SceneItem> protoform) {
    if (!protoform) return nullptr;
    const auto popup = Instantiate(protoform)->GetComponent<GUI_Popup>();
    popupStack.push_back(popup);
    Assets::ReleaseUnused();
    return popup;
}

int GUIManager::ClosePopup(Ref<GUI_Popup> popup) {
    // Nulls go as well, so the count returned is of living popups. ClosePopup(bool) relies on it:
    // while the count is above 0 there is a popup to close, and its loop ends.
    std::erase_if(popupStack, [&](Ref<GUI_Popup> open) { return !open || open == popup; });
    if (popup) {
        Destroy(popup->sceneItem());
        // What lay beneath the box is not to catch the second tap of the one that closed it.
        EventSystem::HoldOffTouches();
    }
    Assets::ReleaseUnused();
    return static_cast<int>(popupStack.size());
}

int GUIManager::ClosePopup(bool closeAll) {
    int left = ClosePopup(CurrentPopup());
    while (closeAll && left > 0) left = ClosePopup(CurrentPopup());
    return left;
}

void GUIManager::CloseAll(bool /*closeDoor*/) {
    ClosePopup(true);
    // With the popups gone, this reaches the page instead of a popup.
    BackButton();
}

Ref<GUI_Popup> GUIManager::CurrentPopup() const {
    // Popups may have been destroyed since OnFrame last cleaned the stack, so nulls are passed
    // over.
    const auto top = std::find_if(popupStack.rbegin(), popupStack.rend(), [](auto popup) { return popup != nullptr; });
    return top == popupStack.rend() ? nullptr : *top;
}

void GUIManager::BackButton() {
    if (const auto popup = CurrentPopup()) return popup->Back();
    if (currentPage) currentPage->Back();
}

// After a Back that sent, a second press of the key is the same press, though the box that sent has closed meanwhile.
void GUIManager::PressBack() {
    Presses::Handle(Presses::BackKey, [this] { BackButton(); });
}

bool GUIManager::HandleInputs() const {
    // The order matters: PointIsOverUI uses gesture() without a check of its own.
    return gesture() && gesture()->TouchDown(0) && PointIsOverUI();
}

bool GUIManager::PointIsOverUI() const {
    return !EventSystem::RaycastAll(gesture()->TouchPosition(0)).empty();
}

}  // namespace Lumo::Tarvelund
