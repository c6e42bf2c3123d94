/*
 * Runs bots that behave as friends through ordinary accounts. The constructor reads the characters
 * from YAML, Settle creates the accounts they lack, and an account is tied to its character by the
 * name in its Companionship record. The On... methods are told of friend requests, friendships,
 * chat lines and challenges; apart from the greeting in OnBefriended, they react through Later,
 * after timeToThink, and check again that the reaction still fits.
 */
#include "standin/server/friends/Companions.h"

#include <algorithm>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/friends/FriendChat.h"
#include "standin/server/friends/FriendlyDuels.h"
#include "standin/server/friends/Friends.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace standin {
namespace {

struct Companionship {
    static constexpr std::string_view key = "companionship";
    static constexpr bool lasting = true;

    std::string character;  // Of a companion's own account.
    bool welcomed = false;  // Of a player's.
};
DESCRIBE_RECORD(Companionship, character, welcomed);

// One character in the range is enough, so a line that mixes scripts counts as Persian.
bool IsPersian(std::string_view text) {
    return std::ranges::any_of(support::ToUtf32(text), [](char32_t code) { return code >= 0x600 && code <= 0x6FF; });
}

}  // namespace

STANDIN_FEATURE(Companions);

Companions::Companions(World& owner) : Feature(owner) {
    ReadEntries(world.options.content / "companions.yaml", [&](const YAML::Node& entry) {
        characters_.push_back({.name = entry["name"].as<std::string>(),
                               .country = entry["country"].as<std::string>(),
                               .hero = ReadEnum(entry["hero"], HeroType::Hunter),
                               .skill = ReadInt(entry["skill"]),
                               .level = ReadInt(entry["level"], 1),
                               .league = ReadInt(entry["league"], 6),
                               .wins = ReadInt(entry["wins"]),
                               .losses = ReadInt(entry["losses"]),
                               .greeting = ReadText(entry["greeting"])});
        // The answers go into the entry just appended, so this has to follow the push_back.
        for (const YAML::Node& answer : entry["answers"]) characters_.back().answers.push_back(ReadText(answer));
    });
}

// The account stores only the name, so renaming an entry in the YAML cuts its tie to the old
// account, and Settle then creates another. Names must be unique, as the search stops at the first
// match.
const Companions::Character* Companions::CharacterOf(const Account& account) const {
    const auto found = std::ranges::find(characters_, account.Read<Companionship>().character, &Character::name);
    return found == characters_.end() ? nullptr : &*found;
}

// Comparing addresses works because CharacterOf returns pointers into characters_, which is filled
// only in the constructor.
Account* Companions::AccountOf(const Character& character) const {
    return world.accounts.FindIf([&](const Account& account) { return CharacterOf(account) == &character; });
}

void Companions::Settle() {
    for (const Character& character : characters_) {
        if (AccountOf(character)) continue;
        Account& account = world.CreateAccount();
        account.Edit<Companionship>().character = character.name;
        // A nickname that is already in use stays with its holder; the companion is recognised by
        // its Companionship record all the same.
        if (!FindByNickname(world.accounts, character.name)) account.Edit<Identity>().nickname = character.name;
        account.Edit<Identity>().country = character.country;
        account.Edit<Circle>().chosen = character.skill > 0 ? Presence::Ready : Presence::Online;
        Career& career = account.Edit<Career>();
        career.xp = XpOfLevel(character.level);
        career.league = character.league;
        // The losses are counted first and the wins last: with 2 wins and 3 losses, duels 0 to 2
        // are lost and duels 3 and 4 are won.
        for (int duel = 0; duel < character.wins + character.losses; ++duel)
            career.CountDuel(character.hero, duel >= character.losses);
    }
}

// The account must be a companion's, for the character is dereferenced unchecked; ask IsOne first.
Contestant Companions::AsContestant(const Account& companion) const {
    const Character& character = *CharacterOf(companion);
    Contestant bot = world.Get<Duels>().Player(companion);
    bot.botSkill = character.skill;
    bot.side = {.hero = character.hero};
    return bot;
}

void Companions::Welcome(Account& player) {
    // The exchange sets the flag and gives its former value, so the rest runs once per player.
    // Without characters it is not reached, and the player can still be welcomed once there are
    // some.
    if (characters_.empty() || std::exchange(player.Edit<Companionship>().welcomed, true)) return;
    Settle();
    Account& host = *AccountOf(characters_.front());
    // Any existing relation, even an unanswered request, makes another request needless.
    if (player.Read<Circle>().With(host.Id()) != FriendRequest::Null) return;
    world.Get<Friends>().Ask(host, player);
    world.Get<Friends>().PushList(player);
}

void Companions::OnAsked(Account& account, Account& player) {
    if (!IsOne(account)) return;
    Later([this, &account, &player] {
        // The request may have been withdrawn or settled during the delay. The references are held
        // until then, so both accounts must stay where they are in memory.
        if (account.Read<Circle>().With(player.Id()) != FriendRequest::Requested) return;
        Friends::Befriend(account, player);
        world.Get<Friends>().PushList(player);
        OnBefriended(account, player);
    });
}

// The greeting follows the language of the player's profile, unlike the answers in OnLine, which
// follow the text.
void Companions::OnBefriended(Account& account, Account& player) {
    const Character* character = CharacterOf(account);
    if (!character) return;
    const bool isPersian = player.Read<Identity>().language == Language::Persian;
    world.Get<FriendChat>().Post(account, player, isPersian ? character->greeting.fa : character->greeting.en);
}

// The answer is in the language of the line.
void Companions::OnLine(Account& account, Account& player, const std::string& text) {
    const Character* character = CharacterOf(account);
    if (!character || character->answers.empty()) return;
    const Bilingual answer = world.random.Pick(character->answers);
    // The answer is picked now but posted only if the two are still friends when the timer fires.
    Later([this, &account, &player, line = IsPersian(text) ? answer.fa : answer.en] {
        if (account.Read<Circle>().With(player.Id()) == FriendRequest::Accepted)
            world.Get<FriendChat>().Post(account, player, line);
    });
}

void Companions::OnChallenged(const Account& account, int challenge) {
    const Character* character = CharacterOf(account);
    if (!character) return;
    Later([&duels = world.Get<FriendlyDuels>(), challenge, accepts = character->skill > 0] {
        // In the meantime the challenge may have expired, been replaced, or lost a player to
        // another duel, and Accept and Reject both need one that stands.
        if (duels.Stands(challenge)) accepts ? duels.Accept(challenge) : duels.Reject(challenge);
    });
}

// Timers that have fired are swept out on the next call, which keeps the list from growing with
// every answer.
void Companions::Later(std::function<void()> act) {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.Pending(); });
    timers_.push_back(world.clock.After(timeToThink, std::move(act)));
}

}  // namespace standin
