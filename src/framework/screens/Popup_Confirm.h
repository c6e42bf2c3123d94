#pragma once

#include <concepts>
#include <optional>

#include "framework/screens/GameManager.h"
#include "framework/text/LocalKit.h"
#include "framework/text/LocalText.h"

namespace engine {
class Button;
}

namespace Quorix {

// A question with two answers. The callback hears the answer after the popup has left the stack; going back is a no.
class Popup_Confirm : public GameState {
public:
    using Callback = std::function<void(bool)>;

    engine::Ref<LocalText> descLabel;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Transform> decoration;  // Its children are the choices; it may be left out.

    // A button without a title is hidden.
    Popup_Confirm& Setup(std::string okTitle, std::string cancelTitle, Callback callback);
    Popup_Confirm& Setup(std::string desc, std::string okTitle, std::string cancelTitle, Callback callback);
    // A template, since a quoted title would sooner become a bool than a string.
    template <std::same_as<bool> Flag>
    Popup_Confirm& Setup(std::string desc, Flag displayOkButton, Flag displayCancelButton, Callback callback) {
        return Setup(std::move(desc), displayOkButton ? "OK" : "", displayCancelButton ? "Cancel" : "",
                     std::move(callback));
    }
    // With titles, or with flags.
    Popup_Confirm& SetupByKey(std::string_view stringKey, auto ok, auto cancel, Callback callback) {
        return Setup(LocalKit::Get(stringKey), ok, cancel, std::move(callback));
    }

    // With arguments, even none, the text is a format. One that does not fit them is shown as it is.
    Popup_Confirm& SetText(std::string desc, const std::optional<LocalText::Arguments>& args = {});
    Popup_Confirm& SetTextByKey(std::string_view key, const std::optional<LocalText::Arguments>& args = {});
    Popup_Confirm& SetDecoration(int index);

    void Back() override { Close(false); }
    void Close(bool isok);

private:
    void OnCreate() override;
    void OnStart() override;

    Callback callbackFunc;
};

}  // namespace Quorix
