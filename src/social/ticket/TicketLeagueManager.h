#pragma once

#include <span>

#include "app/Base.h"
#include "protocol/payloads/TicketLeagueRecords.h"

namespace Lumo::Tarvelund {

using TicketLeagueRows = std::vector<TicketLeagueLeaderboardItemModel>;

// Keeps the client's snapshot of the ticket league: it stores it, asks for a new one when it expires, and moves the
// league on when its time is up. All time left is read from persistent timers, so it runs on while the game is closed.
class TicketLeagueManager : public Base {
public:
    using TicketLeagueState = GameClient::TicketLeagueState;
    // The final ranks whose prize is handed out outside the game.
    enum class NoneInGameAssetRewards { Rank1 = 1, Rank2 = 2, Rank3 = 3, Special1 = 40, Special2 = 60 };

    struct CacheHelper;
    struct Helper;

    static constexpr std::string_view LogName = "[TicketLeagueManager]";

    // Made on first use, and kept for the whole run.
    static Ref<TicketLeagueManager> Instance();

    // Each reply replaces all that these three give, so copy what is needed beyond the frame.
    static const TicketLeagueCacheModel& CacheModel();
    // Null without a snapshot.
    static TicketLeagueMetaModel* DataModel();
    // An empty one that is not active, without a snapshot.
    static TicketLeagueModel& CurrentLeague();

    // After a login: takes the stored snapshot, or asks for one if that has expired.
    static void Initialize();
    // The callback is told whether it worked. A failure leaves a league that is not active.
    static void RequestTicketLeagueData(std::function<void(bool)> callback = {});
    static void ResetExpirationTimer();

    void SetupInstance() { timeElapsed = 0; }

private:
    void OnFrame() override;
    void OnPause(bool paused) override;
    static void ChangeState(TicketLeagueState targetState);

    float timeElapsed = 0;
};
DESCRIBE_ENUM(TicketLeagueManager::NoneInGameAssetRewards, Rank1, Rank2, Rank3, Special1, Special2);

// The snapshot's lifetime and its stored form.
struct TicketLeagueManager::CacheHelper {
    static constexpr std::string_view SettingsStoreKey = "TicketLeague.Cache";
    static constexpr int ExpirationTimerId = 1000;
    // The least time from one request to the next that a timer causes.
    static constexpr float ExpirationRemainingSecondsOffset = 10;

    static void CheckExpiration();
    // A text that does not parse counts as none.
    static std::optional<TicketLeagueCacheModel> Load();
    static void Save(const std::optional<TicketLeagueCacheModel>& data);

    static void SetExpirationTimer();
    static void SetExpirationTimerWithOffset();
    static void ResetTimer();
    static int GetRemainSeconds(float duration);
    static bool CalculateIsExpired(float duration);
    static bool IsExpired() { return CalculateIsExpired(CacheModel().ExpirationDuration); }
    static int ExpirationRemainingSeconds() { return GetRemainSeconds(CacheModel().ExpirationDuration); }
};

// The league's rules, for the rest of the game. What changes the player's row does nothing without one.
struct TicketLeagueManager::Helper {
    static constexpr int PreStartTimerId = 1010;
    static constexpr int StartedTimerId = 1020;
    static constexpr std::string_view TicketLeagueSettingsStorePrimaryKey = "TicketLeague";

    // Negative once past.
    static int PreStartRemainingSeconds();
    static int StartedRemainingSeconds();
    // From 1; 0 unless the league is running.
    static int DayNumberFromStartLeague();
    static void SetPreStartTimer();
    static void SetStartedTimer();

    // The player's row in the current league, or null.
    static TicketLeagueLeaderboardItemModel* OwnRow();
    static const TicketLeagueLeaderboardItemModel* GetPlayer(const TicketLeagueRows& items, std::string_view nickname);
    // The player must have more tickets than that.
    static bool CanGoToBattle(int minAllowedTicketCount);
    static bool RewardIsInGameAsset();
    // At once from the snapshot, or from the server when the race is close. Never called if that request fails.
    static void GetLeaderboardItems(std::function<void(const TicketLeagueRows&)> callback);

    // These keep the snapshot in step until the next one comes.
    static void UpdateWinLoseAndRank(bool isWinner);
    static void UpdateTicketPurchasedCount(int count);
    static void UpdatePurchasedTicketCountByRewardCode(int count);
    // Raises the league's largest chance to the player's.
    static void UpdateMaximumChance();
    static void OnCurrentPlayerNickNameChanged(std::string_view oldNickName, std::string_view newNickName);

    static std::string TicketLeagueStartSettingsStoreKey();
    // For the main menu: announces a league that has started, or the prize of one that is over.
    static void ShowPopupIfNeeded();
    static void SendErrorMessage(std::string_view message);
};

}  // namespace Lumo::Tarvelund
