/*
 * Fills, sizes, places and closes the text boxes, and hands the player's answer to a callback.
 * Setup stores the callback, gives the panel its size and then sets the text, since whether the
 * text scrolls depends on the room it has. Close takes the callback out of the box and runs it
 * with the answer. Notices that must be answered run in a routine on the game, which opens the box
 * again if it vanishes. The auto-hide box has its own simpler Setup and can be placed, with an
 * arrow, at the pointer or below another element.
 */
#include "app/dialogs/Popup_MessageBox.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/UIPersianInputField.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/hud/GUI_InGame.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

using Answer = Popup_MessageBox::MessageBoxCallback;

// Everything waits for the answer, so a box that is swept away, as by a change of scene, is put up again.
Routine Insist(std::function<Ref<Popup_MessageBox>(Answer)> show, Answer onAnswer) {
    // Shared between this routine and the callback held by the box, because either may outlive the
    // other.
    const auto isAnswered = std::make_shared<bool>(false);
    const Answer answer = [isAnswered, onAnswer](bool ok) {
        *isAnswered = true;
        onAnswer(ok);
    };
    // A Ref to a box that is gone tests as false, and that leads to a new one. The continue below
    // still reaches the co_await, so each pass takes a frame, also while there is no GUI manager.
    for (Ref<Popup_MessageBox> box; !*isAnswered; co_await NextFrame()) {
        if (box || !GUIManager::Instance()) continue;
        box = show(answer);
        // When no box could be opened, as for an empty text, the answer is given as false.
        // Otherwise the loop would try again every frame and the waiting code would never go on.
        box ? void(box->SetTargetCanvas("Canvas_Overlay")) : answer(false);
    }
}

}  // namespace

DESCRIBE_COMPONENT(Popup_MessageBox, GUI_Popup) {
    FIELDS(panel, lable, okButton, topLeftLable, topRightLable);
    OPERATIONS(EndTurn);
}

DESCRIBE_COMPONENT(Popup_ConfirmBox, Popup_MessageBox) {
    FIELDS(cancelButton);
    OPERATIONS(OnOkButton);
}

DESCRIBE_COMPONENT(Popup_InputBox, Popup_ConfirmBox) {
    FIELDS(inputField);
}

DESCRIBE_COMPONENT(Popup_MessageBoxAutoHide, Popup_MessageBox) {
    FIELDS(arrow, autoHideTime);
}

BoxText::BoxText(int stringId) : shaped(GameStringTable::Get(stringId, true)) {}

// String numbers for errors start at 1000: an error with the value 5 has string 1005.
int BoxText::StringOf(Error error) {
    return support::TruncateToInt(1000.0 + static_cast<int>(error));
}

// An error without wording becomes an empty text, and an empty text opens no box, so Show(Error)
// then gives null.
BoxText BoxText::IfWorded(Error error) {
    const BoxText text(error);
    return GeneralEM::HasContent(text.shaped, 5) ? text : BoxText(std::string());
}

Ref<Popup_MessageBox> Popup_MessageBox::Show(const BoxText& text, float width, float height,
                                             MessageBoxCallback callback) {
    return MessageBoxManager::ShowMessageBox(text, std::move(callback), width, height);
}

Ref<Popup_MessageBox> Popup_MessageBox::Show(Error error, float width, float height, MessageBoxCallback callback) {
    return Show(BoxText::IfWorded(error), width, height, std::move(callback));
}

void Popup_MessageBox::ShowNotice(const BoxText& text, Callback onClosed) {
    const auto show = [text](Answer answer) { return Show(text, 500, 200, std::move(answer)); };
    // The answer is ignored: onClosed runs however the box was closed, and also when it could not
    // be opened.
    game().StartRoutine(Insist(show, [onClosed](bool) { onClosed(); }));
}

void Popup_MessageBox::ShowOptionalNotice(const BoxText& text, MessageBoxCallback onAnswer) {
    const auto show = [text](Answer answer) {
        // Here the answer matters. A box that could not be opened counts as a refusal.
        return MessageBoxManager::ShowConfirmBox(text, std::move(answer), 500, 200);
    };
    game().StartRoutine(Insist(show, std::move(onAnswer)));
}

Ref<Popup_MessageBox> Popup_MessageBox::Setup(const BoxText& text, MessageBoxCallback callback, float width,
                                              float height) {
    if (text.shaped.empty()) return nullptr;
    SetCallback(std::move(callback));
    SetPanelSize(width, height);
    // Brings the layout up to date with the new panel size, which is read just below.
    Layout::Update();
    RectTransform& area = *lable->rectTransform();
    // The label keeps its width and gets the panel's height less 70: a panel 200 high leaves 130.
    // This must precede SetMessage, which tests whether the text overflows that height.
    area.SetSize({area.Size().x, panel->Size().y - 70});
    SetMessage(text);
    return this;
}

void Popup_MessageBox::SetPanelSize(float width, float height) {
    // Divides by the panel's scale so that the size asked for is the size seen: 500 by 200 at a
    // scale of 0.5 is set as 1000 by 400. The x scale serves for both directions.
    panel->SetSizeDelta(Vec2(width, height) / panel->LocalScale().x);
}

// Only a message that does not fit even in smaller letters grows, and so scrolls.
void Popup_MessageBox::SetMessage(const BoxText& text) {
    const auto fitter = lable->GetComponent<SizeFitter>();
    // The fitter is off while the text is measured, so that the label keeps its given height and
    // an overflow can be noticed.
    if (fitter) fitter->SetEnabled(false);
    GeneralEM::SetText(*lable, text.shaped);
    const TextLayout& layout = lable->CurrentLayout();
    // Both conditions must hold: two lines never grow, and neither do five lines that fit.
    if (fitter) fitter->SetEnabled(layout.Lines().size() > 2 && layout.Overflows());
}

Ref<Popup_MessageBox> Popup_MessageBox::SetTargetCanvas(std::string_view canvasName) {
    // The attacher, if there is one, is told the name as well, so that it does not keep naming
    // another canvas.
    if (const auto attacher = GetComponent<GUI_Popup_Attacher>()) attacher->targetCanvasName = canvasName;
    TransformEM::AttachToCanvas(sceneItem(), canvasName);
    return this;
}

Ref<Popup_MessageBox> Popup_MessageBox::SetCloseTime(float seconds) {
    Schedule("Back", seconds, [this] { Back(); });
    return this;
}

Ref<Popup_MessageBox> Popup_MessageBox::SetCallback(MessageBoxCallback callback) {
    onCallback = std::move(callback);
    return this;
}

Ref<Popup_MessageBox> Popup_MessageBox::PlayDialog(std::string_view voiceName) {
    audioSource = SoundManager::PlayDialog(voiceName, 0);
    return this;
}

// The first header to appear takes the room of its line from the scroll area, once: an empty one does not appear.
// The message keeps the height that it was given, which may be more than the area now shows: then it scrolls.
void Popup_MessageBox::SetHeader(Ref<Label> label, std::string text) {
    if (!label) return;
    const bool appears = !text.empty();
    label->SetText(std::move(text));
    const auto scroll = GetComponentInChildren<ScrollView>();
    // The exchange stands last, so an empty text or a missing scroll view leaves the flag unset.
    // From a height of 130, the first header leaves 110 and a second one changes nothing.
    if (!scroll || !appears || std::exchange(hasHeaderLine, true)) return;
    RectTransform& area = *scroll->rectTransform();
    TransformEM::SetAnchordHeight(area, area.SizeDelta().y - 20);
}

Ref<RectTransform> Popup_MessageBox::AppendProtoform(std::string_view path) {
    return Instantiate(Assets::LoadTemplate(path), panel->sceneItem())->rectTransform();
}

void Popup_MessageBox::EndTurn() {
    // Calls the base directly and so goes round Close, which is what runs the callback.
    GUI_Popup::Back();
    GUI_InGame::TurnEnded("10");
}

void Popup_MessageBox::StopVoice() {
    audioSource = SoundManager::StopPlayer(audioSource);
}

void Popup_MessageBox::Close(bool ok) {
    StopVoice();
    // Lets the command queue go on. Where there is no command manager, nothing has to be released.
    if (const auto queue = CommandManager::Instance()) queue->stopUpdate = false;
    GUI_Popup::Back();
    // Taking the callback out first means it runs at most once, even if Close is entered again. It
    // runs after Back, so it can open another popup without this one in its way.
    if (const auto callback = std::exchange(onCallback, nullptr)) callback(ok);
}

Ref<Popup_InputBox> Popup_InputBox::SetDefaultText(std::string text) {
    inputField->SetText(std::move(text));
    return this;
}

Ref<Popup_InputBox> Popup_InputBox::SetSingleLine(bool singleLine) {
    // The input field's item must also carry a UIPersianInputField. Both are told, and the two
    // settings are opposites.
    inputField->GetComponent<UIPersianInputField>()->singleLine = singleLine;
    inputField->SetMultiline(!singleLine);
    return this;
}

void Popup_InputBox::OnOkButton() {
    // Must be stored before the base handles the button, since the callback reads it from there.
    UserText = inputField->Text();
    Popup_ConfirmBox::OnOkButton();
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::Show(const BoxText& text, float width, float height,
                                                             MessageBoxCallback callback) {
    return MessageBoxManager::ShowMessageBoxAutoHide(text, std::move(callback), width, height);
}

// Unlike the base, this neither refuses an empty text nor resizes the label.
// MessageBoxManager::Show has already turned empty texts away.
Ref<Popup_MessageBox> Popup_MessageBoxAutoHide::Setup(const BoxText& text, MessageBoxCallback callback, float width,
                                                      float height) {
    SetCallback(std::move(callback));
    SetSize(width, height);
    SetMessage(text);
    return this;
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::SetSize(float width, float height) {
    SetPanelSize(width, height);
    return this;
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::SetPosition(float x, float y) {
    panel->SetAnchoredPosition({x, y});
    return this;
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::SetArrow(float x, float y, float rotation) {
    arrow->SetAnchoredPosition({x, y});
    arrow->SetLocalEulerAngles({0, 0, rotation});
    // The arrow is activated only here, so a box that is never given one keeps the state that the
    // template set.
    arrow->sceneItem().SetActive(true);
    return this;
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::PlaceAtPointer() {
    constexpr float fingerRadius = 30;
    // Turns pixels into canvas units counted from the middle of the screen: on a screen of 1000 by
    // 800 with a scale of 2, the pointer at (600, 200) becomes (50, -100).
    const Vec2 point = (Input::PointerPosition() - Screen::Size() / 2.0f) / Canvas::ScreenScale();
    // In the lower half the box goes above the finger, otherwise below it, towards the side with
    // more room.
    const float up = point.y < 0 ? 1 : -1;
    const float arrowLength = arrow->Size().x;
    SetArrow(point.x, point.y + up * (fingerRadius + arrowLength / 2), up > 0 ? 90 : 270);
    // The factor 0.8 lets the panel cover a fifth of the arrow, so no gap shows. With the point at
    // y -100, an arrow 40 long and a panel 200 high, the arrow's centre is at -50 and the panel's
    // at 62.
    SetPosition(point.x, point.y + up * (fingerRadius + arrowLength * 0.8f + panel->Size().y / 2));
    // Only the panel is moved back inside. The arrow stays where it points.
    TransformEM::KeepInside(*panel, *rectTransform());
    return this;
}

Ref<Popup_MessageBoxAutoHide> Popup_MessageBoxAutoHide::PlaceBelow(const RectTransform& subject) {
    const Rect area = TransformEM::AreaIn(*rectTransform(), subject);
    const float arrowLength = arrow->Size().x;
    // Here area.y is the subject's lower edge. If that is 100, with an arrow of 40 and a panel 200
    // high, the arrow's centre is at 80 and the panel's at -32, again overlapping by a fifth of
    // the arrow.
    SetArrow(area.Center().x, area.y - arrowLength / 2, 270);
    SetPosition(area.Center().x, area.y - arrowLength * 0.8f - panel->Size().y / 2);
    TransformEM::KeepInside(*panel, *rectTransform());
    return this;
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { Popup_InputBox::UserText.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
