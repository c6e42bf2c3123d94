/*
 * Fills the popup about an unfinished purchase and leads its buttons to the market check or to a
 * contact channel. Setup and SetupExtraData both write the same description, so the one called
 * last decides what is read there. The extra data is kept besides, as the e-mail needs it later.
 */
#include "meta/shop/popups/Popup_SuspiciousPurchase.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/sharing/SocialAndSharing.h"
#include "engine/platform/Deployment.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {
namespace {

const Deployment::Key telegramChannel("telegramChannel", Deployment::NonEmptyText());

}  // namespace

DESCRIBE_COMPONENT(Popup_SuspiciousPurchase, GUI_Popup) {
    FIELDS(desc, checkMarket, generalContactPanel, missingSkuPanel);
    OPERATIONS(OnDismiss, OnCheckMarket, OnCheckTelegram, OnCheckDiscord, OnCheckEmail);
}

Ref<Popup_SuspiciousPurchase> Popup_SuspiciousPurchase::Setup() {
    GeneralEM::SetText(*desc, GameStringTable::Get(101161, true, ShopItemManager::MarketName()));
    GeneralEM::SetText(*checkMarket, GameStringTable::Get(101162, true, ShopItemManager::MarketName()));
    return Ref(this);
}

Ref<Popup_SuspiciousPurchase> Popup_SuspiciousPurchase::SetupContactPanel(bool isPurchaseSuccessful) {
    // The two panels exclude each other: true shows missingSkuPanel, false generalContactPanel.
    missingSkuPanel->SetActive(isPurchaseSuccessful);
    generalContactPanel->SetActive(!isPurchaseSuccessful);
    return Ref(this);
}

Ref<Popup_SuspiciousPurchase> Popup_SuspiciousPurchase::SetupExtraData(std::string data) {
    extraData = std::move(data);
    GeneralEM::SetText(*desc, GameStringTable::Get(101166, true));
    // The data is escaped for the label only, so that characters of the markup in it are shown as
    // they are. The e-mail gets the plain text.
    desc->SetText(desc->Text() + Markup::Escape(extraData));
    return Ref(this);
}

void Popup_SuspiciousPurchase::OnDismiss() {
    Purchasing::ClearLastPurchaseState();
    // The base class must be named here, because this class's own Back does nothing and the popup
    // would stay open.
    GUI_Popup::Back();
}

void Popup_SuspiciousPurchase::OnCheckMarket() {
    // The popup stays open during the check, and the purchase is not forgotten by it.
    Purchasing::CheckMarketPurchases();
}

void Popup_SuspiciousPurchase::OnCheckTelegram() {
    SocialAndSharing::OpenTelegram(telegramChannel.Value());
}

void Popup_SuspiciousPurchase::OnCheckDiscord() {
    SocialAndSharing::OpenDiscord();
}

void Popup_SuspiciousPurchase::OnCheckEmail() {
    SocialAndSharing::SendEmail(extraData);
}

}  // namespace Lumo::Tarvelund
