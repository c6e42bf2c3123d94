#include "battle/commands/CommandManager.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "battle/gestures/GestureManager.h"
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

// The queue outlives the scenes. Between two of them there is no interface for a command to show itself on, so it
// waits for the next, as the server's messages do.
void CommandManager::OnFrame() {
    if (cmds.empty() || stopUpdate || !GUIManager::Instance()) return;
    Game::Wakeup();
    DoCommand(cmds.front());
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
