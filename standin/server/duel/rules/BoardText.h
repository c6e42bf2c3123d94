#pragma once

#include <string>
#include <vector>

#include "protocol/wire/Action.h"
#include "standin/server/Protocol.h"
#include "standin/server/duel/rules/Board.h"

// The texts in which the client is told about a board.
namespace standin::duel {

using wire::Action;

struct Event {
    Action action{};
    std::string body;
};
using Events = std::vector<Event>;

std::string EventsText(const Events& events);

// Numbers of two digits each, in a row.
std::string Pairs(const std::vector<int>& numbers);

std::string CardRecord(const Card& card);
std::string DeskRecord(const Card& card, int slot);
// For a card that the client already knows.
std::string DeskReference(const Card& card, int slot);

// The whole board as one side sees it.
std::string SnapshotText(const Board& board, Seat viewer, const Bilingual& opponentName, int secondsLeft);

}  // namespace standin::duel
