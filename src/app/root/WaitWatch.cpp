#include "app/root/WaitWatch.h"

#include <optional>

#include "app/content/GameStringTable.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/commands/CommandManager.h"
#include "battle/screens/hud/TurnSystem.h"
#include "engine/core/Loop.h"
#include "protocol/link/NetRequest.h"
#include "protocol/session/Network.h"
#include "support/Format.h"
#include "support/Log.h"

namespace Lumo::Tarvelund::WaitWatch {
namespace {

// The words of the overlay that shows while the link is down.
const GameStringTable::LocString serverWasLost{.fa = "ارتباط با سرور قطع شد.", .en = "The connection was lost."};

enum class Kind { None, Board, Screen, Page, SilentBoard };

struct Wait {
    Kind kind = Kind::None;
    float bound = 0;
    bool mayBeForAMatch = false;
};

// Of the wait that now keeps the player. One kind of wait may give way to another before the player is let go, and
// they count as one, or two that took turns would last for good. What moves it on is the battle's coming or going.
struct State {
    bool inGame = false;
    float waited = 0;
    std::optional<float> askedAt;
};

State state;
bool heard = false;
int giveUps = 0;

// The player's own time within a running turn is no wait: only once the turn's time is over, or the player has ended
// the turn, can nothing but the server move the match on. A match without a time limit waits for the one whose turn
// it is, however long that takes. Whatever the server says of the match starts the count again.
bool AwaitsServer(const Board& board) {
    return Game::IsBegan() && !Board::IsOver() && (board.IsNoneTurn() || TurnSystem::PlayTime() <= 0);
}

// The one that the player meets first, when waits overlap: the curtain covers the page, and the board that is due is
// what the curtain is shut for. A match that is ending is not asked for again, for its board would bring it back.
Wait CurrentWait() {
    if (!Game::Instance()) return {};
    const GUI_Loading& door = Game::Door();
    // A match that the login finds under way is due before any page has opened the curtain.
    if (Game::AwaitsBoard() && !door.IsOpen()) return {Kind::Board, boardBound, true};
    // Until the first page has opened the curtain, the start-up is waited for, which tries again by itself.
    if (!door.HasOpened()) return {};
    if (!door.IsOpen() || Game::ShowLoader())
        return {Kind::Screen, screenBound, Game::IsInGame() && !Game::IsFinishing()};
    const auto gui = GUIManager::Instance();
    const auto page = gui ? gui->CurrentPage() : nullptr;
    if (const auto bound = page ? page->LongestWait() : std::nullopt) return {Kind::Page, *bound, true};
    if (const auto board = Board::Instance(); board && AwaitsServer(*board))
        return {Kind::SilentBoard, silentBoardBound, true};
    return {};
}

// Whether the player was free when the last frame was over, as the player saw it. A page that makes way for the next,
// or a curtain that another shuts again, can leave the player free for a moment within a frame: that lets nobody go.
bool wasFreeWhenSeen = true;
// The last request that the player could have left behind: what went out after it was sent while the player waited,
// or by the press that began the wait, and is given up with the wait.
int sentWhileFree = 0;
const FrameService lookWhenSeen = FrameService(Phase::End, [] {
    wasFreeWhenSeen = CurrentWait().kind == Kind::None;
    if (wasFreeWhenSeen) sentWhileFree = NetRequestManager::LastSent();
});

const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
    state = {};
    heard = false;
    giveUps = 0;
    wasFreeWhenSeen = true;
    sentWhileFree = 0;
});

}  // namespace

void Heard() {
    heard = true;
}

bool AwaitsAnswer() {
    return state.askedAt.has_value();
}

std::optional<float> Bound() {
    const Wait wait = CurrentWait();
    return wait.kind == Kind::None ? std::nullopt : std::optional(wait.bound);
}

int GiveUps() {
    return giveUps;
}

void GiveUp() {
    support::Log::Warning(support::Format("Nothing came of a wait of {0} s; back to the main menu", state.waited));
    // The player is told that it failed: what the server may still answer changes no screen and starts nothing.
    NetRequestManager::GiveUpAfter(sentWhileFree);
    Game::SetShowLoader(false);
    // What the board still had to play belongs to the match that was lost, and would bring the battle back.
    if (Game::IsInGame()) {
        if (const auto commands = CommandManager::Instance()) commands->ClearAllCommand();
    }
    Game::LoadMenu("GUI_MainMenu");
    ++giveUps;
    // It waits for the main menu to be seen, and a battle that comes first makes it stale.
    UINotificationBox::Show(BoxText(Base::PersianText(serverWasLost.text())));
    // The way to the menu shuts the curtain too, and that is a wait of its own.
    state = {.inGame = Game::IsInGame()};
}

void Step(float seconds) {
    const Wait wait = CurrentWait();
    const bool isNews = std::exchange(heard, false) && wait.kind == Kind::SilentBoard;
    const bool isLetGo = wait.kind == Kind::None && wasFreeWhenSeen;
    if (isLetGo || isNews || state.inGame != Game::IsInGame()) state = {.inGame = Game::IsInGame()};
    if (wait.kind == Kind::None || !Network::IsConnected()) return;

    state.waited += seconds;
    // A wait may give way to one with a shorter bound than it has lasted already: the request goes at once then, and
    // its answer has all its time still.
    if (!state.askedAt) {
        if (state.waited < wait.bound) return;
        state.askedAt = state.waited;
        if (wait.mayBeForAMatch) Base::network().GetBoardState();
        return;
    }
    if (state.waited < *state.askedAt + answerBound) return;
    GiveUp();
}

}  // namespace Lumo::Tarvelund::WaitWatch
