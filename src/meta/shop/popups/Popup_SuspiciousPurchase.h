#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

// Tells of a purchase that could not be finished, and how to reach support. The set-up operations chain.
class Popup_SuspiciousPurchase : public GUI_Popup {
public:
    Ref<Label> desc;
    Ref<Label> checkMarket;
    Ref<SceneItem> generalContactPanel;
    Ref<SceneItem> missingSkuPanel;

    Ref<Popup_SuspiciousPurchase> Setup();
    Ref<Popup_SuspiciousPurchase> SetupContactPanel(bool isPurchaseSuccessful);
    // What support needs to find the purchase. It is shown, and goes into the e-mail.
    Ref<Popup_SuspiciousPurchase> SetupExtraData(std::string data);

    // Closing it forgets the purchase, so only its own button does that.
    void Back() override {}
    void OnDismiss();
    void OnCheckMarket();
    void OnCheckTelegram();
    void OnCheckDiscord();
    void OnCheckEmail();

private:
    std::string extraData;
};

}  // namespace Lumo::Tarvelund
