/*
 * Runs the three tabs of the ticket league's page. Setup enables the tab buttons by the league's
 * state, asks for the leaderboard's rows and opens a first tab; Fill sets up the panels when those
 * rows come, which may be at once or after a request. Tab buttons, Setup and the page's battle
 * button all switch through ShowPanel, which tests the state again and stores the choice for the
 * next visit. The shop panel also refreshes its ticket counts on a timer of its own.
 */
#include "social/ticket/page/UiTicketLeaguePanelController.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/Stored.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "engine/animation/Animator.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/shop/tiles/UIShopItem.h"
#include "social/ticket/page/UiTicketLeagueLeaderBoard.h"
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

using PanelState = TicketLeaguePanelState;

// A running league allows every tab. Before the start the leaderboard is ruled out, and after the
// end the shop; the info tab passes in all three states.
bool CanShow(PanelState tab) {
    const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    return league.IsStarted() || (league.IsPreStart() && tab != PanelState::Leaderboard) ||
           (league.IsFinished() && tab != PanelState::Shop);
}

void LeadToStorePage(Button& button) {
    // The shop panel calls this again at each refresh, so the old listener must go first, or one
    // press would open the store page many times.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([] {
        Base::PlaySound("");
        SocialAndSharing::OpenSocialMyShop();
    });
}

void FillTile(UIShopItem& tile, const ShopPackage& package) {
    tile.UpdateData(package);
    tile.GetComponent<UIShopItemForSale>()->UpdateData(package);
    // Setup picks the template by the same test, so the three components below need to exist only
    // in the discounted one.
    if (!package->IsDiscounted()) return;
    tile.GetComponent<UIShopItemSpecialLabel>()->UpdateData(package);
    tile.GetComponent<UIShopItemDiscounted>()->UpdateData(package);
    tile.GetComponent<UIShopItemTimer>()->UpdateData(package);
}

}  // namespace

DESCRIBE_COMPONENT(UiTicketLeagueInfoPanel, Base) {
    FIELDS(playerChanceText, maxChanceText, statusTextButton);
}

DESCRIBE_COMPONENT(UiTicketLeagueShopPanel, Base) {
    FIELDS(hintPanel, statusTextButton, container, shopItemProtoform, shopItemProtoform_Discounted, profileTicketCount,
           purchasedTicketCount);
}

DESCRIBE_COMPONENT(UiTicketLeaguePanelController, Base) {
    FIELDS(infoPanelButton, shopPanelButton, leaderboardPanelButton, infoPanel, shopPanel, leaderboardPanel,
           defaultPanel, PanelStateSettingsStoreKey);
}

void UiTicketLeagueInfoPanel::Setup() {
    playerChanceText->SetText("");
    maxChanceText->SetText("");
    LeadToStorePage(*statusTextButton);
}

void UiTicketLeagueShopPanel::Setup() {
    // The old tiles go first, so that a repeated Setup does not list the packages twice.
    TransformEM::RemoveChildren(container->sceneItem());
    for (const ShopPackage& package : ShopItemManager::TicketPackages()) {
        const auto protoform = package->IsDiscounted() ? shopItemProtoform_Discounted : shopItemProtoform;
        // A package whose template is not set is left out, and the rest still get their tiles.
        if (!protoform) continue;
        const auto tile = Instantiate(protoform, container->sceneItem());
        FillTile(*tile, package);
        // Decided once for each tile: one made before the league starts stays locked until Setup
        // runs again.
        if (!TicketLeagueManager::CurrentLeague().IsStarted())
            LockPurchase(*tile->GetComponentInChildren<Button>(true));
        tile->SetVisible(true);
    }
}

void UiTicketLeagueShopPanel::LockPurchase(Button& button) const {
    // Everything bound to the button so far is dropped, so a press shows the hint and starts no
    // purchase.
    button.onClick = {};
    button.onClick.AddListener([hint = hintPanel, target = button.rectTransform()] {
        hint->ShowCustom(GameStringTable::Get(PurchaseButtonHintStringId, true), target);
    });
}

void UiTicketLeagueShopPanel::OnFrame() {
    refreshTimer -= Time::Delta();
    if (refreshTimer >= 0) return;
    refreshTimer = RefreshRateSeconds;
    const auto* own = TicketLeagueManager::Helper::OwnRow();
    profileTicketCount->SetText(PersianText(game().player.Ticket()));
    // The purchased count belongs to the player's row in the league and stays blank without one;
    // the count above comes from the player and needs no row.
    purchasedTicketCount->SetText(own ? PersianText(own->PurchasedTicketCount) : "");
    LeadToStorePage(*statusTextButton);
}

std::vector<UiTicketLeaguePanelController::Tab> UiTicketLeaguePanelController::Tabs() const {
    return {{PanelState::Info, infoPanelButton, infoPanel},
            {PanelState::Shop, shopPanelButton, shopPanel},
            {PanelState::Leaderboard, leaderboardPanelButton, leaderboardPanel}};
}

void UiTicketLeaguePanelController::Setup(PanelState targetPanel) {
    for (const Tab& tab : Tabs()) {
        // The buttons take the league's state as it is now. ShowPanel tests it again at each
        // press, since it can change while the page is open.
        tab.button->interactable = CanShow(tab.state);
        tab.button->onClick.AddListener([this, state = tab.state] {
            PlaySound("");
            ShowPanel(state);
        });
    }
    // The rows can come after a request, when the controller may be gone, hence the test before
    // Fill.
    TicketLeagueManager::Helper::GetLeaderboardItems([controller = Ref(this)](const TicketLeagueRows& rows) {
        if (controller) controller->Fill(rows);
    });

    if (targetPanel == PanelState::LastPanel) {
        targetPanel = Stored<PanelState>{PanelStateSettingsStoreKey, defaultPanel}.Get();
    }
    // The stored tab may date from another state of the league: a stored Shop cannot be shown once
    // the league is over, so defaultPanel takes its place.
    ShowPanel(CanShow(targetPanel) ? targetPanel : defaultPanel);
    Game::SetShowLoader(false);
    Game::Door().Open(0.5f);
}

void UiTicketLeaguePanelController::Fill(const TicketLeagueRows& rows) {
    infoPanel->Setup();
    shopPanel->Setup();
    leaderboardPanel->Setup(rows);
}

void UiTicketLeaguePanelController::ShowPanel(PanelState state) {
    // A tab that the league's state rules out changes nothing: the present one stays, and the
    // stored choice is kept.
    if (!CanShow(state)) return;
    const auto tabs = Tabs();
    const bool isTab = std::ranges::count(tabs, state, &Tab::state) > 0;
    if (!isTab) support::Log::Error(support::Format("There is no {0} panel state!", state));
    Stored<PanelState>{PanelStateSettingsStoreKey}.Set(isTab ? state : PanelState::LastPanel);
    // Every tab is visited, so the panel and button that were selected before are switched off in
    // the same pass.
    for (const Tab& tab : tabs) {
        tab.panel->SetVisible(tab.state == state);
        tab.button->GetComponent<Animator>()->SetBool("IsSelected", tab.state == state);
    }
}

}  // namespace Lumo::Tarvelund
