#pragma once

#include <memory>

#include "app/Base.h"
#include "protocol/payloads/LeagueRecords.h"

// The widgets of the leaderboard's first two tabs.
namespace Lumo::Tarvelund {

// The player's rank and prospects, and the time that is left. When that runs out, it fetches the new period.
class UILeagueInformation : public Base {
public:
    Ref<Image> leagueImage;
    Ref<Label> playerRank;
    Ref<Label> remainedTime;
    Ref<Label> playerState;

    void DisplayLeague();
    void DisplayLeagueInfo(bool isTopLeague);

private:
    void OnFrame() override;
    static void FetchNextPeriod();

    int totalRemainedTime = 0;
};

// One player's row. The first three are larger, and bear a cup.
class UILeaderBoardItem : public Base {
public:
    struct Background {
        std::string name;
        std::shared_ptr<Sprite> sprite;
        Color color = Colors::White;
    };

    Ref<Image> background;
    Ref<Image> cup;
    Ref<Label> rank;
    Ref<Label> nickname;
    Ref<Label> score;
    Ref<Image> state;
    std::vector<std::shared_ptr<Sprite>> cupSprites;
    std::vector<std::shared_ptr<Sprite>> stateSprites;  // By PeriodicLeaguePlayerState.
    std::vector<Background> backgrounds;                // Even rows, odd rows, the player's own.

    // Once for each row: it takes away from the template's height.
    void UpdateData(const PeriodicLeaguePlayerInfo& player, int index, bool isPlayer);
    void SetBackground(int index, bool isPlayer);
    void OnTouche();

private:
    PeriodicLeaguePlayerInfo playerInfo;
};
DESCRIBE_RECORD(UILeaderBoardItem::Background, name, sprite, color);

// The table of the league that the tab stands for.
class UILeaguePlayerList : public Base {
public:
    Ref<UILeaderBoardItem> itemProtoform;
    Ref<SceneItem> titles;
    Ref<SceneItem> noPlayerText;
    Ref<SceneItem> container;

    void DisplayLeague();
    void DisplayPlayersList(const LeagueInfo& leagueInfo);
    static bool IsCurrentPlayer(const PeriodicLeaguePlayerInfo& player);
};

}  // namespace Lumo::Tarvelund
