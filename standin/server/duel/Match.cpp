#include "standin/server/duel/Match.h"

#include <algorithm>
#include <utility>

#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/player/Profile.h"

namespace standin {

using namespace std::chrono_literals;
using duel::Action;
using duel::Move;
using duel::Other;
using duel::Phase;
using duel::Seat;

namespace {

// The client loads the board, shows the versus screen for 8 s, and then gives the player 15 s.
constexpr Duration openingTime = 45s;
// A client starts its turn's clock only when it has played back what came before, and ends the turn by itself.
// The server steps in only for a client that is not there.
constexpr Duration playbackTime = 40s;
constexpr int missedTurnsToLose = 3;

duel::DuelSetup Rules(const MatchSetup& setup) {
    return {{setup.contestants[0].side, setup.contestants[1].side}, setup.first, setup.shuffle, setup.heroAbilities};
}

// How the versus screen introduces a contestant.
std::string Presentation(Store& accounts, const Contestant& contestant) {
    const Account* account = accounts.Find(contestant.account);
    const Career career = account ? account->Read<Career>() : Career();
    return Fields("#", career.score, career.xp, career.Level(), career.league, career.subLeague, contestant.side.hero);
}

}  // namespace

Match::Match(World& world, MatchSetup setup)
    : world_(world),
      setup_(std::move(setup)),
      duel_(world.Get<Cards>().Set(), Rules(setup_), world.random.NextBits()),
      botRandom_(world.random.NextBits()) {}

Seat Match::SeatOf(AccountId player) const {
    return setup_.contestants[0].account == player ? 0 : 1;
}

void Match::Push(Seat seat, ProcessCode code, const std::string& payload) {
    if (viewers_[seat].inStep) Send(seat, nullptr, code, payload);
}

void Match::Highlight(Seat seat, const std::vector<int>& numbers, bool endTurn) {
    duel::Events events{{Action::ResetHighLights, ""}};
    if (!numbers.empty()) events.push_back({Action::SetHighLight, duel::Pairs(numbers)});
    if (endTurn) events.push_back({Action::SetTurnHighLight, ""});
    Push(seat, ProcessCode::LastEvent, duel::EventsText(events));
}

void Match::Start() {
    for (const Seat seat : {0, 1}) {
        viewers_[seat].swapped = !setup_.swap || !IsPerson(seat);
        if (setup_.swap && !IsPerson(seat)) duel_.Swap(seat, duel::BotSwap(Board().sides[seat]));
    }
    for (const Seat seat : {0, 1}) SendBoard(seat, nullptr);
    if (setup_.timed) timer_ = world_.clock.After(openingTime, [this] { EndOpening(); });
    BeginIfAllSwapped();
}

// A choice that comes too late changes nothing, but is answered alike: the client waits for the board.
void Match::OnSwap(Request& request, const std::vector<int>& numbers) {
    const Seat seat = SeatOf(request.Sender().Id());
    if (!IsOver() && !std::exchange(viewers_[seat].swapped, true)) duel_.Swap(seat, numbers);
    request.Answer();
    CatchUp(seat, nullptr);

    // The opponent's board shows the cards that were swapped away. One who is still choosing gets a new board anyway.
    const Viewer& opponent = viewers_[Other(seat)];
    if (Board().phase == Phase::Opening && opponent.swapped && opponent.inStep) SendBoard(Other(seat), nullptr);
    BeginIfAllSwapped();
}

void Match::OnMove(Request& request, const Move& move) {
    const Seat seat = SeatOf(request.Sender().Id());
    if (IsOver()) return CatchUp(seat, &request);

    // A move that was held up on its way must not count for a later turn.
    const bool stale = request.round > 0 && request.round < Board().round;
    Error error = stale ? Error::WrongTurn : duel::Check(Board(), seat, move);
    if (error == Error::NoError && setup_.script.allows && !setup_.script.allows(*this, move)) {
        error = Error::TrainingDisobedience;
    }
    if (error != Error::NoError) {
        request.Fail(error);
        return Prompt();
    }
    if (duel::LacksTarget(Board(), move)) {
        // An empty payload is unreadable, while a list that names no card tells the player that there is no target.
        const std::vector<int> targets = duel::TargetsOf(Board(), move.card);
        request.Answer(ProcessCode::TargetList, duel::Pairs(targets.empty() ? std::vector{0} : targets));
        return Prompt();
    }
    viewers_[seat].missedTurns = 0;
    CarryOut(move);
    Proceed(&request);
}

void Match::OnSurrender(Request& request) {
    const Seat seat = SeatOf(request.Sender().Id());
    if (IsOver()) return CatchUp(seat, &request);
    surrendered_ = seat;
    duel_.End(Other(seat));
    Proceed(&request);
}

// A bot answers in kind.
void Match::OnSticker(const Account& sender, int sticker) {
    const Seat seat = SeatOf(sender.Id());
    Push(IsPerson(Other(seat)) ? Other(seat) : seat, ProcessCode::OpponentChat, FieldText(sticker));
}

void Match::Resume(AccountId player, Request* request) {
    const Seat seat = SeatOf(player);
    // A second board closes the client's swap popup, so the hand stays as it is.
    if (viewers_[seat].hasBoard && !viewers_[seat].swapped) {
        viewers_[seat].swapped = true;
        CatchUp(seat, request);
        return BeginIfAllSwapped();
    }
    CatchUp(seat, request);
    Prompt();
}

void Match::LoseTouch(AccountId player, bool boardIsGone) {
    Viewer& viewer = viewers_[SeatOf(player)];
    viewer.inStep = false;
    if (boardIsGone) viewer.hasBoard = false;
}

void Match::BeginIfAllSwapped() {
    if (Board().phase != Phase::Opening || !viewers_[0].swapped || !viewers_[1].swapped) return Prompt();
    duel_.Begin();
    for (const Seat seat : {0, 1}) {
        Push(seat, ProcessCode::LastEvent, duel::EventsText({{Action::MatchType, FieldText(setup_.type)}}));
    }
    SetTurnTimer();
    Proceed();
}

void Match::EndOpening() {
    for (const Seat seat : {0, 1}) {
        Viewer& viewer = viewers_[seat];
        if (std::exchange(viewer.swapped, true) || !viewer.inStep) continue;
        Push(seat, ProcessCode::UnwantedCardResponse, "");
        SendBoard(seat, nullptr);
    }
    BeginIfAllSwapped();
}

void Match::CarryOut(const Move& move) {
    const Seat seat = Board().turn;
    duel_.Play(move);
    if (move.kind == Move::Kind::EndTurn) SetTurnTimer();
    if (setup_.script.afterMove) setup_.script.afterMove(*this, seat, move);
}

void Match::PlayBot() {
    while (Board().phase == Phase::Playing && !IsPerson(Board().turn)) {
        std::optional<Move> move = setup_.script.botMove ? setup_.script.botMove(*this) : std::nullopt;
        if (!move || duel::Check(Board(), Board().turn, *move) != Error::NoError || duel::LacksTarget(Board(), *move)) {
            move = duel::BotMove(duel_, botRandom_, *setup_.contestants[Board().turn].botSkill);
        }
        CarryOut(*move);
    }
}

void Match::SetTurnTimer() {
    if (!setup_.timed) return;
    timer_ = world_.clock.After(std::chrono::seconds(duel::turnSeconds) + playbackTime, [this] { OnTurnTimeout(); });
}

void Match::OnTurnTimeout() {
    const Seat seat = Board().turn;
    if (++viewers_[seat].missedTurns < missedTurnsToLose) {
        CarryOut({Move::Kind::EndTurn});
    } else {
        const bool bothAway = viewers_[Other(seat)].missedTurns >= missedTurnsToLose - 1;
        duel_.End(bothAway ? std::nullopt : std::optional(Other(seat)));
    }
    Proceed();
}

// Runs the match on until it needs a person, and tells everybody. The bot's moves travel in the same frame as the
// move that led to them, so that an answer which has to be repeated cannot be overtaken.
void Match::Proceed(Request* request) {
    PlayBot();
    if (IsOver()) Finish();
    for (const Seat seat : {0, 1}) {
        const bool asked = request && SeatOf(request->Sender().Id()) == seat;
        if (viewers_[seat].inStep) {
            SendEvents(seat, asked ? request : nullptr);
        } else if (asked) {
            CatchUp(seat, request);
        }
    }
    Prompt();
}

void Match::Finish() {
    timer_.Cancel();
    Outcome outcome{Board().winner, {}};
    for (const Seat seat : {0, 1}) {
        const Contestant& contestant = setup_.contestants[seat];
        Account* account = world_.accounts.Find(contestant.account);
        if (!account) continue;

        using enum Payout::Result;
        const auto result = !outcome.winner          ? Undecided
                            : outcome.winner == seat ? Won
                            : surrendered_ == seat   ? Surrendered
                                                     : Lost;
        if (result != Undecided && setup_.type != MatchType::Training) {
            account->Edit<Career>().CountDuel(contestant.side.hero, result == Won);
        }
        if (IsPerson(seat)) outcome.players.emplace_back(*account, seat, result);
    }
    if (setup_.onFinished) setup_.onFinished(outcome);
    for (const Payout& payout : outcome.players) viewers_[payout.seat].ending = payout.Ending();
}

void Match::Prompt() {
    if (!IsOver() && setup_.script.prompt) setup_.script.prompt(*this);
}

void Match::Send(Seat seat, Request* request, ProcessCode code, const std::string& payload) {
    if (request) return request->Answer(code, payload);
    world_.Push(setup_.contestants[seat].account, code, payload);
}

void Match::SendEvents(Seat seat, Request* request) {
    Viewer& viewer = viewers_[seat];
    duel::Events events = duel_.TakeEvents(seat);
    events.insert(events.end(), viewer.ending.begin(), viewer.ending.end());
    viewer.endingSent = IsOver();
    if (!events.empty()) Send(seat, request, ProcessCode::LastEvent, duel::EventsText(events));
}

void Match::SendBoard(Seat seat, Request* request) {
    if (!IsPerson(seat) || (!request && !world_.IsOnline(setup_.contestants[seat].account))) return;
    duel_.TakeEvents(seat);
    Send(seat, request, ProcessCode::GeneralBoardArrangement, Arrangement(seat));
    viewers_[seat].hasBoard = viewers_[seat].inStep = true;
}

void Match::CatchUp(Seat seat, Request* request) {
    if (!viewers_[seat].endingSent) {
        SendBoard(seat, request);
        if (IsOver()) SendEvents(seat, nullptr);
        return;
    }
    // The end may or may not have arrived. A board would take a client that shows the result back into the battle,
    // but the end it ignores the second time. By the heroes' health it tells a victory from a surrender.
    duel::Events events;
    for (const duel::Side& side : Board().sides) {
        events.push_back({Action::SetHealth, duel::Pairs({side.hero.number, side.hero.health})});
    }
    for (const duel::Event& event : viewers_[seat].ending) {
        if (event.action != Action::Levelup) events.push_back(event);
    }
    Send(seat, request, ProcessCode::LastEvent, duel::EventsText(events));
}

std::string Match::Arrangement(Seat seat) const {
    const Contestant& own = setup_.contestants[seat];
    const Contestant& opponent = setup_.contestants[Other(seat)];
    const Viewer& viewer = viewers_[seat];
    const bool opening = Board().phase == Phase::Opening && !viewer.hasBoard;
    constexpr int usualAbilityPicture = -1;

    return Presentation(world_.accounts, opponent) + "$" +
           Fields("^", duel::SnapshotText(Board(), seat, opponent.name, SecondsLeft()), opening && setup_.showVersus,
                  opening && !viewer.swapped, setup_.timed, setup_.type, own.heroPicture, own.cardBack,
                  opponent.heroPicture, opponent.cardBack, setup_.heroAbilities, setup_.showEnergy,
                  opponent.forcedPicture, own.forcedPicture, usualAbilityPicture,
                  opponent.botSkill ? setup_.botDelaySeconds : 0, setup_.ground, setup_.mode);
}

// Of the turn as the clients count it, from its start, so that a board fetched in the middle of a turn shows the same
// clock as the other side's. The server's own allowance for playback is not part of it.
int Match::SecondsLeft() const {
    if (Board().phase != Phase::Playing || !timer_.Pending()) return duel::turnSeconds;
    return std::clamp(WholeSeconds(timer_.Due() - playbackTime - world_.clock.Now()), 1, duel::turnSeconds);
}

}  // namespace standin
