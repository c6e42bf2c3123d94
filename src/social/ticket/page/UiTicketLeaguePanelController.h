#pragma once

#include "social/ticket/TicketLeagueManager.h"

namespace Lumo::Tarvelund {

class UIShopItem;
class UiTicketLeagueHintPanel;
class UiTicketLeagueLeaderboardPanel;

enum class TicketLeaguePanelState { LastPanel, Info, Shop, Leaderboard };
DESCRIBE_ENUM(TicketLeaguePanelState, LastPanel, Info, Shop, Leaderboard);

// The tab that explains the league.
class UiTicketLeagueInfoPanel : public Base {
public:
    Ref<Label> playerChanceText;
    Ref<Label> maxChanceText;
    Ref<Button> statusTextButton;

    void Setup();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

// The tab with the shop's ticket packages. They can be bought only while the league runs.
class UiTicketLeagueShopPanel : public Base {
public:
    Ref<UiTicketLeagueHintPanel> hintPanel;
    Ref<Button> statusTextButton;
    Ref<RectTransform> container;
    Ref<UIShopItem> shopItemProtoform;
    Ref<UIShopItem> shopItemProtoform_Discounted;
    Ref<Label> profileTicketCount;
    Ref<Label> purchasedTicketCount;

    void Setup();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    static constexpr float RefreshRateSeconds = 1;
    static constexpr int PurchaseButtonHintStringId = 403003;

    void OnFrame() override;
    void LockPurchase(Button& button) const;

    float refreshTimer = 0;
};

// The tabs of the ticket league's page. It remembers the last one shown, and keeps shut those that the league's state
// has no use for.
class UiTicketLeaguePanelController : public Base {
public:
    using PanelState = TicketLeaguePanelState;

    // Each has an animator with the flag "IsSelected".
    Ref<Button> infoPanelButton;
    Ref<Button> shopPanelButton;
    Ref<Button> leaderboardPanelButton;
    Ref<UiTicketLeagueInfoPanel> infoPanel;
    Ref<UiTicketLeagueShopPanel> shopPanel;
    Ref<UiTicketLeagueLeaderboardPanel> leaderboardPanel;
    PanelState defaultPanel = PanelState::Info;
    std::string PanelStateSettingsStoreKey = "TicketLeague.PanelState";

    void Setup(PanelState targetPanel);
    // Does nothing for a tab that is shut.
    void ShowPanel(PanelState state);

private:
    struct Tab {
        PanelState state;
        Ref<Button> button;
        Ref<Base> panel;
    };

    std::vector<Tab> Tabs() const;
    void Fill(const TicketLeagueRows& rows);
};

}  // namespace Lumo::Tarvelund
