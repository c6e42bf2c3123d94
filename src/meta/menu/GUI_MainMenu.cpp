#include "meta/menu/GUI_MainMenu.h"

#include "app/developer/UiDebugMode.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/core/Loop.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/collection/Popup_DailyReward.h"
#include "meta/menu/Popup_ChangeUsername.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/offers/UIMarketPopupManager.h"
#include "protocol/session/Network.h"
#include "social/leagues/LeaguePopups.h"
#include "social/profile/Popup_AdvisorName.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

const Stored<int> TermsOfUse{"GUI_MainMenu.TermsOfUse"};

Routine NoPopupIsOpen() {
    while (Base::guiManager().CurrentPopup()) co_await Seconds(0.2f);
}

// Gives a prompt the time to open, and the player the time to answer it.
Routine PromptIsOver() {
    co_await Seconds(0.1f);
    co_await NoPopupIsOpen();
}

Routine ShowLeagueReward() {
    const auto wait = std::make_shared<bool>(true);
    Popup_PreviousLeagueReward::Display([wait](bool) { *wait = false; });
    while (*wait || Base::guiManager().CurrentPopup()) co_await Seconds(0.2f);
}

void AskForSupport() {
    support::Log::Info("Try to display RateUs");
    if (!MessageBoxManager::ShowHintOnce(DialogType::RateUs)) MessageBoxManager::ShowHintOnce(DialogType::Telegram);
}

void TakeStock(const std::vector<StockOfPackage>& stocks) {
    for (const StockOfPackage& stock : stocks) {
        const ShopPackage package = ShopItemManager::GetByPackageId(std::to_string(stock.PackageId));
        if (!package) continue;
        package->Count = stock.Count;
        package->Remain = stock.Remain;
    }
}

}  // namespace

DESCRIBE_COMPONENT(GUI_MainMenu, GUI_Page) {
    FIELDS(background, center, nowroozBackround, nowroozCenter, nowroozFish, spells);
    OPERATIONS(GoToBattle, GoToProfileSettings, OpenNews);
}

bool GUI_MainMenu::IsNowrooz() {
    const auto today = support::DateTime::Now().PersianDate();
    return today.month == 1 || (today.month == 12 && today.day >= 20);
}

void GUI_MainMenu::HandleNowroozTheme() {
    if (!IsNowrooz() || TicketLeagueManager::CurrentLeague().IsActive()) return;
    background->sprite = nowroozBackround;
    center->sprite = nowroozCenter;
    nowroozFish->SetActive(true);
    spells->SetActive(false);
}

void GUI_MainMenu::OnDisable() {
    if (const auto manager = GUIManager::Instance()) manager->ClosePopup(true);
}

Routine GUI_MainMenu::StartUp() {
    Game::matchType = MatchType::Challenge;
    Game::gameModeType = GameModeType::PeriodicLeague;
    Game::SetShowLoader(false);
    co_await Seconds(Game::Door().Open(0));

    if (TermsOfUse.Get() <= 0) co_await Greet();
    co_await RecallLastMatch();
    co_await AnnounceLevel();
    if (ConstantVariables::AccessLevel(AccessLevels::BattleField, game().player.Level())) {
        co_await AskForNickname();
        co_await AskForAdvisor();
        co_await ShowOffer();
    }
    co_await ShowLeagueReward();
    if (UIAdventureInfo::domination > 0) co_await ClaimDailyReward();
    co_await Seconds(0.5f);
    Purchasing::ResumeInterruptedPurchase();
    co_await Seconds(0.5f);
    TicketLeagueManager::Helper::ShowPopupIfNeeded();
    co_await PollStock();
}

Routine GUI_MainMenu::Greet() {
    while (guiManager().CurrentPopup() || Game::ShowLoader()) co_await Seconds(0.1f);
    TermsOfUse.Set(1);
    MessageBoxManager::ShowHintOnce(DialogType::Dialog_Hello);
    co_await NoPopupIsOpen();
    co_await Seconds(0.2f);
}

// The flags are those of the last match once its result has been left. A match that ends while the menu starts up,
// as one that is rejoined, keeps them for its own result.
Routine GUI_MainMenu::RecallLastMatch() {
    if (!Game::IsInMenu()) co_return;
    if (std::exchange(game().player.winLastMatch, false)) {
        UIHelpHeroInfo::heroIndex > 0 ? void(Popup_Help::Display(Popup_Help::Topics::HeroUnlocked)) : AskForSupport();
        co_await Seconds(0.1f);
    } else if (game().player.lossLastMatch) {
        MessageBoxManager::ShowHintOnce(DialogType::Dialog_AfterFirstLoss);
        co_await Seconds(0.1f);
    }
}

Routine GUI_MainMenu::AnnounceLevel() {
    co_await NoPopupIsOpen();
    if (AnnounceNewLevel()) co_await PromptIsOver();
}

bool GUI_MainMenu::AnnounceNewLevel() {
    const int level = game().player.Level();
    if (level == game().player.LastLevel()) return false;
    game().player.SetLastLevel(level);
    if (level == ConstantVariables::AccessLevel(AccessLevels::BattleField)) {
        MessageBoxManager::ShowHintOnce(DialogType::Dialog_OnlineBattleOpenned);
    } else if (level == ConstantVariables::AccessLevel(AccessLevels::Tournament)) {
        MessageBoxManager::ShowHintOnce(DialogType::Dialog_TournamentOpenned);
    }
    return true;
}

Routine GUI_MainMenu::AskForNickname() {
    const bool isUnnamed = !Player::HasNickname() && game().player.NickName().find("Player") != std::string::npos;
    if (!displayUsernamePopup || !isUnnamed) co_return;
    displayUsernamePopup = false;
    guiManager().OpenPopup<Popup_ChangeUsername>();
    co_await PromptIsOver();
}

Routine GUI_MainMenu::AskForAdvisor() {
    if (!Player::HasNickname() || !game().player.advisor) co_return;
    guiManager().OpenPopup<Popup_AdvisorName>();
    game().player.advisor.reset();
    co_await PromptIsOver();
}

// On the first visit that finds an offer, and then on every seventh.
Routine GUI_MainMenu::ShowOffer() {
    if (!ShopItemManager::MarketPopup() || ++marketPopupCounter % 7 != 0) co_return;
    UIMarketPopupManager::ShowPopup = true;
    // Its button looks only once a second, and the next prompt must not get in between.
    co_await Until([] { return !UIMarketPopupManager::ShowPopup || !ShopItemManager::MarketPopup(); });
    co_await PromptIsOver();
}

Routine GUI_MainMenu::ClaimDailyReward() {
    Popup_DailyReward::Display(false);
    co_await Seconds(1);
    co_await NoPopupIsOpen();
}

Routine GUI_MainMenu::PollStock() {
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        if (const auto* stocks = reply.Value<std::vector<StockOfPackage>>()) TakeStock(*stocks);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    while (true) {
        network().GetStockOfPackages({Id(), "GetStocks", onReply});
        if (Network::DebugMode()) UiDebugMode::Show();
        co_await Seconds(30);
    }
}

void GUI_MainMenu::Back() {
    const auto onAnswer = [](bool yes) {
        if (!yes) return;
        Game::SetShowLoader(true);
        network().GetAck("0");
        Game::DelayCall(0.5f, Loop::RequestQuit);
    };
    MessageBoxManager::ShowConfirmBox(102018, onAnswer, 500, 200);
}

void GUI_MainMenu::GoToBattle() {
    GUI_SelectHero::SetupRanked(GameModeType::PeriodicLeague);
    guiManager().OpenPage<GUI_SelectHero>([](Ref<GUI_SelectHero> page) {
        if (!game().player.IsHeroUnlocked(HeroType::Mage)) return;
        page->DelayCall(0.2f, [] { MessageBoxManager::ShowHintOnce(DialogType::Dialog_SelectHero); });
    });
}

void GUI_MainMenu::GoToProfileSettings() {
    guiManager().OpenPage("GUI_ProfileSettings");
}

void GUI_MainMenu::OpenNews() {
    guiManager().OpenPopup("UINewsInbox");
}

}  // namespace Lumo::Tarvelund
