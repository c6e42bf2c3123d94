/*
 * Fills in a question with two buttons and passes the answer on. The Setup overloads end in the
 * one that stores the callback and titles the buttons, and the text setters end in SetText. A
 * click on either button goes to Close, which leaves the popup stack first and then calls the
 * callback.
 */
#include "framework/screens/Popup_Confirm.h"

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "framework/screens/UiShowHide.h"
#include "framework/utility/TransformEx.h"
#include "framework/utility/UiEx.h"

namespace Quorix {

using namespace engine;

namespace {

void Entitle(Ref<Button> button, std::string title) {
    // A hidden button keeps its last text, and a later title shows it again, so one popup can be
    // set up repeatedly.
    button->sceneItem().SetActive(!title.empty());
    if (!title.empty()) ButtonEx::SetText(button, std::move(title));
}

std::string FormatOrKeep(std::string text, const LocalText::Arguments& arguments) {
    try {
        return support::FormatList(text, arguments);
    } catch (const support::FormatError&) {
        return text;
    }
}

}  // namespace

DESCRIBE_COMPONENT(Quorix::Popup_Confirm, GameState) {
    FIELDS(descLabel, okButton, cancelButton, decoration);
    OPERATIONS(Close);
}

void Popup_Confirm::OnCreate() {
    okButton->onClick.AddListener([self = Ref(*this)] { self->Close(true); });
    cancelButton->onClick.AddListener([self = Ref(*this)] { self->Close(false); });
}

void Popup_Confirm::OnStart() {
    UiShowHide::ShowAll(transform());
}

Popup_Confirm& Popup_Confirm::Setup(std::string okTitle, std::string cancelTitle, Callback callback) {
    callbackFunc = std::move(callback);
    Entitle(okButton, std::move(okTitle));
    Entitle(cancelButton, std::move(cancelTitle));
    return *this;
}

Popup_Confirm& Popup_Confirm::Setup(std::string desc, std::string okTitle, std::string cancelTitle, Callback callback) {
    Setup(std::move(okTitle), std::move(cancelTitle), std::move(callback));
    // An empty list is not the same as no list: it sends the description through the formatter,
    // whereas leaving it out would show the text untouched.
    return SetText(std::move(desc), LocalText::Arguments());
}

Popup_Confirm& Popup_Confirm::SetText(std::string desc, const std::optional<LocalText::Arguments>& args) {
    descLabel->SetText(args ? FormatOrKeep(std::move(desc), *args) : std::move(desc));
    return *this;
}

Popup_Confirm& Popup_Confirm::SetTextByKey(std::string_view key, const std::optional<LocalText::Arguments>& args) {
    return SetText(LocalKit::Get(key), args);
}

Popup_Confirm& Popup_Confirm::SetDecoration(int index) {
    if (decoration) TransformEx::SetActiveChild(*decoration, index);
    return *this;
}

void Popup_Confirm::Close(bool isok) {
    // Names the base class on purpose: this class's own Back calls Close(false), so a plain Back()
    // here would recurse without end.
    GameState::Back();
    // The copy keeps the function alive while it runs, even if it calls Setup on this popup and so
    // replaces callbackFunc.
    if (const Callback callback = callbackFunc) callback(isok);
}

}  // namespace Quorix
