#include "standin/server/duel/Matchmaking.h"

#include <algorithm>

#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/player/Profile.h"

namespace standin {

namespace {

// Marks the account under which the bot plays one hero in ranked matches, so that its name plate leads to a profile.
struct Sparring {
    static constexpr std::string_view key = "sparring";
    bool isBot = false;
    HeroType hero = HeroType::UnknownType;
};
DESCRIBE_RECORD(Sparring, isBot, hero);

// Each hero has a bot of its own, whose name fits the portrait that the match shows for it.
Account& BotAccount(World& world, const duel::HeroSpec& hero) {
    const auto plays = [&](const Account& account) {
        const Sparring& sparring = account.Read<Sparring>();
        return sparring.isBot && sparring.hero == hero.Hero();
    };
    if (Account* known = world.accounts.FindIf(plays)) return *known;

    // The one bot of an older store, which played every hero, keeps its name for the hero that it fits.
    Account* named = FindByNickname(world.accounts, hero.sparring);
    Account& account = named && named->Read<Sparring>().isBot ? *named : world.CreateAccount();
    account.Edit<Sparring>() = {.isBot = true, .hero = hero.Hero()};
    if (!FindByNickname(world.accounts, hero.sparring)) account.Edit<Identity>().nickname = hero.sparring;
    return account;
}

// The starter deck, with some of its cards exchanged for rarer ones.
std::vector<std::string> BotDeck(const duel::CardSet& cards, HeroType hero, int exchanged, support::Random& random) {
    std::vector<std::string> rarer;
    for (const duel::CardSpec& card : cards.Cards()) {
        const bool playable = card.Hero() == hero || card.Hero() == HeroType::UnknownType;
        if (playable && card.Rarity() > 0) rarer.push_back(card.code);
    }
    std::vector<std::string> deck = cards.Hero(hero).starterDeck;
    random.Shuffle(rarer);
    random.Shuffle(deck);
    std::copy_n(rarer.begin(), std::min({std::ssize(rarer), std::ssize(deck), std::ptrdiff_t{exchanged}}),
                deck.begin());
    return deck;
}

}  // namespace

STANDIN_FEATURE(Matchmaking);

Matchmaking::Matchmaking(World& owner) : Feature(owner) {
    Handle(ProcessCode::ReadyToPlay, &Matchmaking::Apply);
}

void Matchmaking::OnLogin(Request& login) {
    Withdraw(login.Sender());
}

void Matchmaking::Apply(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 2);
    const Applicant applicant{&request.Sender(), fields[0] == "1"};
    const auto type = static_cast<GameModeType>(ReadNumber(fields[1]));
    const Duels& duels = world.Get<Duels>();

    Require(!duels.IsPlaying(applicant.account->Id()), Error::UserIsPlaying);
    Require(modes_.contains(type), Error::TicketLeagueIsNotAvailable);
    if (modes_[type].admit) modes_[type].admit(*applicant.account);
    request.Answer();

    Withdraw(*applicant.account);
    if (const auto other = waiting_.extract(type); other && !duels.IsPlaying(other.mapped().applicant.account->Id())) {
        return Start(type, {other.mapped().applicant, applicant});
    }
    waiting_[type] = {applicant, world.clock.After(waitForOpponent, [this, type, applicant, &duels] {
                          waiting_.erase(type);
                          if (!duels.IsPlaying(applicant.account->Id())) Start(type, {applicant});
                      })};
}

void Matchmaking::Withdraw(const Account& account) {
    std::erase_if(waiting_, [&](const auto& entry) { return entry.second.applicant.account == &account; });
}

void Matchmaking::Start(GameModeType type, const std::vector<Applicant>& people) {
    Duels& duels = world.Get<Duels>();
    const Mode& mode = modes_.at(type);
    for (const Applicant& person : people) mode.onStart(*person.account, person.scoreShield);

    const Account& first = *people.front().account;
    const Account& last = *people.back().account;
    duels.Start({.mode = type,
                 .contestants = {duels.Player(first), people.size() > 1 ? duels.Player(last) : SparringPartner(first)},
                 .onFinished = [&mode](Outcome& outcome) { std::ranges::for_each(outcome.players, mode.pay); }});
}

// The bot's play and its cards grow better with the player's level.
Contestant Matchmaking::SparringPartner(const Account& player) {
    const duel::CardSet& cards = world.Get<Cards>().Set();
    const int level = player.Read<Career>().Level();
    const duel::HeroSpec& spec = world.random.Pick(cards.Heroes());
    const HeroType hero = spec.Hero();

    Contestant bot = world.Get<Duels>().Player(BotAccount(world, spec));
    bot.botSkill = std::min(40 + 10 * level, duel::fullSkill);
    bot.side = {.hero = hero, .deck = BotDeck(cards, hero, 2 * level, world.random)};
    return bot;
}

}  // namespace standin
