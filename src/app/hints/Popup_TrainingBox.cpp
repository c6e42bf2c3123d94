/*
 * Draws one lesson step over the board from the hint it is given. Setup copies the hint, picks the
 * panel by its type and prepares frame, arrow, finger, card and voice; a picture step stops after
 * its picture. Whatever may hang on a moving card is placed in OnFrame, which asks OverlayPoint
 * anew for each position. The point (0, 0) stands for nothing to show throughout.
 */
#include "app/hints/Popup_TrainingBox.h"

#include <array>

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/RawImageAnimator.h"
#include "battle/board/Board.h"
#include "battle/board/HeroAbility.h"
#include "battle/commands/CommandManager.h"
#include "battle/gestures/GestureManager.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

struct Direction {
    std::string_view name;
    float rotation;
    Vec2 tail;  // Where the arrow comes from.
};

// Ignores case. An empty or unknown name gives null, and then the arrow is not turned and the text
// is not moved aside.
const Direction* DirectionOf(const TrainingHint& hint) {
    static const std::array<Direction, 4> directions{
        {{"left", 0, {1, 0}}, {"right", 180, {-1, 0}}, {"up", 270, {0, -1}}, {"down", 90, {0, 1}}}};
    const auto found = std::ranges::find(directions, support::ToLower(hint.ArrowDirection), &Direction::name);
    return found == directions.end() ? nullptr : &*found;
}

// Numbers from -3 to -1 name fixed things on the board, and the rest are looked up as card ids.
// Null when there is no board.
Ref<Component> AnchorOnBoard(int number) {
    const auto board = Board::Instance();
    if (!board) return nullptr;
    switch (number) {
        case -3: return board->turnSystem->sliderImage;
        case -2: return board->ownDesk;
        case -1: return board->ownHero->ability;
        default: return board->GetCardById(number);
    }
}

// The text is tried as a card code first and read as a number only when no card has that code.
Ref<Card> FindCard(const std::string& codeOrNumber) {
    const auto board = Board::Instance();
    if (!board || codeOrNumber.empty()) return nullptr;
    if (const auto item = board->GetCardByCode(codeOrNumber)) return item.As<Card>();
    const auto number = support::TryParse<int>(codeOrNumber);
    return number ? board->GetCardById(*number).As<Card>() : nullptr;
}

// The corner is where a step puts what it does not need, and where anchors that are not on the board lie.
void PlaceOrHide(RectTransform& rect, Vec2 point) {
    rect.SetAnchoredPosition(point);
    rect.sceneItem().SetActive(point != Vec2(0));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_TrainingBox, GUI_Popup) {
    FIELDS(dialogPanel, dialogPanelAutoHide, dialogPanelTrainingPic, trainingProtoformPath, pointer, finger, arrow,
           hojabr);
    OPERATIONS(OnBackTouched, DisplayPointer);
}

Ref<Popup_TrainingBox> Popup_TrainingBox::Show(const TrainingHint& hint) {
    return MessageBoxManager::ShowTrainingBox(hint);
}

Ref<Popup_TrainingBox> Popup_TrainingBox::Setup(const TrainingHint& hint) {
    trainingData = hint;
    // A timeout below 1 means that the step does not close by itself.
    if (hint.Timeout >= 1) Schedule("Back", static_cast<float>(hint.Timeout), [this] { Back(); });
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    group.interactable = group.touchable = hint.TextBoxHasOK;

    SetupPanel();
    if (hint.TextBoxType == Picture) {
        SetupPicture();
        return this;
    }
    pointer->SetSizeDelta(Vec2(hint.HightlightPosition.Width, hint.HightlightPosition.Height));
    pointer->SetAnchoredPosition(Vec2(hint.HightlightPosition.CenterX, hint.HightlightPosition.CenterY));
    SetupArrow();
    SetupFinger();
    SetupPreview();
    if (gesture()) gesture()->ReleaseAllTouchs();
    PlayVoice();
    return this;
}

void Popup_TrainingBox::SetupPanel() {
    const int type = trainingData.TextBoxType;
    dialogPanel.panel->sceneItem().SetActive(type == Closable);
    dialogPanelAutoHide.panel->sceneItem().SetActive(type == AutoHide);
    dialogPanelTrainingPic.panel->sceneItem().SetActive(type == Picture);
    hojabr->sceneItem().SetActive(type == Character);
    if (type != Closable && type != AutoHide) return;

    const auto& place = trainingData.TextBoxPosition;
    // The two panel types are siblings, so the choice between them compiles only once one is cast
    // to their common base.
    const DialogPanel& shown = type == Closable ? static_cast<DialogPanel&>(dialogPanel) : dialogPanelAutoHide;
    shown.panel->SetSizeDelta(Vec2(place.Width, place.Height));
    GeneralEM::SetText(*shown.text, GameStringTable::Get(trainingData.StringId, true));
    // Only the closable panel gets its place here. The auto-hide panel gets its own in OnFrame,
    // since it may follow a card.
    dialogPanel.panel->SetAnchoredPosition(Vec2(place.CenterX, place.CenterY));
    dialogPanel.okButton->SetActive(trainingData.TextBoxHasOK);
}

void Popup_TrainingBox::SetupPicture() {
    SetEnabled(false);
    const std::string& code = trainingData.PreviewCardCode;
    if (code.find_first_of("/\\") != std::string::npos) {
        return support::Log::Error("The training picture's name would leave its folder: " + code);
    }
    // The code is the end of the template's name: with the default path, 12 loads
    // UI/Adventure/Training_12.
    if (const auto picture = Assets::LoadTemplate(trainingProtoformPath + code))
        Instantiate(picture, dialogPanelTrainingPic.holder);
}

void Popup_TrainingBox::SetupArrow() {
    // A negative y both marks x as a thing on the board and sets the gap to it, in hundredths of
    // the arrow's length. At -50 the pivot lies half a length before the arrow; from 0 up there is
    // no gap. The rotation turns about this pivot, so the gap turns with the arrow.
    arrow->SetPivot({static_cast<float>(std::min(trainingData.ArrowPositionY, 0)) * 0.01f, 0.5f});
    if (const Direction* direction = DirectionOf(trainingData)) arrow->SetLocalEulerAngles({0, 0, direction->rotation});
}

void Popup_TrainingBox::SetupFinger() {
    const auto& path = trainingData.FingerPosition;
    fingerDistance = glm::distance(OverlayPoint(path.StartX, path.StartY), OverlayPoint(path.EndX, path.EndY));
    fingerAnimator = finger->GetComponentInChildren<RawImageAnimator>(true);
    // Without a distance to cover the finger presses on the spot and its animation runs freely.
    // Otherwise MoveFinger sets the timeline, so that the picture keeps step with the movement.
    fingerAnimator->playing = fingerDistance <= 1;
    fingerAnimator->speed = trainingData.FingerStyle == TrainingHint::FingerStyleType::Hold ? 1 : 3;
    fingerPos = 0;
}

void Popup_TrainingBox::SetupPreview() {
    if (const auto card = FindCard(trainingData.PreviewCardCode)) previewCard.Begin(card);
    // Assigned in both cases, so that a step without a card also lifts a stop that an earlier step
    // left.
    if (const auto queue = CommandManager::Instance()) queue->stopUpdate = previewCard.IsOn();
    // A card takes a moment to rise into the frame.
    pointer->sceneItem().SetActive(false);
    Schedule("DisplayPointer", previewCard.IsOn() ? 1 : 0, [this] { DisplayPointer(); });
}

void Popup_TrainingBox::DisplayPointer() {
    // A step that needs no frame sends a width or height of 0.
    pointer->sceneItem().SetActive(pointer->Size().x > 0 && pointer->Size().y > 0);
}

void Popup_TrainingBox::PlayVoice() const {
    const std::string& voice = trainingData.AudioName;
    // The last voice is static because each step may have a box of its own. The same voice is held
    // back while any of its ten seconds remain: after 6 there are 4 left, after 12 it plays again.
    const bool wasJustHeard = voice == LastPlayedAudioName && GetRemainedSecounds(LastPlayedAudioTime, 10) >= 0;
    if (voice.empty() || wasJustHeard) return;
    SoundManager::StopPlayer(LastPlayedAudioSource);
    LastPlayedAudioName = voice;
    LastPlayedAudioTime = support::DateTime::Now();
    LastPlayedAudioSource = SoundManager::PlayDialog(voice);
}

void Popup_TrainingBox::OnFrame() {
    const auto& place = trainingData.TextBoxPosition;
    Vec2 point = OverlayPoint(place.CenterX, place.CenterY);
    const Direction* direction = DirectionOf(trainingData);
    // CenterY is negative here, so subtracting moves the text towards the arrow's tail: -120 with
    // "left" puts it 120 to the right of the thing.
    if (direction && place.CenterY < 0) point -= direction->tail * static_cast<float>(place.CenterY);
    dialogPanelAutoHide.panel->SetAnchoredPosition(point);
    TransformEM::KeepInside(*dialogPanelAutoHide.panel, *rectTransform());

    PlaceOrHide(*arrow, OverlayPoint(trainingData.ArrowPositionX, trainingData.ArrowPositionY));
    if (fingerAnimator) MoveFinger();
    previewCard.Renew();
}

void Popup_TrainingBox::MoveFinger() {
    const auto& path = trainingData.FingerPosition;
    const Vec2 fingerStart = OverlayPoint(path.StartX, path.StartY);
    const Vec2 fingerEnd = OverlayPoint(path.EndX, path.EndY);
    fingerPos += Time::Delta() * 0.5f;
    // A start at the corner is passed on as it is, because a blend with the end would leave the
    // corner and show the finger.
    PlaceOrHide(*finger, fingerStart == Vec2(0) ? fingerStart : Lerp(fingerStart, fingerEnd, fingerPos));
    // A pass takes two seconds. After one of them fingerPos is 0.5 and the timeline stands at
    // 2.24.
    if (fingerDistance > 1) fingerAnimator->timeLine = Lerp(0.48f, 4.0f, fingerPos);
    if (fingerPos > 1) fingerPos = 0;
}

Vec2 Popup_TrainingBox::OverlayPoint(int x, int y) const {
    if (y >= 0) return Vec2(x, y);
    const auto anchor = AnchorOnBoard(x);
    // Screen pixels are divided by the canvas scale: at a scale of 2, (600, 400) becomes (300,
    // 200). When the card is gone the corner is returned, which hides the arrow or finger that
    // pointed at it.
    return anchor ? TransformEM::ScreenPosition(anchor->sceneItem()) / Canvas::Of(sceneItem())->ScaleFactor() : Vec2(0);
}

void Popup_TrainingBox::OnBackTouched() {
    if (trainingData.TextBoxType == AutoHide) Back();
}

void Popup_TrainingBox::Back() {
    previewCard.End();
    GUI_Popup::Back();
}

}  // namespace Lumo::Tarvelund
