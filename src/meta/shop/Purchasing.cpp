#include "meta/shop/Purchasing.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "bridge/quillbay/Billing.h"
#include "engine/ui/Press.h"
#include "meta/shop/ShopItemManager.h"
#include "meta/shop/popups/Popup_ShopReceivedItems.h"
#include "meta/shop/popups/Popup_SuspiciousPurchase.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Log.h"
#include "support/Secrets.h"

namespace Lumo::Tarvelund::Purchasing {

bool PurchaseInfo::PackIdExist() {
    return !PackId.Get().empty();
}

bool PurchaseInfo::PayloadExist() {
    return support::Length(Payload.Get()) > 3;
}

bool PurchaseInfo::TokenExist() {
    return support::Length(Token.Get()) > 3;
}

void PurchaseInfo::ClearAll() {
    for (const auto* setting : {&PackId, &Payload, &Token, &LastError}) setting->Set("");
}

namespace {

namespace Billing = Quillbay::Billing;
using namespace PurchaseInfo;
using support::Mask;

constexpr auto handled = NetRequest::Result::Handled;
// A purchase moves on only by the answer to its own request. A push or a late answer of the same code would clear a
// token, or have the store consume it, while the server never credited it.

template <class... Arguments>
void Trace(std::string_view format, const Arguments&... arguments) {
    support::Log::Info("[Purchasing] " + support::Format(format, arguments...));
}

bool IsPaid() {
    return PayloadExist() && TokenExist();
}

bool TakesGameCurrency(MarketStore store) {
    using enum MarketStore;
    return store == AllStores || store == AllLocalRegionStoresForInGameAsset ||
           store == AllGlobalRegionStoresForInGameAsset;
}

void HandleTicketPurchasing(const MarketPackageItem& package) {
    if (package.Group != MarketPackageGroup::Ticket) return;
    TicketLeagueManager::Helper::UpdateTicketPurchasedCount(ProductCountOf(package, Asset::Ticket_35).value_or(0));
    TicketLeagueManager::Helper::UpdateMaximumChance();
}

void FinishConsumed(const std::string& token) {
    const std::string packId = PackId.Get();
    ClearLastPurchaseState();
    const ShopPackage package = ShopItemManager::GetByPackageId(packId);
    if (!package) {
        return support::Log::Error(support::Format("ConsumeCallBack, marketItem is null!, PackId: {0}, Store: {1}",
                                                   packId, AnalyticsManager::Store));
    }
    Trace("[8] Receive consume result from store, result: {0}, ItemType: {1}, Token: {2}", true, FirstAsset(*package),
          Mask(token));
    HandleTicketPurchasing(*package);
    const auto amount = support::TryParse<int>(package->IsDiscounted() ? package->DiscountedPrice : package->MainPrice);
    if (amount) AnalyticsManager::Shop::SendBillingShopItem(*amount, FirstAsset(*package), packId);
}

// The store also refuses what it consumed in a run that ended before its answer. Such a purchase would be sent again
// for ever, and stand in the way of every other.
void ConsumeCallBack(bool succeeded, const std::string& token) {
    if (succeeded) return FinishConsumed(token);
    if (!IsPaid()) return;
    Billing::GetPurchases([paid = Token.Get()](bool answered, const std::vector<Billing::History>& held) {
        const bool isHeld = std::ranges::count(held, paid, &Billing::History::token) > 0;
        if (answered && !isHeld && paid == Token.Get()) FinishConsumed(paid);
    });
}

// Without a token, as after a purchase with a currency of the game, the store refuses at once.
void Consume() {
    Trace("[7] Send consume request to store.");
    Billing::FinishPurchase(Token.Get(), ConsumeCallBack, true);
}

void ShowGoods() {
    using namespace ShopItemManager;
    const ShopPackage package = LastBuyPackage();
    if (!package) return;
    if (LastBuyPackageWasStone()) {
        UINotificationBox::Show(101061);
    } else if (LastBuyPackageWasGem() || LastBuyPackageWasElixir()) {
        UINotificationBox::Show(101062);
    } else if (LastBuyPackageWasCardPack()) {
        UINotificationBox::Show(101062);
        const auto count = ProductCountAt(*package, 0);
        if (count) Base::guiManager().OpenPopup<Popup_ShopPreviewCardPack>()->Setup(*count, FirstAsset(*package));
    } else {
        Base::guiManager().OpenPopup<Popup_ShopReceivedItems>()->Setup(package);
    }
}

// "stones#elixir#boosters"
void TakeBalances(std::string_view text) {
    constexpr std::array assets{Asset::Stone_0, Asset::Elixir_1, Asset::Booster_7};
    const auto parts = support::Split(text, '#');
    for (size_t i = 0; i < std::min(parts.size(), assets.size()); ++i) {
        if (const auto count = support::TryParse<int>(parts[i])) Base::game().player.SetAssetValue(assets[i], *count);
    }
}

void ReportUnknownPackage() {
    const std::string data = "\nToken: " + Token.Get() + " | Sku: " + PackId.Get() + "\nPayload: " + Payload.Get();
    Base::guiManager().OpenPopup<Popup_SuspiciousPurchase>()->Setup()->SetupContactPanel(true)->SetupExtraData(data);
}

// The reply holds either the new balances or the id of the package that was credited.
void OnMarketItemBought(const ParseResult& reply) {
    Base::network().GetProfile();
    Game::SetShowLoader(false);
    Trace("[6] Receive purchase asset from server. ErrorType:{0}.", reply.ErrorType);
    if (!reply.Succeeded()) {
        UINotificationBox::Show(101063);
        return ClearLastPurchaseState();
    }

    const auto* text = reply.Value<std::string>();
    const bool hasBalances = text && support::Contains(*text, "#");
    if (text && !hasBalances && !ShopItemManager::SetLastUsedPackage(*text)) return ReportUnknownPackage();
    ShopItemManager::RequestPackagesFromServer(false);
    ShowGoods();
    if (hasBalances) TakeBalances(*text);
    Consume();
}

// The paid purchase may date from an earlier run, or from before the player asked for another package.
void RecallPaidPackage() {
    ShopPackage& last = ShopItemManager::lastMarketPackage;
    if (!last || !support::EqualsIgnoreCase(last->PackageId, PackId.Get())) {
        last = ShopItemManager::GetByPackageId(PackId.Get());
    }
}

void DispatchPurchaseCallback(Billing::PurchaseStatus status, const std::string& token) {
    Game::SetShowLoader(false);
    const bool isPurchased = status == Billing::PurchaseStatus::Purchased;
    if (isPurchased && token.empty()) return AnalyticsManager::Shop::PurchasedButTokenIsEmpty();
    Trace("[4] Receive purchase result form store. PurchaseStatus:{0}, Token:{1}", status, Mask(token));
    if (isPurchased) {
        Token.Set(token);
        Settings::Save();
    }
    SendPurchaseResult(!isPurchased);
}

void StartStorePurchase() {
    const bool isGlobal = GameStringTable::CurrentDomain() == GameStringTable::Domain::COM;
    const std::string sku = isGlobal ? support::ToLower(PackId.Get()) : PackId.Get();
    Trace("[3] Send purchase request to store. packId:{0}, payload:{1}", sku, Mask(Payload.Get()));
    // The store's sheet is a part of the player's press: a second press of it waits until the store has answered and
    // the game has told the server what came of it.
    const auto onStore = [press = Presses::Hold()](Billing::PurchaseStatus status, const std::string& token) {
        Presses::Resume(press, [&] { DispatchPurchaseCallback(status, token); });
    };
    Billing::StartPurchase(sku, onStore, Payload.Get());
}

bool OnPayload(NetRequest& request, const ParseResult& reply) {
    if (!request.IsOwnReply(reply)) return false;
    Trace("[2] Payload received from server, IsValid:{0}, ErrorType:{1}.", true, reply.ErrorType);
    const auto* issued = reply.Succeeded() ? reply.Value<std::vector<std::string>>() : nullptr;
    if (!issued || issued->size() < 2) {
        Game::SetShowLoader(false);
        reply.ErrorType == Error::CanNotBuyThisPackage ? Base::network().GetProfile() : SendPurchaseResult(true);
        return request.Return(std::nullopt, handled);
    }

    const std::string& packId = issued->at(0);
    const std::string& payload = issued->at(1);
    PackId.Set(packId);
    Payload.Set(payload);
    for (const auto* setting : {&Token, &OrginalJson, &Signature, &LastError}) setting->Set("");
    // The store's dialog takes the screen, and the system may end the game behind it.
    Settings::Save();
    Trace("Purchase PackId: {0}", packId);
    Trace("Purchase Payload: {0}", Mask(payload));
    StartStorePurchase();
    return request.Return(reply.ErrorType, handled);
}

// The player was told that the purchase failed and has left the shop: a payment starts only from a press of the
// player's while the shop that asked for it is up. The payload is closed on the server as a cancelled one is, and what
// is stored is left alone, for it may be another purchase's by now.
bool OnLatePayload(NetRequest& request, const ParseResult& reply) {
    if (!request.IsOwnReply(reply)) return false;
    Trace("[2] Payload received from server after the game gave up on it, ErrorType:{0}: no purchase starts.",
          reply.ErrorType);
    const auto* issued = reply.Succeeded() ? reply.Value<std::vector<std::string>>() : nullptr;
    if (issued && issued->size() >= 2) {
        const auto onCancelled = [](NetRequest& cancel, const ParseResult& answer) {
            if (!cancel.IsOwnReply(answer)) return false;
            Trace("UpdateMarketPurchaseStatus: a payload that came late is cancelled, ErrorType:{0}", answer.ErrorType);
            return cancel.Return(std::nullopt, handled);
        };
        Base::network().UpdateMarketPurchaseStatus(issued->at(1), "cancel", "", "", "",
                                                   {.tag = "UMPStatus", .callback = onCancelled});
    }
    return request.Return(std::nullopt, handled);
}

void TakeHeldPurchase(const Billing::History& first) {
    Trace("Purchase Data: sku:{0}, status:{1}, payload:{2}, token:{3}", first.sku, first.status, Mask(first.payload),
          Mask(first.token));
    ClearAll();
    PackId.Set(first.sku);
    Payload.Set(first.payload);
    Token.Set(first.token);
    ShopItemManager::SetLastUsedPackage(first.sku);
    SendPurchaseResult(false);
}

void OnHeldPurchases(bool succeeded, const std::vector<Billing::History>& held) {
    Trace("Get Purchased {0}", succeeded);
    Game::SetShowLoader(false);
    if (held.empty()) return void(UINotificationBox::Show(101067));
    TakeHeldPurchase(held.front());
}

}  // namespace

void Purchase(std::string_view packageId, std::optional<MarketStore> store) {
    ShopItemManager::SetLastUsedPackage(packageId);
    if (IsPaid()) {
        UINotificationBox::Show(101060);
        return SendPurchaseResult(false);
    }
    if (!store) return support::Log::Error(support::Format("[Purchasing] Package {0} names no store.", packageId));

    Game::SetShowLoader(true);
    if (TakesGameCurrency(*store)) {
        const auto onReply = [](NetRequest& request, const ParseResult& reply) {
            if (!request.IsOwnReply(reply)) return false;
            OnMarketItemBought(reply);
            return request.Return(reply.ErrorType, handled);
        };
        return Base::network().BuyMarketItem(packageId, {.tag = "Purchase.BuyMarketItem", .callback = onReply});
    }
    Trace("[1] Send payload request to server. PackId:{0},  Store:{1}", packageId, store);
    PackId.Set(std::string(packageId));
    Base::network().GetPayload(packageId, *store,
                               {.tag = "Purchase.GetPayload", .callback = OnPayload, .afterGiveUp = OnLatePayload});
}

void SendPurchaseResult(bool cancelled) {
    if (!cancelled && !IsPaid()) return;
    const std::string result = cancelled ? "cancel" : Token.Get();
    Trace("[5] Send purchase result to server and get asset from it if is succeed. Token: {0}",
          cancelled ? result : Mask(result));

    const auto onReply = [cancelled](NetRequest& request, const ParseResult& reply) {
        if (!request.IsOwnReply(reply)) return false;
        if (!cancelled) {
            RecallPaidPackage();
            OnMarketItemBought(reply);
        }
        const ShopPackage last = ShopItemManager::LastBuyPackage();
        Trace("UpdateMarketPurchaseStatus: PackageId:{0}, ErrorType:{1}", last ? last->PackageId : "", reply.ErrorType);
        return request.Return(cancelled ? std::nullopt : reply.ErrorType, handled);
    };
    // What the store charged is credited, also after the game gave up waiting for the answer.
    Base::network().UpdateMarketPurchaseStatus(Payload.Get(), result, LastError.Get(), OrginalJson.Get(),
                                               Signature.Get(),
                                               {.tag = "UMPStatus", .callback = onReply, .afterGiveUp = onReply});
    if (cancelled) ClearLastPurchaseState();
}

// A run that ended between the store's charge and the storing of its token left nothing to send, but the store still
// holds the purchase. The player need not know of the question, only of what it finds.
void ResumeInterruptedPurchase() {
    if (IsPaid()) return SendPurchaseResult(false);
    Billing::GetPurchases([](bool succeeded, const std::vector<Billing::History>& held) {
        Trace("Get Purchased {0}", succeeded);
        if (!held.empty() && !IsPaid()) TakeHeldPurchase(held.front());
    });
}

void CheckMarketPurchases() {
    Game::SetShowLoader(true);
    Billing::GetPurchases(OnHeldPurchases);
}

void ClearLastPurchaseState() {
    ClearAll();
    Trace("UpdateMarketPurchaseStatus: Purchase Info Cleared!");
}

}  // namespace Lumo::Tarvelund::Purchasing
