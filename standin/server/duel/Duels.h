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

    // The player's latest match: the running one, or the last one that finished; else null. A finished match is kept
    // until the player confirms its result, even when another one has begun meanwhile.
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
    // The result that the player confirms is that of their oldest finished match.
    void ConfirmResult(AccountId player);
    void ForgetFinished(AccountId player);

    // Each player's matches, oldest first. All but the last are finished, and wait for their results to be confirmed.
    std::map<AccountId, std::vector<std::shared_ptr<Match>>> matches_;
    std::function<void(MatchSetup&)> adjustNext_;
};

}  // namespace standin
