#pragma once

#include <array>
#include <string>
#include <vector>

#include "standin/server/Clock.h"
#include "standin/server/Request.h"
#include "standin/server/duel/MatchSetup.h"

namespace standin {

class World;

// A duel as it is played over the wire: it keeps the time, plays the bot's side and keeps the clients up to date.
// The bot moves at once, and the client plays its moves back at leisure.
class Match {
public:
    Match(World& world, MatchSetup setup);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    const MatchSetup& Setup() const { return setup_; }
    const duel::Duel& Duel() const { return duel_; }
    const duel::Board& Board() const { return duel_.State(); }
    bool IsOver() const { return Board().phase == duel::Phase::Over; }
    duel::Seat SeatOf(AccountId player) const;

    // For a script. Nothing is sent to a bot, or to a client that does not show the present board.
    void Push(duel::Seat seat, ProcessCode code, const std::string& payload);
    // Lights these cards, and the end-turn button if asked, in place of whatever was lit.
    void Highlight(duel::Seat seat, const std::vector<int>& numbers, bool endTurn = false);

private:
    friend class Duels;

    // What the match knows about the client on one side.
    struct Viewer {
        bool hasBoard = false;  // Was sent a board since it logged in.
        bool inStep = false;    // Has missed nothing since, so it can follow events.
        bool swapped = false;
        int missedTurns = 0;
        duel::Events ending;
        bool endingSent = false;
    };

    void Start();
    void OnSwap(Request& request, const std::vector<int>& numbers);
    void OnMove(Request& request, const duel::Move& move);
    void OnSurrender(Request& request);
    void OnSticker(const Account& sender, int sticker);
    // Answers the request with the whole board, or pushes it if there is none.
    void Resume(AccountId player, Request* request);
    void LoseTouch(AccountId player, bool boardIsGone);

    bool IsPerson(duel::Seat seat) const { return !setup_.contestants[seat].botSkill; }
    void BeginIfAllSwapped();
    void EndOpening();
    void CarryOut(const duel::Move& move);
    void PlayBot();
    void SetTurnTimer();
    void OnTurnTimeout();
    void Proceed(Request* request = nullptr);
    void Finish();
    void Prompt();

    void Send(duel::Seat seat, Request* request, ProcessCode code, const std::string& payload);
    void SendEvents(duel::Seat seat, Request* request);
    void SendBoard(duel::Seat seat, Request* request);
    void CatchUp(duel::Seat seat, Request* request);
    std::string Arrangement(duel::Seat seat) const;
    int SecondsLeft() const;

    World& world_;
    MatchSetup setup_;
    duel::Duel duel_;
    support::Random botRandom_;
    std::array<Viewer, 2> viewers_;
    std::optional<duel::Seat> surrendered_;
    Timer timer_;
};

}  // namespace standin
