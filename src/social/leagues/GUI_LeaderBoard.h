#pragma once

#include <memory>

#include "app/navigation/GUI_Page.h"
#include "engine/core/Loop.h"
#include "protocol/payloads/LeagueRecords.h"

namespace Lumo::Tarvelund {

// The tables of the periodic league: the player's own, the top one, and the winners of past weeks. The page keeps the
// server's answers, and sends "DisplayLeague" down to its widgets whenever they or the tab have changed.
class GUI_LeaderBoard : public GUI_Page {
public:
    enum class Tab { MyLeague, TopLeague, HistoryLeague };

    Ref<SceneItem> generalTab;
    Ref<SceneItem> historyTab;
    std::vector<Ref<SceneItem>> tabMarks;  // By tab.
    Ref<SceneItem> ladderNotification;
    std::vector<std::shared_ptr<Sprite>> leagueSprites;  // From league 1.

    static bool IsInMyLeagueTab() { return currentTab == Tab::MyLeague; }
    static bool IsInTopLeagueTab() { return currentTab == Tab::TopLeague; }
    static bool IsInHistoryTab() { return currentTab == Tab::HistoryLeague; }

    static const std::optional<PeriodicLeagueLeaderBoard>& LeagueBoard() { return leagueBoard; }
    static void SetLeagueBoard(std::optional<PeriodicLeagueLeaderBoard> value);
    static const std::optional<ArchieveOfLeaderBoard>& LeagueArchive() { return leagueArchive; }
    // `total` less the whole seconds since the board arrived.
    static int GetActiveSeconds(int total) { return GetRemainedSecounds(receiveLeagueTime, total); }

    // Leaves the image alone when there is no such league.
    void ShowBadge(Image& image, int leagueNumber) const;

    void OnTabTouched(Tab tab);
    void RequestLeaderBoard();
    void RequestLeaderBoardArchive(int week);
    void OnRewardChest();
    void OnLadder();
    void Back() override;

private:
    void OnStart() override;
    static void CheckLeagueChange();
    static bool OnServerResponse(Ref<GUI_LeaderBoard> page, NetRequest& request, const ParseResult& reply);
    void NotifyWidgets() { sceneItem().BroadcastMessage("DisplayLeague"); }

    static inline Tab currentTab = Tab::MyLeague;
    static inline std::optional<PeriodicLeagueLeaderBoard> leagueBoard;
    static inline std::optional<ArchieveOfLeaderBoard> leagueArchive;
    static inline support::DateTime receiveLeagueTime;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        currentTab = GUI_LeaderBoard::Tab::MyLeague;
        leagueBoard.reset();
        leagueArchive.reset();
        receiveLeagueTime = {};
    });
};
DESCRIBE_ENUM(GUI_LeaderBoard::Tab, MyLeague, TopLeague, HistoryLeague);

}  // namespace Lumo::Tarvelund
