#pragma once

#include "battle/board/BoardEnums.h"
#include "battle/commands/CommandManager.h"
#include "protocol/payloads/EventRecords.h"

// Commands that keep the turn, its time and the round in step with the server.
namespace Lumo::Tarvelund {

// Starts the turn's clock.
class Command_BeginTurn : public Command {
public:
    explicit Command_BeginTurn(int time) : playerTime(time) {}

    void Do() override;

private:
    int playerTime;
};

class Command_ChangeTurn : public Command {
public:
    explicit Command_ChangeTurn(CompetSide side) : s(side) {}

    void Do() override;

private:
    CompetSide s;
};

// Sets the round that requests carry.
class Command_ChangeRound : public Command {
public:
    explicit Command_ChangeRound(int round) : r(round) {}

    void Do() override;

private:
    int r;
};

// The three above in one.
class Command_TurnTimeRound : public Command {
public:
    explicit Command_TurnTimeRound(TurnTimeRound record) : ttr(std::move(record)) {}

    void Do() override {}
    void Update() override;

private:
    TurnTimeRound ttr;
};

}  // namespace Lumo::Tarvelund
