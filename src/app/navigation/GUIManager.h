#pragma once

#include "app/navigation/GUI_Page.h"

namespace engine {
class Camera;
}

namespace Lumo::Tarvelund {

// The pages and popups of a scene: it switches pages behind the curtain, remembers the way back, stacks popups, and
// hands them the back key. Screens are opened by type, or by the type's name where nothing more is asked of them.
class GUIManager : public Base {
public:
    // Gets the new page as soon as it exists, before its started hook.
    template <class T>
    using PageCallback = std::function<void(Ref<T>)>;

    Ref<Camera> renderCamera;

    static Ref<GUIManager> Instance();

    // Ignored while a switch to that very page is under way; any other switch waits its turn.
    void OpenPage(std::string typeName, PageCallback<GUI_Page> callback = {}, bool closeDoor = true);
    template <class T>
    void OpenPage(std::type_identity_t<PageCallback<T>> callback = {}, bool closeDoor = true) {
        const auto narrow = [callback](Ref<GUI_Page> page) {
            if (callback) callback(page.As<T>());
        };
        OpenPage(TypeOf<T>().Name(), narrow, closeDoor);
    }
    // Back to the page before, or to the main menu.
    void ClosePage();
    // Gives an empty history somewhere to go back to.
    void SetFirstPageStack(std::string typeName);
    // Empty unless the current page is a T.
    template <class T = GUI_Page>
    Ref<T> CurrentPage() const {
        return currentPage.As<T>();
    }

    // Empty when there is no such template.
    Ref<GUI_Popup> OpenPopup(std::string_view typeName);
    Ref<GUI_Popup> OpenPopup(Ref<SceneItem> protoform);
    template <class T>
    Ref<T> OpenPopup() {
        return OpenPopup(TypeOf<T>().Name()).template As<T>();
    }
    template <class T>
    Ref<T> OpenPopup(Ref<SceneItem> protoform) {
        return OpenPopup(protoform).As<T>();
    }
    // Neither calls the popup's Back. Both give the number of popups that are left.
    int ClosePopup(Ref<GUI_Popup> popup);
    int ClosePopup(bool closeAll);
    void CloseAll(bool closeDoor);
    Ref<GUI_Popup> CurrentPopup() const;

    // Back on the top popup, or else on the page.
    void BackButton();
    // The back key, taken once as a tap is (Press.h): a Back that sends, as the referrer box's does, goes once.
    void PressBack();
    bool IsEmpty() const { return !currentPage && !CurrentPopup() && pageStack.empty(); }
    bool IsSwitching() const { return isSwitching; }
    // Whether a touch went down on the interface in this frame, so that the board should leave it alone.
    bool HandleInputs() const;
    bool PointIsOverUI() const;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine DoSwitchPage(std::optional<std::string> target, bool closeDoor, PageCallback<GUI_Page> callback);
    Ref<SceneItem> EnterPage(const std::string& typeName);
    Ref<SceneItem> LeavePage();
    void LendCamera(const SceneItem& screen) const;

    Ref<GUI_Page> currentPage;
    std::vector<std::string> pageStack;  // In both stacks the top is the last.
    std::vector<Ref<GUI_Popup>> popupStack;
    std::optional<std::string> currentSwitch;
    bool isSwitching = false;
};

}  // namespace Lumo::Tarvelund
