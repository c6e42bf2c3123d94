// The buttons with which the player asks for help.

#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

template <class Helper>
void ListenToInvoker(Helper& helper) {
    if (!helper.invokerButton) helper.invokerButton = helper.template GetComponent<Button>();
    if (!helper.invokerButton) return support::Log::Error("Invoker button not found in " + helper.sceneItem().Name());
    helper.invokerButton->onClick.AddListener([self = Ref(helper)] { self->OnClick(); });
}

template <class Screen>
bool IsA(Ref<Screen> screen, std::string_view typeName) {
    return screen && screen->TypeName() == typeName;
}

}  // namespace

// Opens a page of help.
class UIHelpButton : public Component {
public:
    Popup_Help::Topics topic = Popup_Help::Topics::Adventure;
    Ref<Button> invokerButton;  // Its own, unless one is named.

    void OnClick() { Popup_Help::Display(topic); }

private:
    void OnStart() override { ListenToInvoker(*this); }
};

DESCRIBE_COMPONENT(UIHelpButton, Component) {
    FIELDS(topic, invokerButton);
}

// Explains a currency in a bubble below itself, on the pages where that currency matters.
class UIShowBoxButton : public Base {
public:
    DialogType type = DialogType::QuickHelp_Elixir;
    Ref<Button> invokerButton;  // Its own, unless one is named.

    void OnClick() {
        const auto page = guiManager().CurrentPage();
        const bool isInShop = IsA(page, "GUI_Shop");
        const bool isInCamp = IsA(page, "GUI_Camp");
        if (!isInCamp && !(type == DialogType::QuickHelp_Gem && (isInShop || IsA(page, "GUI_Adventure")))) return;

        const bool isOverCard = isInCamp && IsA(guiManager().CurrentPopup(), "Popup_PreviewCard");
        const auto box = MessageBoxManager::ShowHint(type, {}, isOverCard).As<Popup_MessageBoxAutoHide>();
        if (!box) return;
        box->PlaceBelow(*rectTransform())->SetCloseTime(box->autoHideTime);
        if (isInShop) box->okButton->sceneItem().SetActive(false);
    }

private:
    void OnStart() override { ListenToInvoker(*this); }
};

DESCRIBE_COMPONENT(UIShowBoxButton, Base) {
    FIELDS(type, invokerButton);
}

}  // namespace Lumo::Tarvelund
