/*
 * Starts matches and passes each player's requests on to the right one. The shared state is
 * matches_, which holds a list of matches for each account, oldest first. The last is the one that
 * moves go to, and a finished one stays until the player confirms its result or logs in again.
 * Each person in a match holds a share of it, so it lives on for one when the other has let go of
 * it.
 */
#include "standin/server/duel/Duels.h"

#include <utility>

#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/player/Decks.h"
#include "standin/server/player/Profile.h"

namespace standin {

using duel::Move;

STANDIN_FEATURE(Duels);

// The order of the fields in each list is their order in the payload.
Duels::Duels(World& owner) : Feature(owner) {
    using enum Move::Kind;
    HandleMove(ProcessCode::PlaceCardOnTheGround, Place, {&Move::card, &Move::slot});
    HandleMove(ProcessCode::PlaceCardOnTheGroundWithTarget, Place, {&Move::card, &Move::slot, &Move::target});
    HandleMove(ProcessCode::UseMagic, Cast, {&Move::card});
    HandleMove(ProcessCode::UseMagicWithTarget, Cast, {&Move::card, &Move::target});
    HandleMove(ProcessCode::Attack, Attack, {&Move::card, &Move::target});
    HandleMove(ProcessCode::TurnEnded, EndTurn, {});

    Handle(ProcessCode::UnWantedCard, &Duels::Swap);
    Handle(ProcessCode::Chat, &Duels::Sticker);
    Handle(ProcessCode::Withdraw, [this](Request& request) { MatchOf(request).OnSurrender(request); });
    // Passes the request along so that Resume can use it; after a reconnect there is none, and
    // OnReconnect passes null.
    Handle(ProcessCode::GetBoardState,
           [this](Request& request) { MatchOf(request).Resume(request.Sender().Id(), &request); });
    Handle(ProcessCode::DisplayResult, [this](Request& request) { ConfirmResult(request.Sender().Id()); });
}

// A nickname has no translation, so both languages get the same text.
Contestant Duels::Player(const Account& account) const {
    const Loadout loadout = world.Get<Decks>().Chosen(account);
    const std::string& nickname = account.Read<Identity>().nickname;
    return {.account = account.Id(),
            .name = {nickname, nickname},
            .side = {.hero = loadout.hero, .deck = loadout.cards},
            .heroPicture = loadout.heroPicture,
            .cardBack = loadout.cardBack};
}

// Leaves the account and the deck unset. The skill marks the contestant as a bot, which Start
// keeps out of the accounts it registers.
Contestant Duels::Bot(HeroType hero, int skill) const {
    return {.botSkill = skill, .name = world.Get<Cards>().Set().Hero(hero).name, .side = {.hero = hero}};
}

void Duels::Start(MatchSetup setup) {
    // The exchange clears the adjustment before it runs, so it applies to this one start, even if
    // the start is then refused.
    if (const auto adjust = std::exchange(adjustNext_, nullptr)) adjust(setup);
    // Collected after the adjustment, which may change the contestants, and before the setup is
    // moved into the match.
    std::vector<AccountId> people;
    for (const Contestant& contestant : setup.contestants) {
        if (!contestant.botSkill) people.push_back(contestant.account);
    }
    // Everyone is checked before a match is made, so a refusal leaves matches_ as it was.
    for (const AccountId person : people) Require(!IsPlaying(person), Error::UserIsPlaying);

    const auto match = std::make_shared<Match>(world, std::move(setup));
    // Registered before Start runs, so that MatchOf and IsPlaying already find the match during
    // it.
    for (const AccountId person : people) matches_[person].push_back(match);
    match->Start();
}

// Returns the newest match, which may be over, or null if the player has none.
Match* Duels::MatchOf(AccountId player) const {
    const auto found = matches_.find(player);
    return found == matches_.end() || found->second.empty() ? nullptr : found->second.back().get();
}

// A finished match that awaits confirmation does not keep the player from starting another.
bool Duels::IsPlaying(AccountId player) const {
    const Match* match = MatchOf(player);
    return match && !match->IsOver();
}

void Duels::OnLogin(Request& login) {
    const AccountId player = login.Sender().Id();
    // Goes first, so that a match found below is still running and is reason to refuse the login.
    ForgetFinished(player);
    if (Match* match = MatchOf(player)) {
        match->LoseTouch(player, true);
        login.Fail(Error::UserIsPlaying);
    }
}

void Duels::OnReconnect(Account& account) {
    if (Match* match = MatchOf(account.Id())) match->Resume(account.Id(), nullptr);
}

void Duels::OnDisconnect(Account& account) {
    if (Match* match = MatchOf(account.Id())) match->LoseTouch(account.Id(), false);
}

// For requests that make no sense without a match. One that is over but not confirmed still counts
// here.
Match& Duels::MatchOf(const Request& request) const {
    Match* match = MatchOf(request.Sender().Id());
    Require(match != nullptr, Error::NoSuchRequestExist);
    return *match;
}

// The payload is these fields of the move, two digits each.
void Duels::HandleMove(ProcessCode code, Move::Kind kind, std::vector<int Move::*> fields) {
    // The handler runs long after this call, so it keeps its own copy of the list of fields.
    Handle(code, [this, kind, fields = std::move(fields)](Request& request) {
        Move move{kind};
        // For a card placed with a target, 030215 means card 3, slot 2 and target 15. Fields that
        // are not listed keep the defaults of Move.
        for (std::size_t i = 0; i < fields.size(); ++i) move.*fields[i] = ReadNumber(request.payload, 2 * i, 2);
        MatchOf(request).OnMove(request, move);
    });
}

void Duels::Swap(Request& request) {
    // Two digits for each card: 010204 gives 1, 2 and 4, and an empty payload gives an empty list.
    std::vector<int> numbers;
    for (std::size_t at = 0; at < request.payload.size(); at += 2)
        numbers.push_back(ReadNumber(request.payload, at, 2));
    MatchOf(request).OnSwap(request, numbers);
}

// Only a number is passed on: the opponent's client would show any other text as it stands.
void Duels::Sticker(Request& request) {
    const int sticker = ReadNumber(request.payload);
    Require(sticker >= 0, Error::FormatError);
    request.Answer();
    // Without a match the sticker is answered and dropped, where a move would be refused.
    if (Match* match = MatchOf(request.Sender().Id())) match->OnSticker(request.Sender(), sticker);
}

void Duels::ConfirmResult(AccountId player) {
    const auto found = matches_.find(player);
    if (found == matches_.end()) return;
    auto& matches = found->second;
    // Takes away one match at most, the oldest. With a finished match and a newer running one, the
    // first goes and the second stays the current one.
    if (!matches.empty() && matches.front()->IsOver()) matches.erase(matches.begin());
    // Must come last, as it destroys the list that matches refers to.
    if (matches.empty()) matches_.erase(found);
}

// A client that logs in shows no result that it had not confirmed.
void Duels::ForgetFinished(AccountId player) {
    const auto found = matches_.find(player);
    if (found == matches_.end()) return;
    // Drops all finished matches at once, unlike a confirmation, and keeps a running one.
    std::erase_if(found->second, [](const auto& match) { return match->IsOver(); });
    if (found->second.empty()) matches_.erase(found);
}

}  // namespace standin
