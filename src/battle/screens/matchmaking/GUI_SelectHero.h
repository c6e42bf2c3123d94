#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/Error.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

class UIScoreShield;
class UISelectHeroFace;
class UISelectHeroInfo;

// Where the player picks a hero and its looks before any match. The page knows little of the mode that it serves:
// whoever opens it says what may be picked, and what happens once the server has accepted the choice.
class GUI_SelectHero : public GUI_Page {
public:
    using OnLockedHeroClick = std::function<void(HeroType)>;
    // Gives whether the page may close.
    using OnBackButton = std::function<bool()>;

    // It outlives the page, and so must whatever its actions capture.
    struct Configuration {
        std::vector<HeroType> selectableHeros{HeroType::Hunter};
        HeroType selectedHero = HeroType::Hunter;
        bool enableCampButton = false;  // Also whether the player's own deck is used.
        bool enableShieldButton = false;
        bool enableUnlockHeroButton = false;
        Callback callbackOnBattleClick;  // Runs behind the closed curtain.
        OnLockedHeroClick callbackOnLockedHeroClick;
        Callback callbackOnDisabledCampClick;
        OnBackButton callbackOnBack;
    };

    Ref<UISelectHeroFace> heroFace;
    Ref<UISelectHeroInfo> heroInfo;
    Ref<UIScoreShield> scoreShield;
    std::vector<Ref<Image>> heros;  // By hero type, from 1.

    // Before the page opens ...
    static void SetupStatics(Configuration value);
    // ... or from the callback of its opening.
    Ref<GUI_SelectHero> Setup(Configuration value);
    // Configures it for a ranked match in that league, with everything that the player has unlocked.
    static void SetupRanked(GameModeType gameMode);
    // Takes the first selectable hero in place of one that is not.
    static void SetupSelectedHero(HeroType currentHero);

    void OnSelectHero(HeroType heroType);
    void DisplayHeroInfo();
    void OnGoToCamp();
    void GoToNextPage();
    void Back() override;

private:
    void OnStart() override;
    Routine Start();
    void Redraw();
    void OnPresetAnswered(std::optional<Error> error);
    Routine EnterBattle();
    static bool IsSelectable(HeroType heroType);

    static Configuration configuration;
};

}  // namespace Lumo::Tarvelund
