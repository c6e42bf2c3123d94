#pragma once

#include "app/Base.h"
#include "protocol/payloads/LeagueRecords.h"

namespace Lumo::Tarvelund {

// The best players of one step of the ladder in a past week.
class UILeagueHistoryItem : public Base {
public:
    struct PlayerVisual {
        Ref<Label> nickName;
        Ref<Label> score;
    };

    Ref<Image> leagueImage;
    Ref<Label> leagueName;
    std::vector<PlayerVisual> players;

    void UpdateVisual(const PeridicLeague& league);
    void OnTouch(int index);

private:
    std::vector<TopPeriodicLeaguePlayer> playersInfo;
};
DESCRIBE_RECORD(UILeagueHistoryItem::PlayerVisual, nickName, score);

// The leaderboard's third tab: the last five weeks, one at a time.
class UILeagueHistory : public Base {
public:
    Ref<Label> title;
    Ref<SceneItem> container;
    Ref<UILeagueHistoryItem> itemProtoform;

    void DisplayLeague();
    void DisplayHistory(const ArchieveOfLeaderBoard& archive);
    void ChangeWeek(int step);

private:
    void RequestWeek();

    int weekIndex = 1;
};

}  // namespace Lumo::Tarvelund
