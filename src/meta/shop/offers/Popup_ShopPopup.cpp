/*
 * Shows one offer in a popup and starts its purchase. Setup fills the texts, prices, products and
 * pictures from the package and makes the clock; it has to come before the other steps, which use
 * what it stored. From then on each frame rewrites the remaining time and closes the popup when
 * the offer runs out or the main menu is no longer open.
 */
#include "meta/shop/offers/Popup_ShopPopup.h"

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/menu/GUI_MainMenu.h"
#include "meta/shop/Purchasing.h"
#include "meta/shop/ShopPrice.h"
#include "meta/shop/tiles/UIShopPicture.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_ShopPopup, GUI_Popup) {
    FIELDS(lable, description, activeTime, discountPercent, mainPrice, discountPrice, syncingPrice, discountParts);
    FIELDS(titles, pictures);
    OPERATIONS(OnOK);
}

Ref<Popup_ShopPopup> Popup_ShopPopup::Setup(ShopPackage package) {
    pack = std::move(package);
    lable->SetText(PersianText(pack->Lable));
    GeneralEM::SetText(*description, PersianText(pack->Description));
    GeneralEM::SetText(*discountPercent, PersianText(pack->DiscountTitle));
    ShopPrice::ShowMain(mainPrice, pack, syncingPrice);
    ShopPrice::ShowDiscounted(discountPrice, pack, syncingPrice);
    for (const auto part : discountParts) part->SetActive(pack->IsDiscounted());
    clock_ = OfferClock(*pack);
    ShowProducts();
    ShowPictures();
    mainMenu = Scene::FindFirst<GUI_MainMenu>();
    return Ref(this);
}

// Products beyond the last slot are left out.
void Popup_ShopPopup::ShowProducts() {
    for (const Titles& slot : titles) slot.kickstand->SetActive(false);
    const size_t products = pack->ProductCount.size();
    // The first slot is laid out for a single product, with count and title apart. Several
    // products start at the second slot: three of them take slots 1, 2 and 3.
    const size_t first = products == 1 ? 0 : 1;
    for (size_t i = 0; i < products && first + i < titles.size(); ++i) {
        const Titles& slot = titles[first + i];
        const std::string count = PersianText(pack->ProductCount[i]);
        // There may be fewer titles than counts; the name is then empty.
        const std::string name = i < pack->ProductTitle.size() ? PersianText(pack->ProductTitle[i]) : "";
        slot.kickstand->SetActive(true);
        if (products == 1) {
            slot.productCount->SetText(count);
            slot.productTitle->SetText(name);
        } else {
            const bool rtl = GameStringTable::IsRtlMode();
            slot.productCount->SetText(rtl ? fmt::format("{} {}", name, count) : fmt::format("{} {}", count, name));
        }
        if (slot.extraFree) slot.extraFree->SetText(PersianText(pack->ExtraFreeTitle));
    }
}

void Popup_ShopPopup::ShowPictures() {
    for (const auto picture : pictures) picture->sceneItem().SetActive(false);
    const std::vector<Asset>& assets = pack->Asset.value();
    const size_t first = assets.size() == 1 ? 0 : 1;
    // Unlike the products, pictures are shown all or not at all: three assets need four pictures,
    // since the first is kept for a lone asset.
    if (first + assets.size() > pictures.size()) return;
    for (size_t i = 0; i < assets.size(); ++i) pictures[first + i]->Show(assets[i]);
}

void Popup_ShopPopup::OnFrame() {
    // The clock comes first in the test, so the label is written in every frame. A clock that was
    // never set up has nothing left and closes the popup.
    if (!clock_.Show(*activeTime) || !mainMenu || !mainMenu->IsOpen()) Back();
}

void Popup_ShopPopup::OnOK() {
    Purchasing::Purchase(pack->PackageId, pack->Store);
    Back();
}

bool Popup_ShopPopup::IsFree() const {
    return pack && ShopPrice::IsRealMoney(pack->PriceCurrency);
}

}  // namespace Lumo::Tarvelund
