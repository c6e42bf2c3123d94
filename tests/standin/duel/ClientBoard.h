#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/payloads/EventRecords.h"

namespace tests {

namespace wire = Lumo::Tarvelund::GameClient;

// A board as a client would have it: made from a snapshot, and then changed by events alone, each read the way the
// client reads it. It shares no code with the server. An event that does not fit the board throws.
class ClientBoard {
public:
    explicit ClientBoard(const wire::BoardState& snapshot);

    void Apply(const wire::GameAction& event);

    // Everything that a player can see, in a form that is equal for equal boards.
    std::string Text() const;

private:
    struct Card {
        std::string code;
        std::map<std::string, int> values;
        std::set<std::string> marks;
    };
    struct Side {
        int hero = 0;
        std::vector<int> hand;
        std::vector<int> desk;
        std::map<std::string, int> values;
    };

    static Side ReadSide(const wire::Status& status, std::map<int, Card>& cards);
    static Card ReadCard(const wire::CardStatus& status);
    static Card ReadCard(const wire::OnTheGroundCardStatus& status);

    bool ApplyValue(wire::Action action, const std::string& body);
    bool ApplyMark(wire::Action action, const std::string& body);
    void ApplyText(wire::Action action, const std::string& body);
    void Enter(int number, Card card, std::vector<int>& row, int slot);
    void Leave(int number);
    void Shift(int number, std::vector<int>& from, std::vector<int>& to, int slot);
    Side& SideOf(int number);

    std::map<int, Card> cards_;
    std::array<Side, 2> sides_;  // Own, then the opponent's.
    std::vector<int> departed_;
    bool myTurn_ = false;
    int round_ = 0;
};

}  // namespace tests
