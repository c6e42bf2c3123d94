// Scrolling the ticket league's table must cost about the same however long the table is.

#include <stdexcept>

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

// Down from the top as far as the rows made so far reach, and from the top again. The table makes more rows whenever
// the end comes near.
double WorkWhileScrollingDown(Stage& stage, ScrollView& view) {
    float travelled = 0;
    return stage.OwnWork([&] {
        const float reach = view.content->LocalRect().height - view.Viewport()->LocalRect().height;
        travelled = std::fmod(travelled + unitsPerFrame, reach);
        view.content->SetAnchoredPosition({0, travelled});
    });
}

// Up and down between the top and that many units below it.
double WorkWhileScrolling(Stage& stage, ScrollView& view, float reach) {
    if (view.content->LocalRect().height - view.Viewport()->LocalRect().height < reach) {
        throw std::runtime_error("The table is too short to scroll that far");
    }
    float travelled = 0;
    return stage.OwnWork([&] {
        travelled = std::fmod(travelled + unitsPerFrame, 2 * reach);
        view.content->SetAnchoredPosition({0, reach - std::abs(reach - travelled)});
    });
}

struct Work {
    double makingRows = 0;
    double complete = 0;
};

Work Measure(ClientStage& client, int rowCount) {
    FillTable(rowCount);
    Base::guiManager().GoToTicketLeague(TicketLeaguePanelState::Leaderboard);
    client.LongestFrameUntil("GUI_TicketLeague");
    const auto table = Base::guiManager().CurrentPage()->GetComponentInChildren<UiTicketLeagueLeaderBoard>();
    const auto madeRows = [&] { return table->container->sceneItem().ChildCount(); };

    Work work;
    work.makingRows = WorkWhileScrollingDown(client.stage(), *table->scrollRect);
    if (madeRows() < std::min(rowCount, 100)) throw std::runtime_error("The table made no rows on the way down");
    table->createItemPerChunk = rowCount;
    while (madeRows() < rowCount) client.stage().OwnWork();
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
    Report("own work, 1,000 rows against 50", many.complete, "ms", few.complete, 2);
    Report("the same while it makes rows on the way down", many.makingRows, "ms", few.makingRows, 2);
}

const Scenario scenario("scrolling the ticket league's table", Run);

}  // namespace
}  // namespace bench
