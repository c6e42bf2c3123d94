#pragma once

#include "app/hints/CardHold.h"
#include "app/navigation/GUI_Page.h"
#include "engine/core/Loop.h"
#include "protocol/payloads/TrainingHint.h"

namespace Lumo::Tarvelund {

class RawImageAnimator;
class SoundPlayer;

// One step of a lesson, drawn over the board as the server describes it: a text, a frame, an arrow and a finger.
class Popup_TrainingBox : public GUI_Popup {
public:
    struct DialogPanel {
        Ref<RectTransform> panel;
        Ref<Label> text;
    };
    struct DialogPanel_AutoHide : DialogPanel {};
    struct DialogPanel_Closable : DialogPanel {
        Ref<SceneItem> okButton;
    };
    struct DialogPanel_TrainingPic : DialogPanel_Closable {
        Ref<SceneItem> holder;
    };

    DialogPanel_Closable dialogPanel;
    DialogPanel_AutoHide dialogPanelAutoHide;
    DialogPanel_TrainingPic dialogPanelTrainingPic;
    std::string trainingProtoformPath = "UI/Adventure/Training_";
    Ref<RectTransform> pointer;
    Ref<RectTransform> finger;
    Ref<RectTransform> arrow;
    Ref<RectTransform> hojabr;  // The teacher's praise.

    static Ref<Popup_TrainingBox> Show(const TrainingHint& hint);

    Ref<Popup_TrainingBox> Setup(const TrainingHint& hint);
    void Back() override;
    // A touch on the overlay closes only the auto-hide panel.
    void OnBackTouched();
    void DisplayPointer();

private:
    // The values of TrainingHint::TextBoxType.
    enum BoxType { Closable = 1, AutoHide, Picture, Character };

    void OnFrame() override;
    void OnDestroy() override { previewCard.End(); }
    void SetupPanel();
    void SetupPicture();
    void SetupArrow();
    void SetupFinger();
    void SetupPreview();
    void PlayVoice() const;
    void MoveFinger();
    // A point from the bottom left corner; or, with a negative y, where the thing that x names is on the screen.
    Vec2 OverlayPoint(int x, int y) const;

    static inline std::string LastPlayedAudioName;
    static inline support::DateTime LastPlayedAudioTime;
    static inline Ref<SoundPlayer> LastPlayedAudioSource;
    // A new run of the game has played no voice yet.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        LastPlayedAudioName.clear();
        LastPlayedAudioTime = {};
        LastPlayedAudioSource = {};
    });

    TrainingHint trainingData;
    CardHold previewCard;
    float fingerDistance = 0;
    float fingerPos = 0;
    Ref<RawImageAnimator> fingerAnimator;
};

DESCRIBE_RECORD(Popup_TrainingBox::DialogPanel_AutoHide, panel, text);
DESCRIBE_RECORD(Popup_TrainingBox::DialogPanel_Closable, panel, text, okButton);
DESCRIBE_RECORD(Popup_TrainingBox::DialogPanel_TrainingPic, panel, text, okButton, holder);

}  // namespace Lumo::Tarvelund
