/*
 * Puts a ProfileSummary on the profile card, which the popup and the player's own settings page
 * both use. UpdateData runs four independent steps: identity, league, honours and record. It can
 * be called again with newer data, and texts, pictures and charts are then overwritten. The league
 * pictures are the exception, since the first call destroys those that do not fit.
 */
#include "social/profile/UIProfile.h"

#include "app/content/CountryManager.h"
#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/LumoEM.h"
#include "app/widgets/UIProgressBar.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/payloads/ProfileRecords.h"
#include "social/profile/UIRadarChart.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int levelText = 102061;
constexpr int totalPlayText = 102069;
constexpr int winPercentText = 102070;
constexpr int winsText = 102071;
constexpr int lossesText = 102072;

}  // namespace

DESCRIBE_COMPONENT(UIProfile, Base) {
    FIELDS(countryFlag, playerImage, playerName, playerLevel, playerXp, status);
    FIELDS(LeagueImages, subleagueNumber, powerOfArmy, periodicRank, globalRank);
    FIELDS(tournamnetAwards, league1stAwards, league2stAwards, league3stAwards);
    FIELDS(totalPlay, winPercent, numOfWins, numOfLoss, chartHerosWins, chartHerosGames);
}

void UIProfile::UpdateData(const ProfileSummary& summary) {
    ShowIdentity(summary);
    ShowLeague(summary);
    ShowHonours(summary);
    ShowRecord(summary);
}

void UIProfile::ShowIdentity(const ProfileSummary& summary) {
    // The portrait is not chosen by the player: it is the hero that the summary shows as most
    // played.
    const auto favourite = static_cast<HeroType>(LumoEM::MostPlayedHero(summary));
    countryFlag->sprite = CountryManager::GetCountyFlagByCode(summary.LastCountry);
    playerImage->sprite = HeroManager::GetHeroImage(favourite, Asset::Null);
    playerName->SetText(PlayerName(summary.NickName));
    // The bar does two jobs: it is set to the experience points, and what its UpdateData returns
    // is the level put into the text.
    playerLevel->SetText(GameStringTable::Get(levelText, true, playerXp->UpdateData(support::ToFloat(summary.Xp))));
    GeneralEM::SetTypedText(*status, summary.Status);
}

void UIProfile::ShowLeague(const ProfileSummary& summary) {
    // Set before the early return below, so that the number still follows the data when the
    // picture has been picked already.
    subleagueNumber->SetText(PersianText(summary.SubLeagueID));
    // A single picture is the one that an earlier call has picked.
    if (LeagueImages->ChildCount() == 1) return;
    // Leagues count from 1 and children from 0, so league 3 keeps Child(2). The loop relies on the
    // children holding their places and their count until it ends.
    for (int league = 1; league <= LeagueImages->ChildCount(); ++league) {
        if (league != summary.LeagueID) Destroy(LeagueImages->Child(league - 1));
    }
}

void UIProfile::ShowHonours(const ProfileSummary& summary) {
    // The army's power can have a fraction and is rounded for display; the other values here go to
    // their labels as they come.
    powerOfArmy->SetText(PersianText(support::RoundToInt(summary.PowerOfArmy)));
    tournamnetAwards->SetText(PersianText(summary.WinnerTournamentCount));
    league1stAwards->SetText(PersianText(summary.NumOf1st));
    league2stAwards->SetText(PersianText(summary.NumOf2nd));
    league3stAwards->SetText(PersianText(summary.NumOf3rd));
    periodicRank->SetText(PersianText(summary.Rank));
    globalRank->SetText(PersianText(summary.GlobalRank));
}

void UIProfile::ShowRecord(const ProfileSummary& summary) {
    chartHerosWins->UpdateData(LumoEM::GetWinsChart(summary));
    chartHerosGames->UpdateData(LumoEM::GetGamesChart(summary));

    // Held in 64 bits, so that multiplying the wins by 100 below has room even for large counts.
    const std::int64_t wins = support::ToInt(summary.Win);
    const std::int64_t losses = support::ToInt(summary.Lose);
    // The total is made of wins and losses alone, so a game that ended in neither would not be
    // counted.
    const std::int64_t total = wins + losses;
    totalPlay->SetText(GameStringTable::Get(totalPlayText, true, total));
    // Whole-number division drops the fraction: 2 wins and 1 loss give 200 / 3, shown as 66. A
    // player without games gets 0, which also avoids dividing by zero.
    winPercent->SetText(GameStringTable::Get(winPercentText, true, total > 0 ? wins * 100 / total : 0));
    numOfWins->SetText(GameStringTable::Get(winsText, true, wins));
    numOfLoss->SetText(GameStringTable::Get(lossesText, true, losses));
}

}  // namespace Lumo::Tarvelund
