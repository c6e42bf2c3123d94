#pragma once

#include <memory>

#include "app/navigation/GUI_Page.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

// The hub that every other page leads back to. Each time it starts, it shows the prompts that the player's situation
// calls for, one at a time, and then keeps the shop's stock up to date.
class GUI_MainMenu : public GUI_Page {
public:
    Ref<Image> background;
    Ref<Image> center;
    std::shared_ptr<Sprite> nowroozBackround;
    std::shared_ptr<Sprite> nowroozCenter;
    Ref<SceneItem> nowroozFish;
    Ref<SceneItem> spells;

    // Counts the visits that found a special offer.
    static inline int marketPopupCounter = 6;

    // From the 20th of the last Persian month to the end of the first, by the device's clock.
    static bool IsNowrooz();

    void HandleNowroozTheme();

    // Tells what the player's level has opened. False if that level was announced before, here or on the map.
    static bool AnnounceNewLevel();
    // Asks whether to quit.
    void Back() override;
    void GoToBattle();
    void GoToProfileSettings();
    void OpenNews();

private:
    void OnCreate() override { HandleNowroozTheme(); }
    void OnStart() override { StartRoutine(StartUp()); }
    void OnDisable() override;

    Routine StartUp();
    static Routine Greet();
    static Routine RecallLastMatch();
    static Routine AnnounceLevel();
    static Routine AskForNickname();
    static Routine AskForAdvisor();
    static Routine ShowOffer();
    static Routine ClaimDailyReward();
    Routine PollStock();

    static inline bool displayUsernamePopup = true;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        marketPopupCounter = 6;
        displayUsernamePopup = true;
    });
};

}  // namespace Lumo::Tarvelund
