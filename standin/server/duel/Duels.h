#pragma once

#include <functional>
#include <map>
#include <memory>

#include "standin/server/Feature.h"
#include "standin/server/duel/Match.h"

namespace standin {

// Runs the matches of every kind, and serves the requests that are made during one.
class Duels : public Feature {
public:
    explicit Duels(World& owner);

    // The player with the hero, deck and looks that they chose last.
    Contestant Player(const Account& account) const;
    // A bot that bears its hero's name and plays the starter deck.
    Contestant Bot(HeroType hero, int skill = duel::fullSkill) const;

    // Sends the players their boards; answer the request that asked for the match first.
    // Refuses with UserIsPlaying if one of them is in a match.
    void Start(MatchSetup setup);
    // For tests: changes the setup of the next match, whoever starts it.
    void AdjustNext(std::function<void(MatchSetup&)> adjust) { adjustNext_ = std::move(adjust); }

    // The player's running match, or the finished one whose result they have not confirmed; else null.
    Match* MatchOf(AccountId player) const;
    bool IsPlaying(AccountId player) const;

    void OnLogin(Request& login) override;
    void OnReconnect(Account& account) override;
    void OnDisconnect(Account& account) override;

private:
    Match& MatchOf(const Request& request) const;
    void HandleMove(ProcessCode code, duel::Move::Kind kind, std::vector<int duel::Move::*> fields);
    void Swap(Request& request);
    void Sticker(Request& request);
    void ForgetFinished(AccountId player);

    std::map<AccountId, std::shared_ptr<Match>> matches_;
    std::function<void(MatchSetup&)> adjustNext_;
};

}  // namespace standin
