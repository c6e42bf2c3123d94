#pragma once

#include "battle/commands/CommandManager.h"

namespace Lumo::Tarvelund {

class Board;

// A command that changes the board, and then holds the queue for as long as the change takes to be seen.
// Without a board it is done at once.
class TimedCommand : public Command {
public:
    void Do() final;
    void Update() override;

protected:
    explicit TimedCommand(float duration = 0, bool releaseTouch = false)
        : duration(duration), releaseTouch(releaseTouch) {}

    virtual void Start(Board& board) = 0;
    // When the time is up.
    virtual void Finish(Board& /*board*/) {}

    static void WarnOfMissingCard(int ingameId);

    float duration;     // What is left of it.
    bool releaseTouch;  // Cuts the player's press or drag short for as long as it runs.
};

}  // namespace Lumo::Tarvelund
