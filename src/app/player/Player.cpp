/*
 * Answers for one side of the duel from two places: the profile last received, held in memory, and
 * the local settings, whose keys begin with the side's name. UpdateProfile brings in a new record
 * and passes its name and experience through the setters, which keep both the record and the
 * derived values in step. The level is worked out at that moment from ConstantVariables, so the
 * constants have to be there first. Without a profile the getters fall back to plain values such
 * as 0, an empty list or the stored name.
 */
#include "app/player/Player.h"

#include <algorithm>

#include "app/Base.h"
#include "app/content/GameStringTable.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/Stored.h"
#include "app/helpers/TransformEM.h"
#include "app/player/ConstantVariables.h"
#include "engine/platform/Folder.h"
#include "engine/platform/KeyStore.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "protocol/wire/StringUtilities.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using Record = GameClient::Profile;

const Stored<bool> hasNickname{"playerHasName"};

// Assets of 0 and below are all stored as -1, the same value the readers take for a missing
// setting.
int StoredForm(Asset asset) {
    return asset > Asset{0} ? static_cast<int>(asset) : -1;
}

// The numbers come from the server, so their sums must not overflow.
int Sum(double a, double b) {
    return support::TruncateToInt(a + b);
}

}  // namespace

// For the own side ".Username" becomes "Own.Username", so the two sides do not overwrite each
// other's settings.
std::string Player::Key(std::string_view suffix) const {
    return support::EnumName(side).append(suffix);
}

// The fallback is for a field's text; with no profile at all the result is 0, whatever the
// fallback.
int Player::Number(std::string Record::* field, int fallback) const {
    return profile ? support::ToInt((*profile).*field, fallback) : 0;
}

void Player::UpdateProfile(Record record) {
    // The record is put in place first, because SetNickName and SetTotalXp below write back into
    // it.
    profile = std::make_shared<Record>(std::move(record));
    // GetActiveSeconds counts from this moment, so it has to be set with each record.
    receiveProfileDataTime = support::DateTime::Now();
    if (!profile->NickName.empty()) SetNickName(profile->NickName);
    // Experience that is not a number leaves the level as it was.
    if (const auto xp = support::TryParse<int>(profile->Xp)) SetTotalXp(*xp);
    if (profile->TrainingLevel == "0") profile->TrainingLevel = "1";
}

int Player::GetActiveSeconds(int total) const {
    return Base::GetRemainedSecounds(receiveProfileDataTime, total);
}

int Player::TotalPlay() const {
    return Sum(Win(), Lose());
}

// Two wins and one defeat give 67. With no games played it is 0, which also avoids dividing by
// zero.
int Player::WinPercent() const {
    return TotalPlay() > 0 ? support::RoundToInt(100.0f * static_cast<float>(Win()) / static_cast<float>(TotalPlay()))
                           : 0;
}

int Player::AdvisorReward() const {
    return ConstantVariables::AdvisorAward();
}

int Player::Domination() const {
    return UIAdventureInfo::domination;
}

// Cut off rather than rounded, so that 199 of 200 is still 99. The 100.0 makes the product a
// double, which an int could overflow.
int Player::AdventureXpPercent() const {
    const int total = UIAdventureInfo::totalDominion;
    return total == 0 ? 0 : support::TruncateToInt(Domination() * 100.0 / total);
}

// The asset's number is its place in the list. A negative one turns into a huge index and so gives
// the empty string, as does one past the end.
std::string Player::GetAssetValue(Asset asset) const {
    const auto index = static_cast<size_t>(asset);
    return HasAssets() && index < profile->Assets->size() ? (*profile->Assets)[index] : "";
}

int Player::GetAssetIntValue(Asset asset) const {
    return support::ToInt(GetAssetValue(asset));
}

void Player::SetAssetValue(Asset asset, int count) {
    // The member check also bounds the resize below, so a stray number cannot make the list huge.
    if (!HasAssets() || asset == Asset::Null || !support::IsEnumMember(asset)) return;
    const auto index = static_cast<size_t>(asset);
    // With 5 entries, setting asset 8 makes 9 of them; 5 to 7 stay empty.
    if (index >= profile->Assets->size()) profile->Assets->resize(index + 1);
    (*profile->Assets)[index] = std::to_string(count);
}

int Player::CardPacks() const {
    return Sum(CardPacks_1(), CardPacks_2());
}

std::string Player::Username() const {
    return Settings::GetString(Key(".Username"));
}

void Player::SetUsername(std::string_view username) {
    Settings::SetString(Key(".Username"), username);
}

// A password that the key does not open cannot be had any more. The key file goes aside, for it is what failed, and the
// player is asked to log in (HasLostPassword).
std::string Player::Password() const {
    std::string stored = Settings::GetString(Key(".Password"));
    // A value stored without protection is handed back as it stands.
    if (!KeyStore::IsProtected(stored)) return stored;
    if (auto password = KeyStore::Unprotect(stored)) return *std::move(password);
    if (const auto setAside = KeyStore::SetAside()) {
        support::Log::Error(
            fmt::format("The stored account cannot be read: {} does not open its password, and was set "
                        "aside as {}",
                        PlatformFiles::Key, *setAside));
    } else if (const auto why = KeyStore::WhyMadeAnew()) {
        // As after a backup that was restored without the device's key.
        support::Log::Error(fmt::format(
            "The stored account cannot be read: {} {}, and the key made in its place does not open its password",
            PlatformFiles::Key, *why));
    }
    // To the caller this looks the same as no password stored; HasLostPassword tells the two
    // apart.
    return {};
}

void Player::SetPassword(std::string_view password) {
    Settings::SetString(Key(".Password"), password.empty() ? "" : KeyStore::Protect(password));
}

std::string Player::ThirthPartyId() const {
    return Settings::GetString(Key(".ThirthPartyId"));
}

void Player::SetThirthPartyId(std::string_view id) {
    Settings::SetString(Key(".ThirthPartyId"), id);
}

bool Player::LoggedinWithUserPass() const {
    return StringUtilities::UsernameAndPasswordStringsAreValid(Username(), Password());
}

// Tries the key itself and does not go through Password, which would set the key file aside and
// write to the log. This one can be asked repeatedly without those effects.
bool Player::HasLostPassword() const {
    const std::string stored = Settings::GetString(Key(".Password"));
    return !Username().empty() && KeyStore::IsProtected(stored) && !KeyStore::Unprotect(stored);
}

bool Player::LoggedinWithThirthParty() const {
    return support::Length(ThirthPartyId()) > 5;
}

// A profile name shorter than three units is passed over for the stored one, and "player" stands
// in when nothing is stored.
std::string Player::NickName() const {
    if (profile && support::Length(profile->NickName) > 2) return support::Trim(profile->NickName);
    return Settings::GetString(Key(".Name"), "player");
}

// Written to the settings and the profile alike, since NickName reads from either.
void Player::SetNickName(std::string_view nickName) {
    const std::string trimmed = support::Trim(nickName);
    Settings::SetString(Key(".Name"), trimmed);
    if (profile) profile->NickName = trimmed;
}

// One flag for both sides: its key does not carry the side's name.
bool Player::HasNickname() {
    return hasNickname.Get();
}

void Player::SetHasNickname(bool has) {
    hasNickname.Set(has);
}

// Without a list the Hunter is given, so there is a hero to show. IsHeroUnlocked is stricter and
// says no in that case, even for the Hunter.
std::vector<HeroType> Player::UnlockedHeros() const {
    return profile && profile->UnlockedHeroes ? *profile->UnlockedHeroes : std::vector{HeroType::Hunter};
}

bool Player::IsHeroUnlocked(HeroType heroType) const {
    return HasAssets() && profile->UnlockedHeroes && std::ranges::count(*profile->UnlockedHeroes, heroType) > 0;
}

HeroType Player::CurrentHero() const {
    return HeroType{Settings::GetInt(Key(".LastPlayedHero"), static_cast<int>(HeroType::Hunter))};
}

void Player::SetCurrentHero(HeroType heroType) {
    Settings::SetInt(Key(".LastPlayedHero"), static_cast<int>(heroType));
}

// For the own side the stored value only says whether the second look is wanted.
Asset Player::GetHeroFace(HeroType heroType) const {
    const int stored = Settings::GetInt(Key(".CurrHeroFace." + support::EnumName(heroType)), -1);
    // For the other side the stored number is the face itself and is given unchecked.
    if (side != CompetSide::Own) return Asset{stored};
    return HasAssets() && stored > 0 && IsHeroFaceUnlocked(heroType) ? LumoEM::GetCorrespondingAsset(heroType)
                                                                     : Asset::Null;
}

// The face is stored under the current hero, so SetCurrentHero has to come first when both change.
void Player::SetCurrentHeroFace(Asset face) {
    Settings::SetInt(Key(".CurrHeroFace." + support::EnumName(CurrentHero())), StoredForm(face));
}

bool Player::IsHeroFaceUnlocked(HeroType heroType) const {
    return IsAssetUnlocked(LumoEM::GetCorrespondingAsset(heroType));
}

// The own side gets its stored frame only while it holds at least one of it, and otherwise Null.
// For the other side the stored value is given as it is, -1 included.
Asset Player::CurrCardFrame() const {
    const Asset stored{Settings::GetInt(Key(".CurrCardFrame"), -1)};
    return side != CompetSide::Own || GetAssetIntValue(stored) > 0 ? stored : Asset::Null;
}

void Player::SetCurrCardFrame(Asset cardBack) {
    Settings::SetInt(Key(".CurrCardFrame"), StoredForm(cardBack));
}

// The leading "0" shifts the counts so that a place in the array is the hero's number: 1 for
// HunterPlayed, 2 for PriestPlayed. FindMostFavHero and FavoriteHero rely on this order.
std::array<std::string, 9> Player::HeroPlayed() const {
    if (!profile) return {};
    const Record& p = *profile;
    return {
        "0",           p.HunterPlayed, p.PriestPlayed, p.MagePlayed, p.WarriorPlayed, p.WarlockPlayed, p.PaladinPlayed,
        p.RoguePlayed, p.ShamanPlayed};
}

// Gives the place of the highest count, the first one on a tie: "0", "3", "7", "7" gives 2. The
// result is 0 when the span is empty or nothing has been played.
int Player::FindMostFavHero(std::span<const std::string> played) {
    const auto most =
        std::ranges::max_element(played, {}, [](const std::string& count) { return support::ToInt(count); });
    return most != played.end() && support::ToInt(*most) > 0 ? static_cast<int>(most - played.begin()) : 0;
}

std::string Player::FavoriteHero() const {
    const int hero = FindMostFavHero(HeroPlayed());
    // The heroes' names are strings 100001 upwards, so hero 2 is called by string 100002.
    return hero == 0 ? "-" : GameStringTable::Get(100000 + hero, true);
}

// The 100 without a profile lies beyond the real leagues, which GetLeagueStringByIndex counts from
// 0 to 17.
int Player::CurrentLeague() const {
    return profile ? ComputeLeagueIndex(profile->PeriodicLeagueNumber, profile->PeriodicSubLeagueNumber) : 100;
}

// Three steps to a league, counted from 0: league 1 step 1 gives 3 - 3 = 0, and league 6 step 3
// gives 18 - 1 = 17. GetLeagueStringByIndex undoes this, so the two have to change together.
int Player::ComputeLeagueIndex(std::string_view league, std::string_view subLeague) {
    return Sum(support::ParseInt(league) * 3.0, support::ParseInt(subLeague) - 4.0);
}

int Player::LastLeague() const {
    return Settings::GetInt(Key(".League"));
}

void Player::SetLastLeague(int index) {
    Settings::SetInt(Key(".League"), index);
}

std::string Player::GetLeagueString(std::string_view league, std::string_view subLeague, bool usePrefix) {
    // League 2 takes its name from string 100032.
    const std::string name = GameStringTable::Get(Sum(100030, support::ParseInt(league)), false);
    const std::string full = name + " " + std::string(subLeague);
    return usePrefix ? GameStringTable::Get(101822, true, full) : Base::PersianText(full);
}

std::string Player::GetLeagueStringByIndex(int index, bool usePrefix) {
    index = std::clamp(index, 0, 17);
    // Index 7 gives league 3, step 2, which ComputeLeagueIndex turns back into 9 - 2 = 7.
    return GetLeagueString(std::to_string(index / 3 + 1), std::to_string(index % 3 + 1), usePrefix);
}

std::string Player::GetPriodicLeagueString(bool usePrefix) const {
    return profile ? GetLeagueString(profile->PeriodicLeagueNumber, profile->PeriodicSubLeagueNumber, usePrefix) : "";
}

void Player::SetScore(int score) {
    if (profile) profile->PeriodicScore = std::to_string(score);
}

void Player::SetTotalXp(int xp) {
    levelXp = static_cast<float>(xp);
    // ComputeLevel takes the total in levelXp and leaves there just the part inside the level, so
    // the total survives only in the profile.
    level = ConstantVariables::ComputeLevel(levelXp, levelRange);
    if (profile) profile->Xp = std::to_string(xp);
}

int Player::LevelXp() const {
    return support::RoundToInt(levelXp);
}

int Player::LevelRange() const {
    return support::RoundToInt(levelRange);
}

// Works on an xp passed in and leaves the player's own level alone. With 50 gained in a range of
// 200 and a width of 300, the bar becomes 75 wide; with no range known it is 0.
int Player::UpdateXpBar(int xp, RectTransform& bar, float width) {
    float inLevel = static_cast<float>(xp);
    float range = 0;
    const int reached = ConstantVariables::ComputeLevel(inLevel, range);
    TransformEM::SetAnchordWidth(bar, range > 0 ? inLevel * width / range : 0);
    return reached;
}

int Player::LastLevel() const {
    return Settings::GetInt(Key(".LastLevel"), 1);
}

void Player::SetLastLevel(int lastLevel) {
    Settings::SetInt(Key(".LastLevel"), lastLevel);
}

std::vector<Preset> Player::Presets() const {
    return profile && profile->Presets ? *profile->Presets : std::vector<Preset>();
}

void Player::SetPresets(std::vector<Preset> presets) {
    if (profile) profile->Presets = std::move(presets);
}

// When nothing matches, a blank preset with the number asked for comes back; its HeroType is not
// filled in. A preset whose number cannot be read does not match.
Preset Player::GetCardPreset(HeroType heroType, int number) const {
    for (const Preset& preset : Presets()) {
        if (preset.HeroType == heroType && support::TryParse<int>(preset.PresetNumber) == number) return preset;
    }
    return {.PresetNumber = std::to_string(number)};
}

// Compares with preset 1. Both lists are sorted, so the order of the cards does not count but the
// number of copies does. The saved codes are trimmed here and the new ones are not, so the caller
// passes them trimmed.
bool Player::PresetModified(HeroType heroType, std::vector<std::string> newPreset) const {
    std::vector<std::string> saved = GetCardPreset(heroType, 1).CardsCode;
    for (std::string& code : saved) code = support::Trim(code);
    std::ranges::sort(saved);
    std::ranges::sort(newPreset);
    return saved != newPreset;
}

// Counts the entries that contain the code, so spaces around a held code do no harm.
int Player::GetNumberOfCardInPreset(std::string_view code, std::span<const std::string> codes) {
    return static_cast<int>(
        std::ranges::count_if(codes, [&](const std::string& held) { return support::Contains(held, code); }));
}

// Finds the preset with the most copies of the card and gives its hero. If the presets hold 1, 2
// and 2 copies, the second is chosen and count is 2. With no copies count is 0 and the type is
// UnknownType.
HeroType Player::IsCardInPreset(std::string_view code, int& count) const {
    HeroType holder = HeroType::UnknownType;
    count = 0;
    for (const Preset& preset : Presets()) {
        const int copies = GetNumberOfCardInPreset(support::Trim(code), preset.CardsCode);
        // Skipping equal numbers keeps the first preset on a tie, and keeps out presets with no
        // copy.
        if (copies <= count) continue;
        count = copies;
        holder = preset.HeroType;
    }
    return holder;
}

std::vector<Achievement> Player::AchievementsList() const {
    return profile ? profile->AchievementsList : std::vector<Achievement>();
}

Achievement Player::GetAchievement(int number) const {
    // The list is returned by value, so it is held here while found points into it.
    const auto all = AchievementsList();
    const auto found = std::ranges::find(all, number, &Achievement::Number);
    // An achievement that the profile does not list counts as locked, under the number asked for.
    return found != all.end() ? *found : Achievement{AchievementState::Locked, number, "0"};
}

}  // namespace Lumo::Tarvelund
