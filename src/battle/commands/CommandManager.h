#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "app/Base.h"

namespace Lumo::Tarvelund {

enum class CommandState { Null, NotStarted, Doing, Done };

// One thing that happens on the board, played back in its turn. Make one with CommandManager::Queue.
class Command {
public:
    virtual ~Command() = default;

    // Starts it. A command that finds nothing to do calls Done at once.
    virtual void Do() = 0;
    // Once a frame while it runs.
    virtual void Update() {}
    void Done() { state = CommandState::Done; }

    CommandState state = CommandState::NotStarted;
};

// The queue of battle commands. It runs one at a time, strictly in the order of arrival, and outlives scenes.
class CommandManager : public Base {
public:
    // Set by popups that freeze the playback; even the running command stands still.
    bool stopUpdate = false;

    // How many times faster than game time a playback that catches up runs.
    static constexpr float catchUpPace = 10;

    static Ref<CommandManager> Instance();

    template <class T, class... Arguments>
    static void Queue(Arguments&&... arguments) {
        Instance()->AddCommand(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }
    void AddCommand(std::shared_ptr<Command> cmd) { cmds.push_back(std::move(cmd)); }

    // The running one included, here and in the two that clear.
    int Count() const { return static_cast<int>(cmds.size()); }
    // The one that runs or is next; null when the queue is empty.
    const Command* Head() const { return cmds.empty() ? nullptr : cmds.front().get(); }
    // Whether what plays now only leads up to a whole board that the server has sent since, as after a pause or a lost
    // link: then the turns that the player missed are already over. Such a playback runs at catchUpPace, so that the
    // player's own turn is not spent on it, and no first-time hint opens over it.
    bool IsCatchingUp() const;
    static bool BoardIsCatchingUp();
    void ClearAllCommand() { cmds.clear(); }
    template <class T>
    bool Holds() const {
        return std::ranges::any_of(cmds, [](const auto& cmd) { return dynamic_cast<const T*>(cmd.get()) != nullptr; });
    }
    // Each queued command of that type, in the order of the queue.
    template <class T, class F>
    void ForEach(F&& visit) const {
        for (const auto& cmd : cmds) {
            if (auto* found = dynamic_cast<T*>(cmd.get())) visit(*found);
        }
    }
    template <class T>
    void ClearAllCommands() {
        std::erase_if(cmds, [](const auto& cmd) { return dynamic_cast<const T*>(cmd.get()) != nullptr; });
    }

private:
    void OnFrame() override;
    void OnDisable() override;
    void DoCommand(std::shared_ptr<Command> cmd);
    // Sets the game's pace for a playback that catches up, and gives it back once the playback has caught up.
    void SetPace(bool catchingUp);

    bool isFast_ = false;

    std::deque<std::shared_ptr<Command>> cmds;
};

}  // namespace Lumo::Tarvelund
