#pragma once

#include "app/Base.h"
#include "protocol/payloads/TournamentRecords.h"

namespace Lumo::Tarvelund {

// One player's place in the bracket.
class UITornomentPlayer : public Base {
public:
    Ref<Image> heroImage;
    Ref<Label> nickNameLabel;
    Ref<Label> healthLabel;  // May be absent. Its parent is its frame.
    Ref<Image> shiningRing;  // The child "ShiningRing", unless one is named.

    std::string id;  // The seat that it shows.
    HeroType heroType = HeroType::Hunter;
    int league = 0;
    int subLeague = 0;

    void Reset();
    // Null for a seat that is still empty. `winnerId` is given once the game is decided.
    void UpdateData(const TournamentPlayer* player, std::string_view health, std::optional<std::string> winnerId);
    // A player who is out leaves an empty niche.
    void SetColor(bool active);
    void OnTouch() {}

private:
    void OnCreate() override;
    void ShowHealth(std::string_view health);
};

// One game of the bracket.
class TornomentGame : public Base {
public:
    Ref<Image> battleIcon;
    std::vector<Ref<UITornomentPlayer>> uiPlayers;

    std::string id;
    MatchState state = MatchState::Waiting;

    void Reset();
    // Gives whether this is the player's own game, and about to start.
    bool UpdateData(const TournamentGame& data, const TournamentPlayer* first, const TournamentPlayer* second);
    void ShowBattleIcon(bool activate, bool fighting);
    bool Holds(std::string_view seat) const;
};

}  // namespace Lumo::Tarvelund
