#pragma once

#include <functional>
#include <map>

#include "standin/server/Clock.h"
#include "standin/server/Feature.h"
#include "standin/server/duel/MatchSetup.h"

namespace standin {

// How long a player waits for another before the bot steps in.
inline constexpr Duration waitForOpponent = std::chrono::seconds(5);

// Pairs the players who ask for a ranked match in the same mode.
class Matchmaking : public Feature {
public:
    // What a league does around its matches. People only: the bot is neither admitted nor paid.
    struct Mode {
        std::function<void(const Account&)> admit;                // Optional. Throws a Refusal to keep a player out.
        std::function<void(Account&, bool scoreShield)> onStart;  // The place to take a fee.
        std::function<void(Payout&)> pay;
    };

    explicit Matchmaking(World& owner);

    // A mode that nobody has opened refuses with TicketLeagueIsNotAvailable.
    void Open(GameModeType type, Mode mode) { modes_[type] = std::move(mode); }
    // Ends the player's wait for an opponent, if there is one.
    void Withdraw(const Account& account);

    void OnLogin(Request& login) override;

private:
    struct Applicant {
        Account* account = nullptr;
        bool scoreShield = false;
    };
    struct Waiting {
        Applicant applicant;
        Timer timer;
    };

    void Apply(Request& request);
    void Start(GameModeType type, const std::vector<Applicant>& people);
    Contestant SparringPartner(const Account& player);

    std::map<GameModeType, Mode> modes_;
    std::map<GameModeType, Waiting> waiting_;
};

}  // namespace standin
