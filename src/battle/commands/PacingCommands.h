#pragma once

#include "battle/commands/TimedCommand.h"

// Pauses that make the opponent seem to think.
namespace Lumo::Tarvelund {

class Card;

// Comes before each of a bot's moves.
class Command_Delay : public TimedCommand {
public:
    static inline int MaxDelay = 0;  // Seconds; the pause is always shorter.

private:
    void Start(Board& board) override;
};

// Pulls one of the opponent's cards a little out of their hand, and puts it back.
class Command_OpponentThinking : public TimedCommand {
public:
    Command_OpponentThinking(Ref<Card> thinkingCard, float durTime, float offsetY)
        : TimedCommand(durTime), card(thinkingCard), offSet(offsetY) {}

private:
    void Start(Board& board) override;
    void Finish(Board& board) override;

    Ref<Card> card;
    float offSet;
};

}  // namespace Lumo::Tarvelund
