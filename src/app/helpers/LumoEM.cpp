/*
 * Sorts assets by number range, answers questions about adventures, merges adventure records,
 * reprices store packages and turns a profile's percentages into charts. The functions keep no
 * state between calls: they read the record passed in, and only UpdateData and UpdateStorePrice
 * change one. In UpdateData the target is the fuller record, and negative numbers, absent lists
 * and empty texts in the source leave it as it was.
 */
#include "app/helpers/LumoEM.h"

#include <algorithm>

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "protocol/payloads/AdventureRecords.h"
#include "protocol/payloads/MarketRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "support/Format.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::LumoEM {
namespace {

bool IsIn(Asset asset, int first, int last) {
    return GeneralEM::Between(static_cast<int>(asset), first, last);
}

template <class T, class Test>
bool AnyOf(const std::optional<std::vector<T>>& values, Test test) {
    return values && std::ranges::any_of(*values, test);
}

// An asset's value is its index in the list of amounts. The bounds check lets a shorter list count
// as having none of the later kinds. Kinds outside these four do not make a reward here.
bool GivesAssets(const Adventure& adventure) {
    constexpr std::array shown{Asset::Booster_7, Asset::NormalCardPack_2, Asset::Elixir_1, Asset::Stone_0};
    return adventure.Asset && std::ranges::any_of(shown, [&](Asset asset) {
               const auto index = static_cast<size_t>(asset);
               return index < adventure.Asset->size() && (*adventure.Asset)[index] > 0;
           });
}

// A hero number outside the chart is skipped, and a hero with no record stays at 0. Hero 3 at 45
// percent becomes 0.45 at index 2.
std::array<float, 9> Chart(const ProfileSummary& summary, int CommanderPoint::* percent) {
    std::array<float, 9> chart{};
    for (const CommanderPoint& point : summary.CommanderPoints) {
        if (GeneralEM::Between(point.HeroId, 1, 9))
            chart[point.HeroId - 1] = static_cast<float>(point.*percent) * 0.01f;
    }
    return chart;
}

}  // namespace

bool IsStickerPack(Asset asset) {
    return IsIn(asset, 3, 6) || IsIn(asset, 26, 28) || IsIn(asset, 31, 33);
}

bool IsCardBack(Asset asset) {
    return IsIn(asset, 8, 17) || IsIn(asset, 40, 49);
}

bool IsHeroPic(Asset asset) {
    return IsIn(asset, 18, 25);
}

// A table, since the numbers do not simply follow the heroes': hero 2 gives 20 and hero 3 gives
// 19. A negative type turns into a huge index and so gives Null too.
Asset GetCorrespondingAsset(HeroType heroType) {
    constexpr std::array byHero{-1, 18, 20, 19, 21, 22, 23, 24, 25};
    const auto index = static_cast<size_t>(heroType);
    return index < byHero.size() ? Asset{byHero[index]} : Asset::Null;
}

bool HasText(const BilingualText& text) {
    return HasItem(text) && !GameStringTable::Get(text, true).empty();
}

bool IsOpen(const Adventure& adventure) {
    return adventure.State == AdventureState::Open;
}

bool IsReadyToGo(const Adventure& adventure) {
    return IsOpen(adventure) || adventure.State == AdventureState::Passed;
}

// Any one of these is enough. Amounts of 0 or less do not count, nor do card codes under three
// characters.
bool HasReward(const Adventure& adventure) {
    return GivesAssets(adventure) ||
           AnyOf(adventure.SpecificCardReward, [](const std::string& code) { return support::Length(code) >= 3; }) ||
           AnyOf(adventure.GiveRandomCard, [](int count) { return count > 0; }) || adventure.XPReward > 0 ||
           !GameStringTable::Get(adventure.RewardDescription, false).empty() || adventure.HidenReward;
}

Adventure& UpdateData(Adventure& target, const Adventure& source) {
    using A = Adventure;
    // 0 is a real value here: a source XPReward of 0 replaces 50, while -1 leaves the 50.
    for (const auto number :
         {&A::AdventureXPReward, &A::AILevel, &A::ID, &A::Location, &A::OppHeroHealth, &A::OppHeroID, &A::OwnHeroHealth,
          &A::ParentID, &A::PictureName, &A::PictureNameOurCommander, &A::RequiredAdventureXP, &A::RequiredXP,
          &A::StoryID, &A::UnlocksHero, &A::XPReward, &A::AdventureStoryIDBeforeBattle, &A::AdventureStoryIDAfterBattle,
          &A::AdventureStoryIDWhenArrived}) {
        if (source.*number >= 0) target.*number = source.*number;
    }
    if (source.Color >= 0) target.Color = std::min(source.Color, 999);
    if (source.State != AdventureState::Unknown) target.State = source.State;

    // Tests whether a list is there, not whether it holds anything, so a list that is present but
    // empty clears the target's.
    const auto takeIfPresent = [&](auto... lists) {
        ((target.*lists = source.*lists ? source.*lists : target.*lists), ...);
    };
    takeIfPresent(&A::Asset, &A::RepeatAsset, &A::GiveRandomCard, &A::OwnCardList, &A::SpecificCardReward,
                  &A::OppCardList, &A::OwnHeros);
    for (const auto text : {&A::OppHeroName, &A::Title, &A::RewardDescription}) {
        if (HasItem(source.*text)) target.*text = source.*text;
    }
    if (!source.Stories.empty()) target.Stories = source.Stories;
    // Copied whatever it is, so false in the source clears it in the target.
    target.HidenReward = source.HidenReward;
    return target;
}

void UpdateStorePrice(MarketPackageItem& item, std::string_view storePrice) {
    if (!item.IsDiscounted()) {
        item.MainPrice = storePrice;
        return;
    }
    // The ratio must come from the old pair of prices, so both are kept before they are
    // overwritten. Old prices of 15 and 10 with a store price of $4.2 give 1.5 * 4.2 = 6.3, then
    // 6.8 with the half added, which rounds to $7.
    const std::string oldMain = item.MainPrice;
    const std::string oldDiscounted = std::exchange(item.DiscountedPrice, std::string(storePrice));
    const float divisor = support::ToFloat(oldDiscounted);
    const float ratio = divisor == 0 ? 1 : support::ToFloat(oldMain) / divisor;
    const int firstDigit = std::max(GeneralEM::FindDigit(storePrice), 0);
    const float number = support::ToFloat(support::Substring(storePrice, firstDigit));
    item.MainPrice =
        support::Substring(storePrice, 0, firstDigit) + std::to_string(support::RoundToInt(ratio * number + 0.5f));
    support::Log::Info(support::Format("Market item updated: StorePrice: {0} - Price: {1} > {2} - Discount: {3} > {4}",
                                       storePrice, oldMain, item.MainPrice, oldDiscounted, item.DiscountedPrice));
}

int MostPlayedHero(const ProfileSummary& summary) {
    // Among equal shares the first wins. An empty list gives the end, which must be ruled out
    // before the share is read.
    const auto most = std::ranges::max_element(summary.CommanderPoints, {}, &CommanderPoint::GamePercent);
    return most != summary.CommanderPoints.end() && most->GamePercent > 0 ? most->HeroId : 0;
}

std::array<float, 9> GetWinsChart(const ProfileSummary& summary) {
    return Chart(summary, &CommanderPoint::WinPercent);
}

std::array<float, 9> GetGamesChart(const ProfileSummary& summary) {
    return Chart(summary, &CommanderPoint::GamePercent);
}

}  // namespace Lumo::Tarvelund::LumoEM
