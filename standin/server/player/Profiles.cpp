/*
 * Gives a new account its name, heroes and goods, and then answers requests to see a profile,
 * change parts of it, name an advisor or report a player. The state lives in the records of each
 * account, read with Read and changed with Edit, and other players are found by nickname. Both
 * kinds of profile are told as "#"-separated values known by position alone, so adding or moving
 * one shifts those that follow. Handlers check a request before they write, except that naming an
 * advisor is settled before the name is looked up.
 */
#include <algorithm>
#include <array>
#include <set>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/features/Leagues.h"
#include "standin/server/player/Achievements.h"
#include "standin/server/player/Constants.h"
#include "standin/server/player/Decks.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int shortestNickname = 3;
constexpr int longestNickname = 20;
constexpr int longestStatus = 100;

constexpr Goods startingGoods[] = {
    {Asset::Stone_0, 300}, {Asset::Elixir_1, 200},      {Asset::NormalCardPack_2, 2}, {Asset::SpecialCardPack_29, 1},
    {Asset::Booster_7, 3}, {Asset::FriendlyChip_30, 5}, {Asset::Ticket_35, 3},
};

// Each entry is "kind#account id", and the set is what makes a second report of the same kind
// against the same account detectable.
struct Reports {
    static constexpr std::string_view key = "reports";

    std::set<std::string> made;
};
DESCRIBE_RECORD(Reports, made);

// Rounds down, so 1 of 3 is 33. A whole of 0, as for a hero never played, gives 0 instead of a
// division by zero.
int Percent(int part, int whole) {
    return whole > 0 ? 100 * part / whole : 0;
}

// For each hero: its number, the share of its duels that were won, and its share of all the
// player's duels. Hero 1 with 6 wins in 10 plays, out of 40 duels, gives "1@60@25". Index 0 is
// skipped, as it is no playable hero.
std::string HeroPoints(const Career& career) {
    std::vector<std::string> points;
    for (std::size_t hero = 1; hero < career.heroPlays.size(); ++hero) {
        points.push_back(Fields("@", hero, Percent(career.heroWins.at(hero), career.heroPlays[hero]),
                                Percent(career.heroPlays[hero], career.wins + career.losses)));
    }
    return List("^", points);
}

// The player's own profile, what others see of it, and the parts of it that the player may change.
class Profiles : public Feature {
public:
    explicit Profiles(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetProfile, &Profiles::TellOwn);
        Handle(ProcessCode::GetProfileSummary, &Profiles::TellSummary);
        Handle(ProcessCode::SetNickName, &Profiles::Rename);
        Handle(ProcessCode::SetStatus, &Profiles::SetStatus);
        Handle(ProcessCode::SetLanguage, &Profiles::SetLanguage);
        Handle(ProcessCode::ReportAdvisorNickname, &Profiles::NameAdvisor);
        Handle(ProcessCode::ReportBadName, &Profiles::Report);
        Handle(ProcessCode::SetPushNotificationToken, [](Request&) {});  // The stand-in sends no notifications.
    }

    // Numbers go up by 1000 until a name is free: account 7 becomes "Player1007", or "Player2007"
    // if that is taken. An account that already has a nickname keeps it, as the loop then never
    // runs.
    void OnAccountCreated(Account& account) override {
        // The client asks for a better name as long as this one holds "Player".
        for (int number = 1000 + account.Id(); account.Read<Identity>().nickname.empty(); number += 1000) {
            const std::string name = "Player" + FieldText(number);
            if (!FindByNickname(world.accounts, name)) account.Edit<Identity>().nickname = name;
        }
        // Decks refuses to choose a hero that is not in this list. Hunter is also the hero that a
        // new DeckBox starts with.
        account.Edit<Career>().heroes = {HeroType::Hunter, HeroType::Priest, HeroType::Mage, HeroType::Warrior};
        // Give adds to what is there, so running this twice on the same inventory would double the
        // goods.
        for (const Goods& goods : startingGoods) account.Edit<Inventory>().Give(goods.asset, goods.count);
    }

private:
    void TellOwn(Request& request) {
        using enum HeroType;
        const Account& account = request.Sender();
        const Identity& identity = account.Read<Identity>();
        const Career& career = account.Read<Career>();
        // The answer splits experience into progress and step: 300 is level 3, with 50 gained of
        // the 200 that lead to level 4. At level 40 the formula still supplies a next step, of
        // 2050, though the level rises no further.
        const int level = career.Level();
        // Looks plays up by hero, so their order in the answer is set by the array below and not
        // by the numbering of HeroType.
        const auto played = [&](HeroType hero) { return career.heroPlays.at(static_cast<std::size_t>(hero)); };

        request.Answer(Fields(
            "#", identity.nickname, career.wins, career.losses, career.xp, level, career.xp - XpOfLevel(level),
            XpOfLevel(level + 1) - XpOfLevel(level),
            List("#", std::array{Shaman, Rogue, Paladin, Warlock, Hunter, Priest, Mage, Warrior}, played),
            career.tournamentsWon, List("$", account.Read<Inventory>().assets), scoreShieldPrice, career.score,
            career.league, career.subLeague, world.Get<Achievements>().Listing(account),
            List("", career.heroes, [](HeroType hero) { return Digits(hero, 2); }), world.Get<Decks>().Listing(account),
            /*notification id*/ "", career.trainingLevel, identity.language, std::ranges::count(career.lastResults, 1),
            identity.status, identity.country, /*daily reward interval*/ 0, "TV" + Digits(account.Id(), 6)));
    }

    void TellSummary(Request& request) {
        const Account* account = FindByNickname(world.accounts, request.payload);
        Require(account != nullptr, Error::NoSuchNicknameExists);
        const Identity& identity = account->Read<Identity>();
        const Career& career = account->Read<Career>();

        const int rankInLeague = PeriodicLeagueRank(world, *account);
        // Counts those with strictly more experience, so equals share a rank: 500, 300, 300 and
        // 100 rank 1, 2, 2 and 4.
        const int globalRank = 1 + CountCareers([&](const Career& other) { return other.xp > career.xp; });
        // Every copy counts, so two of one card and one of another make 3.
        int armyPower = 0;
        for (const auto& [card, copies] : account->Read<Inventory>().cards) armyPower += copies;

        request.Answer(Fields("#", career.wins, career.losses, career.xp, career.tournamentsWon,
                              world.Get<Achievements>().Reached(*account), career.score, identity.nickname,
                              rankInLeague, identity.status, identity.country, HeroPoints(career), armyPower,
                              globalRank, career.league, career.subLeague, List("#", career.leaguePlaces)));
    }

    int CountCareers(const std::function<bool(const Career&)>& matches) {
        // Read serves as the projection, so `matches` is handed the Career of each account. This
        // walks through all accounts at every call.
        return static_cast<int>(std::ranges::count_if(world.accounts.All(), matches, &Account::Read<Career>));
    }

    void Rename(Request& request) {
        // The checks and the stored name both use the trimmed text, so outer spaces do not count
        // towards the length.
        const std::string name = support::Trim(request.payload);
        // "_" would be shown as a line break, and a "-" at either end would join the "--" of a bilingual field.
        Require(IsPlainText("-" + name + "-") && name.find_first_of("_\n") == name.npos, Error::ImproperCharacter);
        Require(support::Length(name) >= shortestNickname && support::Length(name) <= longestNickname,
                Error::NicknameIsNotValid);
        const Account* holder = FindByNickname(world.accounts, name);
        // The search ignores letter case, so a player may change the case of their own name, but
        // nobody else can take a variant of it.
        Require(!holder || holder == request.account, Error::NickNameExist);
        request.Sender().Edit<Identity>().nickname = name;
    }

    void SetStatus(Request& request) {
        Require(IsPlainText(request.payload), Error::ImproperCharacter);
        // No shortest length is asked for, and unlike a nickname the status is stored untrimmed.
        Require(support::Length(request.payload) <= longestStatus, Error::NotSuccessfull);
        request.Sender().Edit<Identity>().status = request.payload;
    }

    // The client says 1 for Persian, and for English 0 or 2.
    void SetLanguage(Request& request) {
        request.Sender().Edit<Identity>().language =
            ReadNumber(request.payload) == 1 ? Language::Persian : Language::English;
    }

    // Both players get the reward. A name that is refused settles the question, or the box would come back at every
    // login until it is closed unanswered. An empty name, though, is no answer at all: it is refused and leaves the
    // offer open, so that the reward is not lost to a name that was never written.
    void NameAdvisor(Request& request) {
        Account& account = request.Sender();
        // Limits each account to one advisor, while an advisor can be rewarded for many accounts.
        Require(!account.Read<Identity>().advisorSettled, Error::InvitationRewardIsUsed);
        const std::string name = support::Trim(request.payload);
        Require(!name.empty(), Error::NicknameIsNotValid);
        // Has to stay ahead of the lookup, since the refusals below must leave the question
        // settled.
        account.Edit<Identity>().advisorSettled = true;
        Account* advisor = FindByNickname(world.accounts, name);
        Require(advisor != nullptr, Error::NoSuchNicknameExists);
        // Without this, players could name themselves and collect both rewards.
        Require(advisor != &account, Error::InvitationRewardIsDenied);
        advisor->Edit<Inventory>().Give(Asset::Stone_0, constants::invitationStones);
        account.Edit<Inventory>().Give(Asset::Stone_0, constants::invitationStones);
        // Tells the new total and not the amount gained: 350 for a player who had 300.
        request.Answer(FieldText(account.Read<Inventory>().Count(Asset::Stone_0)));
    }

    // "kind#nickname#text". Nobody moderates here; a player can report each thing once.
    void Report(Request& request) {
        const std::vector<std::string> fields = ReadFields(request.payload, '#', 3);
        const Account* reported = FindByNickname(world.accounts, fields[1]);
        Require(reported != nullptr, Error::NoSuchNicknameExists);
        // The account's id is used because a nickname can change, and a new name must not allow a
        // second report. The text is not kept.
        const std::string report = Fields("#", ReadNumber(fields[0]), reported->Id());
        // The insertion is itself the test: `second` is false if the entry was there already.
        Require(request.Sender().Edit<Reports>().made.insert(report).second, Error::AlreadyReported);
    }
};

}  // namespace

STANDIN_FEATURE(Profiles);

}  // namespace standin
