// Scrolling the ticket league's table must cost about the same however long the table is.

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/ui/ScrollView.h"
#include "runner/Bench.h"
#include "runner/ClientStage.h"
#include "social/ticket/page/GUI_TicketLeague.h"
#include "social/ticket/page/UiTicketLeagueLeaderBoard.h"
#include "social/ticket/page/UiTicketLeaguePanelController.h"
#include "standin/server/World.h"
#include "standin/server/features/TicketLeague.h"

namespace bench {
namespace {

using namespace Lumo::Tarvelund;

constexpr float unitsPerFrame = 12;

void StartLeague(ClientStage& client) {
    client.server().Do([](standin::World& world) {
        world.Get<standin::TicketLeague>().Open(world.clock.Now() - std::chrono::days(7));
    });
    bool isAnswered = false;
    TicketLeagueManager::RequestTicketLeagueData([&](bool) { isAnswered = true; });
    while (!isAnswered) client.stage().Frame();
}

// The player's own row is the last, so it stays pinned.
void FillTable(int rowCount) {
    TicketLeagueRows rows;
    for (int rank = 1; rank <= rowCount; ++rank) {
        const std::string name = rank == rowCount ? Base::game().player.NickName() : "Rival" + std::to_string(rank);
        rows.push_back({.Rank = rank, .Nickname = name, .WinCount = rowCount - rank, .LoseCount = 10});
    }
    TicketLeagueManager::CurrentLeague().LeaderboardItems = rows;
}

// Up and down between the top and that many units below it.
double WorkWhileScrolling(Stage& stage, ScrollView& view, float reach) {
    float travelled = 0;
    return stage.OwnWork([&] {
        travelled = std::fmod(travelled + unitsPerFrame, 2 * reach);
        view.content->SetAnchoredPosition({0, reach - std::abs(reach - travelled)});
    });
}

struct Work {
    double fresh = 0;
    double complete = 0;
};

Work Measure(ClientStage& client, int rowCount) {
    FillTable(rowCount);
    Base::guiManager().GoToTicketLeague(TicketLeaguePanelState::Leaderboard);
    client.LongestFrameUntil("GUI_TicketLeague");
    const auto table = Base::guiManager().CurrentPage()->GetComponentInChildren<UiTicketLeagueLeaderBoard>();

    Work work;
    work.fresh = WorkWhileScrolling(client.stage(), *table->scrollRect, 2000);
    table->createItemPerChunk = rowCount;
    while (table->container->sceneItem().ChildCount() < rowCount) client.stage().OwnWork();
    work.complete = WorkWhileScrolling(client.stage(), *table->scrollRect, 2000);

    Base::guiManager().ClosePage();
    client.LongestFrameUntil("GUI_MainMenu");
    return work;
}

void Run() {
    ClientStage client;
    StartLeague(client);
    const Work few = Measure(client, 50);
    const Work many = Measure(client, 1000);
    Report("own work with 1,000 rows, against 50", many.fresh, "ms", few.fresh, 2);
    Report("the same once every row has been made", many.complete, "ms", few.complete, 2);
}

const Scenario scenario("scrolling the ticket league's table", Run);

}  // namespace
}  // namespace bench
