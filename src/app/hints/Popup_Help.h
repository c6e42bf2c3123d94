#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// The frame around a page of help. A topic's page is the template of its name in Protoforms/UI/Help.
class Popup_Help : public GUI_Popup {
public:
    enum class Topics {
        Adventure = 1,
        Camp,
        League,
        Tournament,
        LeagueChanged,
        OnlineBattleUnlocked = 7,
        TournamentUnlocked,
        HeroUnlocked,
        SelectHero,
        Friendly,
        Profile,
        TicketLeague,
    };

    // Gives the page.
    static Ref<SceneItem> Display(Topics topic);
};

DESCRIBE_ENUM(Popup_Help::Topics, Adventure, Camp, League, Tournament, LeagueChanged, OnlineBattleUnlocked,
              TournamentUnlocked, HeroUnlocked, SelectHero, Friendly, Profile, TicketLeague);

// Presents a hero who has just been unlocked.
class UIHelpHeroInfo : public Base {
public:
    // The type of the hero who is waiting to be presented, or 0.
    static inline int heroIndex = 0;

    Ref<Label> desc;
    Ref<Label> descAbility;
    Ref<Image> face;
    Ref<Image> ability;
    Ref<Image> logo;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Lumo::Tarvelund
