#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/server/Clock.h"
#include "standin/server/Feature.h"
#include "standin/server/player/Inventory.h"

namespace standin {

class Payout;

// What a player did in each season of the ticket league that they took part in.
struct TicketSeasons {
    static constexpr std::string_view key = "ticketLeague";

    struct Entry {
        int wins = 0;
        int losses = 0;
        int bought = 0;  // Tickets.
        bool claimed = false;
    };

    std::map<int, Entry> byNumber;  // The first season is 1.
};
DESCRIBE_RECORD(TicketSeasons::Entry, wins, losses, bought, claimed);
DESCRIBE_RECORD(TicketSeasons, byNumber);

// The ticket league: season after season, each announced, played for fifteen days, shown as finished and then put
// away for a moment. Rivals fill its table and play on as time passes; the player always has a row.
class TicketLeague : public Feature {
public:
    static constexpr Duration announcement = std::chrono::hours(6);
    static constexpr Duration playingTime = std::chrono::days(15);
    static constexpr Duration aftermath = std::chrono::hours(17);
    static constexpr Duration pause = std::chrono::hours(1);
    static constexpr int freeTickets = 8;

    explicit TicketLeague(World& owner);

    // Until this is called, no league is active.
    void Open(Time firstAnnouncement) { opened_ = firstAnnouncement; }
    // For whoever sells or gives away tickets.
    void CountBought(Account& account, const std::vector<Goods>& goods);

    void OnLogin(Request& login) override { Enrol(login.Sender()); }

private:
    // Where a season stands.
    struct Season {
        int number = 0;
        Duration sinceStart = playingTime + aftermath;

        bool IsAnnounced() const { return sinceStart < Duration(0); }
        bool IsRunning() const { return !IsAnnounced() && !IsOver(); }
        bool IsOver() const { return sinceStart >= playingTime; }
        std::string_view State() const;
    };
    struct Standing {
        const Account* account = nullptr;
        TicketSeasons::Entry entry;
        int rank = 0;
    };
    using Table = std::vector<Standing>;

    void TellLeague(Request& request);
    void Claim(Request& request);
    void Admit(const Account& account) const;
    void Pay(Payout& payout);

    Season Current() const;
    void Enrol(Account& account);
    // Best first. The viewer is in it whether or not they took part.
    Table Standings(const Season& season, const Account& viewer);
    std::map<Asset, int> UnclaimedPrizes(const Account& account);
    static std::string TableText(const Table& table, const Account& viewer);

    std::optional<Time> opened_;
};

}  // namespace standin
