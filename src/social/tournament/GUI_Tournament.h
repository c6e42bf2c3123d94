#pragma once

#include <array>

#include "app/helpers/Stored.h"
#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/TournamentRecords.h"

namespace Lumo::Tarvelund {

class SoundPlayer;
class TornomentGame;
class UITornomentPlayer;

// The bracket of the tournament that the player has entered. It follows the games by polling, until the server starts
// the player's own, or they are out or have won. The dispatcher hands it the replies while it is the current page.
class GUI_Tournament : public GUI_Page {
public:
    // Of the tournament that was entered last; not shaped.
    static inline const Stored<std::string> TournamentTitle{"m_tournamentTitle"};
    static inline const Stored<std::string> TournamentAward{"m_tournamentAward"};
    // A bracket of four leaves the first round's boxes out.
    static inline bool Is4PlayerMode = false;

    Ref<Label> rewardLabel;
    Ref<SceneItem> backButton;
    Ref<UITornomentPlayer> winnerPlayer;
    Ref<SceneItem> startingTimer;
    Ref<SceneItem> coverObject;
    Ref<RectTransform> scrollContent;
    std::vector<Ref<TornomentGame>> games;  // Four of the first round, two semi-finals, the final.

    int CurrPlayerCount() const;
    // Seconds between polls.
    float MaxUpdateTime() const;
    // Null until the player's seat is known.
    const TournamentPlayer* CurrPlayer() const;
    // The furthest box that the player has reached, and the scroll position that shows it.
    int CurrPlayerRowIndex() const;
    float CurrContentPosition() const;

    void OnGetTournamentStateRespond(const ParseResult& reply);
    void OnGetTournamentPlayersRespond(const ParseResult& reply);
    void OnGetTournamentGamesRespond(const ParseResult& reply);
    void UpdateFinalGameData(const TournamentGame& data, const TournamentPlayer* first, const TournamentPlayer* second);
    // Only with the server's consent.
    void Back() override;

private:
    void OnStart() override;
    void OnFrame() override;
    std::string GamesToPoll() const;
    const TournamentPlayer* Seat(std::string_view number) const;
    void ShowGame(const TournamentGame& data);
    void ShowPrize(const StateInTournamentData& data);
    void ScrollTo(float y);

    std::array<std::optional<TournamentPlayer>, 8> players;
    float updateTime = 0;
    bool canOpenTheDoor = true;
    bool isLeaving = false;
    Ref<SoundPlayer> countdown;
};

}  // namespace Lumo::Tarvelund
