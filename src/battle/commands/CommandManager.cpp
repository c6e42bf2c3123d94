#include "battle/commands/CommandManager.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/commands/MatchCommands.h"
#include "battle/gestures/GestureManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

// Between scenes there is nothing to touch.
bool IsPlayerTouching() {
    const auto gestures = GestureManager::Instance();
    return gestures && (gestures->TouchHold(0) || gestures->TouchReleased(0));
}

}  // namespace

DESCRIBE_COMPONENT(CommandManager, Base) {}

Ref<CommandManager> CommandManager::Instance() {
    return Scene::Single<CommandManager>();
}

// Each whole board comes with a wait for it at its head; the one that plays now is not counted. Only a match that is
// being played catches up: a board behind a match's end is the next match's, and a lesson keeps its own pace.
bool CommandManager::IsCatchingUp() const {
    if (!Game::IsBegan() || Game::IsFinishing() || Game::IsTraining() || cmds.size() < 2) return false;
    return std::any_of(cmds.begin() + 1, cmds.end(),
                       [](const auto& cmd) { return dynamic_cast<const Command_WaitForBoard*>(cmd.get()) != nullptr; });
}

bool CommandManager::BoardIsCatchingUp() {
    const auto queue = Instance();
    return queue && queue->IsCatchingUp();
}

// The queue outlives the scenes. Between two of them there is no interface for a command to show itself on, so it
// waits for the next, as the server's messages do. A playback that stands still, for a popup or between scenes, runs
// at the usual pace, for what shows meanwhile is not being caught up.
void CommandManager::OnFrame() {
    const bool steps = !cmds.empty() && !stopUpdate && GUIManager::Instance();
    SetPace(steps && IsCatchingUp());
    if (!steps) return;
    Game::Wakeup();
    DoCommand(cmds.front());
}

void CommandManager::OnDisable() {
    SetPace(false);
}

// The queue changes only a pace of 1 and gives back only its own. Time that something else has frozen stays frozen, and
// the pace is given back once it thaws, for whatever froze it gives back what it found.
void CommandManager::SetPace(bool catchingUp) {
    if (catchingUp == isFast_) return;
    if (catchingUp) {
        if (Time::Scale() != 1) return;
        Time::SetScale(catchUpPace);
    } else if (Time::Scale() == 0) {
        return;
    } else if (Time::Scale() == catchUpPace) {
        Time::SetScale(1);
    }
    isFast_ = catchingUp;
}

// The command is held by value, for it may clear the queue that it is in.
void CommandManager::DoCommand(std::shared_ptr<Command> cmd) {
    if (cmd->state == CommandState::Done) return cmds.pop_front();
    const bool succeeded = Contain("a battle command", [&] {
        if (cmd->state == CommandState::Doing) return cmd->Update();
        if (cmd->state != CommandState::NotStarted || IsPlayerTouching()) return;
        cmd->state = CommandState::Doing;
        cmd->Do();
    });
    if (!succeeded) cmd->Done();
}

}  // namespace Lumo::Tarvelund
