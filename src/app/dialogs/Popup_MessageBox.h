#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/Error.h"

namespace Lumo::Tarvelund {

class SoundPlayer;

// What a box says: a text that is ready for display, a string of the table, or the string of a server error.
struct BoxText {
    BoxText(std::string text) : shaped(std::move(text)) {}
    BoxText(int stringId);
    BoxText(Error error) : BoxText(StringOf(error)) {}

    static int StringOf(Error error);
    // Nothing for an error whose text is only its number.
    static BoxText IfWorded(Error error);

    std::string shaped;
};

// A message with an OK button, and the base of every other box. The operations give the box, so that they chain.
class Popup_MessageBox : public GUI_Popup {
public:
    // Called once, after the box has left the popup stack; false means that the player declined.
    using MessageBoxCallback = std::function<void(bool ok)>;

    Ref<RectTransform> panel;
    Ref<Label> lable;
    Ref<Button> okButton;
    Ref<Label> topLeftLable;
    Ref<Label> topRightLable;

    static Ref<Popup_MessageBox> Show(const BoxText& text, float width, float height, MessageBoxCallback callback = {});
    static Ref<Popup_MessageBox> Show(Error error, float width, float height, MessageBoxCallback callback = {});
    // For what ends the session. It shows over the curtain, for it may come before any page does, and it stays until
    // it is answered. The optional one can be declined.
    static void ShowNotice(const BoxText& text, Callback onClosed);
    static void ShowOptionalNotice(const BoxText& text, MessageBoxCallback onAnswer);

    virtual Ref<Popup_MessageBox> Setup(const BoxText& text, MessageBoxCallback callback, float width, float height);
    Ref<Popup_MessageBox> SetTargetCanvas(std::string_view canvasName);
    Ref<Popup_MessageBox> SetCloseTime(float seconds);
    Ref<Popup_MessageBox> SetCallback(MessageBoxCallback callback);
    Ref<Popup_MessageBox> PlayDialog(std::string_view voiceName);
    void SetTopLeftLable(std::string text) { SetHeader(topLeftLable, std::move(text)); }
    void SetTopRightLable(std::string text) { SetHeader(topRightLable, std::move(text)); }
    // Adds a copy of a template to the panel, for the caller to place.
    Ref<RectTransform> AppendProtoform(std::string_view path);

    void Back() override { Close(true); }
    // For a button on a box in a duel: closes the box without its callback, and ends the turn.
    void EndTurn();

protected:
    void SetPanelSize(float width, float height);
    void SetMessage(const BoxText& text);
    void StopVoice();
    // Also resumes the battle's playback, whoever paused it.
    void Close(bool ok);

private:
    void SetHeader(Ref<Label> label, std::string text);

    MessageBoxCallback onCallback;
    Ref<SoundPlayer> audioSource;
    bool hasHeaderLine = false;
};

// A question with yes and no. The back key means no.
class Popup_ConfirmBox : public Popup_MessageBox {
public:
    Ref<Button> cancelButton;

    virtual void OnOkButton() { Close(true); }
    void Back() override { Close(false); }
};

// Asks for a text.
class Popup_InputBox : public Popup_ConfirmBox {
public:
    // What was typed into the last box that was confirmed.
    static inline std::string UserText;

    Ref<InputField> inputField;

    Ref<Popup_InputBox> SetDefaultText(std::string text);
    Ref<Popup_InputBox> SetSingleLine(bool singleLine);
    void OnOkButton() override;
};

// A speech bubble that points at something and closes by itself.
class Popup_MessageBoxAutoHide : public Popup_MessageBox {
public:
    Ref<RectTransform> arrow;
    float autoHideTime = 5;

    static Ref<Popup_MessageBoxAutoHide> Show(const BoxText& text, float width, float height,
                                              MessageBoxCallback callback = {});

    Ref<Popup_MessageBox> Setup(const BoxText& text, MessageBoxCallback callback, float width, float height) override;
    Ref<Popup_MessageBoxAutoHide> SetSize(float width, float height);
    // From the centre of the screen. The arrow shows once it is placed; with a rotation of 0 it points left.
    Ref<Popup_MessageBoxAutoHide> SetPosition(float x, float y);
    Ref<Popup_MessageBoxAutoHide> SetArrow(float x, float y, float rotation);
    // Hangs the box under a rectangle of the page, wherever the language and the screen's shape have put that.
    Ref<Popup_MessageBoxAutoHide> PlaceBelow(const RectTransform& subject);
    // Points at what is being touched, from the side where there is more room.
    Ref<Popup_MessageBoxAutoHide> PlaceAtPointer();
};

}  // namespace Lumo::Tarvelund
