#pragma once

#include <array>

#include "app/Base.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

class SoundPlayer;

// The end-turn button with its sign and slider. It counts the turn down on the local clock, warns when it is nearly
// over, and ends it when the time is up.
class TurnSystem : public Base {
public:
    static constexpr int Unlimited = 9999;
    // Whether the match has a time limit.
    static inline bool PlayTimeEnabled = true;

    float alertTimeRange = 20;
    Ref<RectTransform> turnButton;  // The slider rests on its lower edge, its middle or its upper edge.
    Ref<Image> sliderImage;
    Ref<Image> signImage;
    Color blinkingTurnColor{0, 1, 0, 1};
    Color playerTurnColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color opponentTurnColor{1, 0, 0, 1};
    std::array<Ref<Image>, 2> gears;
    Ref<SceneItem> playerCaption;
    Ref<SceneItem> opponentCaption;

    // The seconds that are left; it may be negative. Set for a turn that goes on, they leave its length alone.
    static int PlayTime();
    static void SetPlayTime(int seconds, bool turnGoesOn = false);
    // The length of the turn, as the clock's ring shows it.
    static int FullTime() { return fullTime; }

    // Once a lesson has set it, the sign blinks only when the lesson says so.
    static bool ForceHighLight() { return forceHighLight > 0; }
    static void SetForceHighLight(bool on) { forceHighLight = on ? 1 : 0; }

    void OnTurnButton();

private:
    void OnStart() override { forceHighLight = -1; }
    void OnFrame() override;
    void OnDestroy() override { SetAlertSound(false); }

    void ShowPlayerTurn();
    void MoveSlider();
    void SetAlertSound(bool on);
    Color Blinking() const;

    static inline support::DateTime sourceTime;
    static inline int playerTime = 0;
    static inline int fullTime = 0;
    static inline int forceHighLight = -1;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        PlayTimeEnabled = true;
        sourceTime = {};
        playerTime = 0;
        fullTime = 0;
        forceHighLight = -1;
    });

    float turnButton_dest = 0;
    float turnButton_curr = 0;
    Color currColor;
    Ref<SoundPlayer> tickSoundPlayer;
};

// The dial that shows the seconds left in the turn.
class TurnClock : public Component {
public:
    Ref<Label> seconds;
    Ref<Image> ring;
    Ref<SceneItem> idle;  // Takes the place of both while no time is running.
    Color calmColor;
    Color alertColor;

private:
    void OnFrame() override;

    int shownSeconds_ = -1;
};

// The banner that announces the player's turn.
class TurnSign : public Base {
public:
    Ref<SceneItem> content;
    float duration = 3;

    static Ref<TurnSign> Instance();

    void DisplayContent();
    void DisableContent() { content->SetActive(false); }
};

}  // namespace Lumo::Tarvelund
