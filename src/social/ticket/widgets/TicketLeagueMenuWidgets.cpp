// What other screens carry to reflect the ticket league. No code calls these: each reads the snapshot by itself.

#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/Stored.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "engine/platform/Links.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/shop/offers/Popup_ShopPopup.h"
#include "meta/shop/tiles/UIShopItem.h"
#include "social/ticket/TicketLeagueManager.h"

namespace Lumo::Tarvelund {

using Helper = TicketLeagueManager::Helper;

// The main menu's way into the league, with a countdown. The menu is loaded afresh when the league's state changes.
class UiTicketLeagueLeagueButton : public Base {
public:
    Ref<SceneItem> spells;  // Shows instead of the button.
    Ref<SceneItem> preStartView;
    Ref<SceneItem> startedView;
    Ref<SceneItem> finishedView;
    // Their texts in the template are formats for the time left.
    Ref<Label> preStartTimerText;
    Ref<Label> startedTimerText;

    static bool CanShowButton() { return TicketLeagueManager::CurrentLeague().IsActive(); }

private:
    void OnCreate() override {
        ShowView(TicketLeagueState::NotActive);
        preStartTimerTextFormat = preStartTimerText->Text();
        startedTimerTextFormat = startedTimerText->Text();
    }

    // The wait gives the first snapshot the time to arrive.
    void OnStart() override {
        DelayCall(1, [this] { Setup(); });
    }

    void Setup() {
        const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
        spells->SetActive(!CanShowButton());
        SetVisible(CanShowButton());
        ShowView(league.State);
        if (league.IsPreStart())
            CountDown(preStartTimerText, preStartTimerTextFormat, Helper::PreStartRemainingSeconds);
        if (league.IsStarted()) CountDown(startedTimerText, startedTimerTextFormat, Helper::StartedRemainingSeconds);
    }

    void ShowView(TicketLeagueState state) {
        preStartView->SetActive(state == TicketLeagueState::PreStart);
        startedView->SetActive(state == TicketLeagueState::Started);
        finishedView->SetActive(state == TicketLeagueState::Finished);
    }

    void CountDown(Ref<Label> label, std::string format, int (*secondsLeft)()) {
        const auto update = [=] {
            label->SetText(PersianText(support::Format(format, GetTimeFromSeconds(std::max(secondsLeft(), 0), true))));
        };
        update();
        ScheduleRepeating("CountDown", 1, 1, update);
    }

    std::string preStartTimerTextFormat;
    std::string startedTimerTextFormat;
};

DESCRIBE_COMPONENT(UiTicketLeagueLeagueButton, Base) {
    FIELDS(spells, preStartView, startedView, finishedView, preStartTimerText, startedTimerText);
}

// Tells of the league's campaign and leads to its page. A hand points at it until it has been pressed once.
class UiTicketLeagueClanGiftButton : public Base {
public:
    bool isActive = false;
    Ref<Button> button;
    int width = 500;
    int height = 300;
    int messageId = 100210;
    std::string url;
    Ref<RectTransform> hand;

private:
    static inline const Stored<int> HandSettingsStoreKey{"ClanGiftButtonUsed"};

    void OnCreate() override {
        button->onClick.AddListener([this] { OnClick(); });
    }

    void OnStart() override {
        SetVisible(isActive && TicketLeagueManager::CurrentLeague().IsActive() &&
                   ConstantVariables::AccessLevel(AccessLevels::TicketLeague, game().player.Level()));
        hand->sceneItem().SetActive(HandSettingsStoreKey.Get() == 0);
    }

    void OnClick() {
        hand->sceneItem().SetActive(false);
        HandSettingsStoreKey.Set(1);
        PlaySound("");
        Popup_MessageBox::Show(messageId, static_cast<float>(width), static_cast<float>(height),
                               [address = url](bool) { Links::Open(address); });
    }
};

DESCRIBE_COMPONENT(UiTicketLeagueClanGiftButton, Base) {
    FIELDS(isActive, button, width, height, messageId, url, hand);
}

// The player's ticket tokens, on a shop tile or an offer that says it IsFree. On any other it goes for good.
class UiTicketLeagueTicketTokenBadge : public Base {
public:
    Ref<RectTransform> view;
    Ref<Label> label;
    std::string lableFormat = "ﻂﯿﻠﺑ {0} ";
    float updateDelay = 1;

private:
    void OnCreate() override {
        timer = updateDelay;
        view->sceneItem().SetActive(false);
    }

    void OnFrame() override {
        timer += Time::Delta();
        if (timer < updateDelay) return;
        timer = 0;
        if (!IsOnFreeItem()) return SetVisible(false);
        const int tokens = game().player.GetAssetIntValue(Asset::TicketToken_36);
        view->sceneItem().SetActive(TicketLeagueManager::CurrentLeague().IsActive() && tokens > 0);
        label->SetText(PersianText(support::Format(lableFormat, tokens)));
    }

    bool IsOnFreeItem() const {
        const auto item = GetComponentInParent<UIShopItemForSale>();
        const auto popup = GetComponentInParent<Popup_ShopPopup>();
        return (item || popup) && (!item || item->IsFree()) && (!popup || popup->IsFree());
    }

    float timer = 0;
};

DESCRIBE_COMPONENT(UiTicketLeagueTicketTokenBadge, Base) {
    FIELDS(view, label, lableFormat, updateDelay);
}

// The number of the coming battle, out of all that the league allows.
class UiTicketLeagueBattleCount : public Base {
public:
    Ref<Label> messageText;

private:
    static inline const GameStringTable::LocString RankFormatString{.fa = "مبارزه {1} از {0}",
                                                                    .en = "Battle {1} of {0}"};

    void OnStart() override {
        if (!TicketLeagueManager::DataModel()) return;
        const auto* own = Helper::OwnRow();
        if (!own) return messageText->SetText("");
        messageText->SetText(
            PersianText(support::Format(RankFormatString.text(), TicketLeagueManager::CurrentLeague().MaxAllowedGames,
                                        own->PlayedGamesCount() + 1LL)));
    }
};

DESCRIBE_COMPONENT(UiTicketLeagueBattleCount, Base) {
    FIELDS(messageText);
}

// Hides its item unless the league is in that state.
class SceneItemTicketLeagueStateShowHide : public Component {
public:
    TicketLeagueState state = TicketLeagueState::Started;

private:
    void OnCreate() override { Follow(); }
    void OnEnable() override { Follow(); }
    void OnStart() override { Follow(); }

    void Follow() {
        if (TicketLeagueManager::DataModel())
            sceneItem().SetActive(state == TicketLeagueManager::CurrentLeague().State);
    }
};

DESCRIBE_COMPONENT(SceneItemTicketLeagueStateShowHide, Component) {
    FIELDS(state);
}

// For developers: how long the snapshot is still good for.
class UiTicketLeagueCacheDebug : public Base {
public:
    Ref<Label> text;

private:
    void OnFrame() override {
        timeElapsed += Time::Delta();
        if (timeElapsed <= 1) return;
        timeElapsed = 0;
        text->SetText(
            PersianText(GetTimeFromSeconds(TicketLeagueManager::CacheHelper::ExpirationRemainingSeconds(), true)));
    }

    float timeElapsed = 0;
};

DESCRIBE_COMPONENT(UiTicketLeagueCacheDebug, Base) {
    FIELDS(text);
}

}  // namespace Lumo::Tarvelund
