// The battle is where the game has most to draw, and where a player stays longest.

#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/commands/CommandManager.h"
#include "battle/commands/Command_Effect.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "engine/core/Loop.h"
#include "engine/render/Graphics.h"
#include "protocol/session/Network.h"
#include "runner/Bench.h"
#include "runner/ClientStage.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"

namespace bench {
namespace {

using namespace Lumo::Tarvelund;
using standin::duel::SideSetup;

// Both players get the same side, and the client begins.
void StartDuel(ClientStage& client, const SideSetup& side) {
    client.server().Do([&](standin::World& world) {
        world.Get<standin::Duels>().AdjustNext([side](standin::MatchSetup& setup) {
            for (standin::Contestant& contestant : setup.contestants) contestant.side = side;
            // Picks the contestant without a bot skill to begin, which is the client.
            setup.first = setup.contestants[0].botSkill ? 1 : 0;
            setup.swap = setup.showVersus = setup.timed = false;
            setup.botDelaySeconds = 0;
        });
    });
    Base::network().ReadyToPlay(false, Lumo::GameModeType::PeriodicLeague);
}

// Every creature shoots at the one across from it.
void FireSalvo() {
    constexpr int effects[]{1, 2, 3, 4, 6};
    const auto own = Base::board()->ownDesk->Cards();
    const auto other = Base::board()->oppDesk->Cards();
    // Relies on both desks holding equally many cards, and no more than there are effects.
    // StartDuel gives both players the same side, here with five cards on the desk.
    for (size_t slot = 0; slot < own.size(); ++slot) {
        Command_Effect(own[slot]->ingameId, {other[slot]->ingameId}, effects[slot]).Do();
    }
}

void MeasureFullestBoard() {
    ClientStage client;
    StartDuel(client, {.hand = {{"G401", "G402", "G403", "G404", "G405", "H401", "M001", "G202"}},
                       .desk = {"G101", "G202", "G405", "H401", "R401"},
                       .armor = 5,
                       .energy = 10,
                       .draws = false});
    // The duel has to be open and past its loading before the board can be fired on; the time
    // returned is not needed.
    client.LongestFrameUntil("GUI_InGame");

    auto keepFiring = [next = 0.0f]() mutable {
        // At most one salvo for each second of game time, however many frames fall into it. `next`
        // starts at 0, so the first call fires once the clock has reached that.
        if (Time::Now() < next) return;
        next = Time::Now() + 1;
        FireSalvo();
    };
    int drawCalls = 0;
    const double frame = TimeFrames([&] {
        keepFiring();
        client.stage().Frame();
        drawCalls = std::max(drawCalls, Graphics::LastStats().drawCalls);
    });
    Report("a frame", frame, "ms", GetReference().frame, 1);
    // With a base of 100 and a limit of 1, the row is met at up to 100 draw calls in the worst
    // frame.
    Report("draw calls, at most", drawCalls, "", 100, 1);

    // Undrawn frames are paced like a phone's, so that each sees as many particles come and go.
    const int samples = 5 * MeasuredFrames;
    std::vector<double> ownWork;
    ownWork.reserve(samples);
    // The sleep stands in the loop header, outside the measured stretch, and a sleeping thread
    // uses no processor time anyway.
    for (; std::ssize(ownWork) < samples; Time::Sleep(1.0 / 60)) {
        // Measured here and not with the result of OwnWork, so that the cost of firing a salvo is
        // included.
        const double start = Read(CLOCK_THREAD_CPUTIME_ID);
        keepFiring();
        client.stage().OwnWork();
        ownWork.push_back(Read(CLOCK_THREAD_CPUTIME_ID) - start);
    }
    Report("own work, median", Percentile(ownWork, 50), "ms", GetReference().frame, 0.1);
    // Of 600 sorted samples Percentile takes index 599 * 99 / 100, cut to 593, so the six slowest
    // lie above it. A reference frame of 5 ms would allow 1.5 ms.
    Report("own work, 99th percentile", Percentile(ownWork, 99), "ms", GetReference().frame, 0.3);
    Report("peak memory, with the stand-ins", PeakMegabytes(), "MB", GetReference().megabytes, 2);
}

double ResidentMegabytes() {
    double pages = 0;
    // The first field is the total size and the second the resident one, both in pages. Reading
    // twice into the same variable keeps the second: 25,600 pages of 4,096 bytes are 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The player only passes, and loses. Time runs fast, and only some of the frames are drawn.
void LoseDuel(ClientStage& client) {
    StartDuel(client, {.desk = {"G011"}, .health = 12, .energy = 6});
    const double deadline = Time::Real() + 300;
    while (!GUIManager::Instance() || !Base::guiManager().CurrentPage<GUI_WinLoss>()) {
        if (Time::Real() > deadline) throw std::runtime_error("The duel does not end");
        // One frame in a hundred is drawn, and the others only step the loop.
        Time::FrameCount() % 100 == 0 ? client.stage().Frame() : Loop::Step(false);
        if (!Game::IsInGame()) client.server().Advance(std::chrono::milliseconds(100));
        if (!Base::board() || !Board::IsInPlay()) continue;
        if (const auto box = Base::guiManager().CurrentPopup()) box->Back();
        // The turn ends only once the command queue is empty, so that effects still under way are
        // played out.
        if (Base::board()->IsPlayerTurn() && CommandManager::Instance()->Count() == 0) Base::board()->EndTurn();
    }
    Game::GameFinishedBackToMenu(false);
    // Leaves the client at rest in the main menu, where the next duel starts.
    client.LongestFrameUntil("GUI_MainMenu");
}

void MeasureTwentyDuels() {
    ClientStage client;
    Time::SetScale(15);
    for (int duel = 0; duel < 2; ++duel) LoseDuel(client);
    // What the first two duels load and keep is part of the base, so only later growth counts.
    // From 400 MB, 412 MB would still be met.
    const double afterTwo = ResidentMegabytes();
    for (int duel = 2; duel < 20; ++duel) LoseDuel(client);
    Report("memory after 20 against after 2", ResidentMegabytes(), "MB", afterTwo, 1.03);
}

const Scenario fullestBoard("the fullest board under fire", MeasureFullestBoard);
// One round, as the default of three would mean sixty duels.
const Scenario twentyDuels("twenty duels", MeasureTwentyDuels, 1);

}  // namespace
}  // namespace bench
