#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct ProfileSummary;
}
class UIProgressBar;
class UIRadarChart;

// What everybody may know of a player: the card on the profile page, and in the popup about somebody else.
class UIProfile : public Base {
public:
    Ref<Image> countryFlag;
    Ref<Image> playerImage;
    Ref<Label> playerName;
    Ref<Label> playerLevel;
    Ref<UIProgressBar> playerXp;
    Ref<SceneItem> LeagueImages;  // Its children are the leagues' pictures, the highest first.
    Ref<Label> subleagueNumber;
    Ref<Label> powerOfArmy;
    Ref<Label> status;
    Ref<Label> tournamnetAwards;
    Ref<Label> league1stAwards;
    Ref<Label> league2stAwards;
    Ref<Label> league3stAwards;
    Ref<Label> periodicRank;
    Ref<Label> globalRank;
    Ref<Label> totalPlay;
    Ref<Label> winPercent;
    Ref<Label> numOfWins;
    Ref<Label> numOfLoss;
    Ref<UIRadarChart> chartHerosWins;
    Ref<UIRadarChart> chartHerosGames;

    // May be called again for the same player.
    void UpdateData(const ProfileSummary& summary);

private:
    void ShowIdentity(const ProfileSummary& summary);
    void ShowLeague(const ProfileSummary& summary);
    void ShowHonours(const ProfileSummary& summary);
    void ShowRecord(const ProfileSummary& summary);
};

}  // namespace Lumo::Tarvelund
