/*
 * Runs the ticket league's page: it wires the back and battle buttons, hands the tabs to the panel
 * controller, and refreshes the mark on the battle button about once a second. A press on battle
 * goes through FindRefusal; the first reason found becomes a hint, at times with a change of tab,
 * and without one the hero page opens in the ticket league's mode. A caller that wants a certain
 * tab must call Setup before OnStart does, as OnStart asks for the last one used.
 */
#include "social/ticket/page/GUI_TicketLeague.h"

#include "app/content/GameStringTable.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "protocol/session/Network.h"
#include "social/ticket/page/UiTicketLeaguePanelController.h"
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"

namespace Lumo::Tarvelund {
namespace {

using Helper = TicketLeagueManager::Helper;
using LocString = GameStringTable::LocString;
using PanelState = UiTicketLeaguePanelController::PanelState;

constexpr int TicketLeagueIsNotStartedHintStringId = 404003;
constexpr int YouAreInDailyTimeConstraintsStringId = 404004;
constexpr int TicketLeagueIsFinishedHintStringId = 404005;
constexpr int YouNeedTicketHintStringId = 404006;
constexpr int YouAreNotInLeaderboardHintStringId = 404007;

const LocString MaxGameReachedHintString{.fa = "{0} مبارزه در لیگ انجام دادهاید و مبارزه تازهای نمیتوانید انجام دهید.",
                                         .en = "You have fought {0} battles in this league and cannot start another."};
// The placeholder takes the word for the day from the two strings below, in the same language.
const LocString DailyMaxGameReachedHintString{.fa = "برای مبارزه بیشتر تا ساعت ۱۲:۰۰ {0} صبر کنید.",
                                              .en = "For more battles, wait until 12:00 {0}."};
const LocString today{.fa = "امروز", .en = "today"};
const LocString tomorrow{.fa = "فردا", .en = "tomorrow"};

// Why there can be no battle now, and the tab that helps most.
struct Refusal {
    std::string hint;
    std::optional<PanelState> tab;
};

// The order of the tests decides which reason is given when several hold: the league's state, the
// player's row, its limits, the tickets, then the hours. The limits read the row, so the null test
// must stay ahead of them. An empty result lets the battle go ahead.
std::optional<Refusal> FindRefusal() {
    // OnBattleButton passes the finished hint through PersianText, the formatted ones included.
    // Calls with true, as in the leaderboard's rows, hand their text on as it comes.
    const auto text = [](int id) { return GameStringTable::Get(id, false); };
    const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    const auto* own = Helper::OwnRow();

    if (league.IsPreStart()) return Refusal{text(TicketLeagueIsNotStartedHintStringId)};
    if (league.IsFinished()) return Refusal{text(TicketLeagueIsFinishedHintStringId), PanelState::Leaderboard};
    if (!own) return Refusal{text(YouAreNotInLeaderboardHintStringId)};
    if (own->MaximumPlayConstraintReached(league)) {
        return Refusal{support::Format(MaxGameReachedHintString.text(), league.MaxAllowedGames),
                       PanelState::Leaderboard};
    }
    if (own->MaximumDailyPlayConstraintReached(league, Helper::DayNumberFromStartLeague())) {
        const LocString& day = support::DateTime::Now().Hour() > TicketLeagueModel::StartHour ? tomorrow : today;
        return Refusal{support::Format(DailyMaxGameReachedHintString.text(), day.text()), PanelState::Leaderboard};
    }
    if (Base::game().player.Ticket() < 1) return Refusal{text(YouNeedTicketHintStringId), PanelState::Shop};
    if (!league.IsDuringDailyTimeConstraints()) return Refusal{text(YouAreInDailyTimeConstraintsStringId)};
    return std::nullopt;
}

}  // namespace

DESCRIBE_COMPONENT(GUI_TicketLeague, GUI_Page) {
    FIELDS(panelController, battleButton, battleButtonDeactiveImage, battleButtonHintPanel, backButton);
}

void GUI_TicketLeague::Setup(PanelState targetPanel) {
    // The flag is set before anything else, so OnStart cannot replace a tab that was asked for
    // earlier, and the listeners are added only once.
    if (std::exchange(isSetup, true)) return;
    backButton->onClick.AddListener([this] {
        PlaySound("");
        Back();
    });
    battleButton->onClick.AddListener([this] { OnBattleButton(); });
    // Without a snapshot the page leaves at once. As the flag is already set, no later call sets
    // the tabs up either.
    if (!TicketLeagueManager::DataModel()) return Back();
    panelController->Setup(targetPanel);
}

void GUI_TicketLeague::OnStart() {
    Game::Door().Open(0);
    Setup(PanelState::LastPanel);
}

void GUI_TicketLeague::OnFrame() {
    // The timer starts at 0, so the first frame that takes any time refreshes. After that the
    // overshoot is dropped, not carried over: at 0.4 seconds a frame it goes 1, 0.6, 0.2, -0.2,
    // and the refresh comes after 1.2 seconds.
    refreshTimer -= Time::Delta();
    if (refreshTimer >= 0) return;
    refreshTimer = RefreshRateSeconds;
    // Zero is the count to exceed, so one ticket is enough, as in FindRefusal. Only the picture
    // changes; the button stays usable so that a press can explain the refusal.
    battleButtonDeactiveImage->sceneItem().SetActive(!Helper::CanGoToBattle(0));
}

void GUI_TicketLeague::OnBattleButton() {
    PlaySound("");
    if (const auto refusal = FindRefusal()) {
        battleButtonHintPanel->ShowCustom(PersianText(refusal->hint));
        if (refusal->tab) panelController->ShowPanel(*refusal->tab);
        return;
    }
    battleButtonHintPanel->Hide();
    GoToBattle();
}

void GUI_TicketLeague::GoToBattle() {
    Game::gameModeType = GameModeType::TicketLeague;
    GUI_SelectHero::SetupRanked(GameModeType::TicketLeague);
    guiManager().OpenPage<GUI_SelectHero>();
}

void GUI_TicketLeague::Back() {
    network().GetProfile();
    GUI_Page::Back();
}

}  // namespace Lumo::Tarvelund
