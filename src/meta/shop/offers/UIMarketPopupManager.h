#pragma once

#include "app/Base.h"
#include "meta/shop/ShopItemManager.h"

namespace Lumo::Tarvelund {

// The main menu's buttons for the special offer, with what is left of it, and for the starter packs. Each shows only
// while there is something to offer.
class UIMarketPopupManager : public Base {
public:
    // Set it to have the offer opened within a second.
    static inline bool ShowPopup = false;

    Ref<SceneItem> content;
    Ref<Label> activeTime;
    Ref<SceneItem> starterContent;

    bool Open() const { return content->ActiveSelf(); }
    void SetOpen(bool open) { content->SetActive(open); }
    // Null hides the button.
    void UpdateData(const ShopPackage& package);
    void OnClick();
    void OnStarterClick();

private:
    void OnCreate() override { StartRoutine(FollowOffers()); }
    Routine FollowOffers();
};

}  // namespace Lumo::Tarvelund
