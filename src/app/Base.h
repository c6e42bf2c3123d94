#pragma once

#include "app/Tarvelund.h"
#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/MarketEnums.h"
#include "support/Bytes.h"
#include "support/DateTime.h"

namespace engine {
struct RaycastHit;
}

namespace Lumo::Tarvelund {

class Board;
class Game;
class GestureManager;
class GUIManager;
class Network;
enum class TicketLeaguePanelState;

// The base of nearly every component of the game: shortcuts to the single instances, the small utilities that all
// screens share, and the operations that menu buttons are bound to.
class Base : public Component {
public:
    using Callback = std::function<void()>;

    // These are static so that a reply's callback can use them without capturing its screen.
    static Game& game();
    static Network& network();
    static GUIManager& guiManager();
    static Ref<GestureManager> gesture();
    static Ref<Board> board();

    // The item's own flag, whatever its parents do.
    virtual bool Visible() const { return sceneItem().ActiveSelf(); }
    virtual void SetVisible(bool visible) { sceneItem().SetActive(visible); }

    // In game time. Never called if this component is destroyed or its item deactivated first.
    void DelayCall(float seconds, Callback callback);
    // Plays "click/Click" followed by the name.
    static void PlaySound(std::string_view audioName);
    void OnCloseButton();
    void SetLocalScale(float x) { transform().SetLocalScale(Vec3(x)); }

    // Logs a warning and gives false.
    static bool ReturnError(std::string_view message);
    static int ConvertToInt(std::string_view text, int defaultValue);
    static bool IsInRange(int value, int from, int to) { return from <= value && value <= to; }
    // Casts a ray through the pointer from each active camera, the last one first.
    static bool CastRay(int layerMask, RaycastHit& hitInfo);

    // Shaped for display in the Persian interface, or always when forced.
    static std::string PersianText(std::string_view text, bool force = false);
    static std::string PersianText(const BilingualText& text);
    static std::string PersianText(int number, bool force = false);
    // How far along something is, as "3/10": the figures and their slash run left to right in both languages.
    static std::string ProgressText(int done, int total);
    // Shaped when the text itself is Persian, whatever the interface language.
    static std::string PersianTextIfPersian(std::string_view text);
    // For what a player typed: each line reads from the side of its first letter with a direction, in either
    // interface, and a line without Persian stays as typed. Digits of a Persian line turn Persian in the Persian
    // interface only.
    static std::string TypedText(std::string_view text);
    // The same for what another player wrote, with any markup in it shown as it was typed.
    static std::string PlayerName(std::string_view name);
    static std::string PlayerStatus(std::string_view status) { return PlayerName(status); }

    // May be negative.
    static int GetRemainedSecounds(support::DateTime receivedDataTime, int totalSeconds);
    // mm:ss, hh:mm:ss or d:hh:mm:ss.
    static std::string GetTimeFromSeconds(int seconds, bool containDays);
    static std::string GetCurrencyText(PriceCurrency currency);

    // Files in the data folder. Failures are logged.
    static bool SaveData(std::string_view path, support::ByteView data);
    static std::optional<support::Bytes> LoadData(std::string_view path);

    // Where the menu's buttons lead.
    // Opens the shop at its menu (0) or at one of its groups, if the player has the level for it.
    virtual void GotoShop(int groupIndex);
    void GoToAdventure();
    void GoToTournament();
    void GoToLeaderBoard();
    void GoToCamp();
    void GoToOpenPack();
    void GoToAchievement();
    void GoToFriendlyBattle();
    // On the tab that was shown last, or on that one.
    void GoToTicketLeague();
    void GoToTicketLeague(TicketLeaguePanelState targetState);
    void GoToClans() {}
    void OpenSettings();
    void OpenURL(std::string url);
    void InviteSocialFriends();

    // Why the last downloaded content did not parse.
    static inline std::string LastErrorMessage;

private:
    static Routine DoDelayCall(float seconds, Callback callback);
};

}  // namespace Lumo::Tarvelund
