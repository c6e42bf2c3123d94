/*
 * Presents what a purchase has brought, either as a row of pictures with running numbers or as a
 * heap of card packs. Both popups do their quick work in Setup and leave the timed part to
 * routines that go on over later frames. The row runs a routine for each item shown, while the
 * heap has a single one that creates its packs in turn.
 */
#include "meta/shop/popups/Popup_ShopReceivedItems.h"

#include "app/helpers/TransformEM.h"
#include "app/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "meta/shop/tiles/UIShopPicture.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_ShopReceivedItems, GUI_Popup) {
    FIELDS(frame, title, items);
}

DESCRIBE_COMPONENT(UIShopCardPack, Base) {
    OPERATIONS(Drop);
}

DESCRIBE_COMPONENT(Popup_ShopPreviewCardPack, GUI_Popup) {
    FIELDS(cardPack1Protoform, cardPack2Protoform, cardPackContainer);
}

void Popup_ShopReceivedItems::Setup(const ShopPackage& package) {
    const std::string label = PersianText(package->Lable);
    title->SetText(label.empty() ? PersianText(package->Title) : label);

    const std::vector<Asset>& assets = package->Asset.value();
    // The loop runs over the slots, not the assets: unused slots are hidden, and assets beyond the
    // last slot are not shown. The index is also the delay in seconds, so the third item starts
    // counting after 2 seconds.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].picture->sceneItem().SetActive(i < assets.size());
        if (i >= assets.size()) continue;
        items[i].picture->Show(assets[i]);
        StartRoutine(items[i].SetText(ProductCountAt(*package, i).value_or(0), static_cast<float>(i)));
    }
    if (assets.size() == 1) TransformEM::SetAnchordWidth(*frame, 400);
}

Routine Popup_ShopReceivedItems::ReceivedItem::SetText(int count, float delay) const {
    countLabel->SetText("");
    if (count < 2) co_return;
    co_await Seconds(delay);
    const auto sound = SoundManager::PlaySound("counter", 0, 0.5f);
    for (double shown = 0; std::abs(count - shown) > 2;) {
        // Each frame covers a share of what is still missing, so the number runs fast at first and
        // slows towards the end. With a count of 100 and frames of 0.02 seconds it goes 6, then
        // 11.64, shown rounded. The loop stops within 2 of the target, as the steps would become
        // ever smaller, and the exact count is written afterwards.
        shown += (count - shown) * Time::Delta() * 3;
        countLabel->SetText(PersianText(support::RoundToInt(shown)));
        co_await NextFrame();
    }
    countLabel->SetText(PersianText(count));
    SoundManager::StopPlayer(sound);
}

void UIShopCardPack::Reset(Ref<SceneItem> container, int index, int count, float baseZ) {
    if (sceneItem().Parent() != container) sceneItem().SetParent(container);
    const int perRow = std::clamp(count, 1, 5);
    const int row = index / perRow;
    // Centres the row on zero. With five per row the columns give -2 to 2, with two they give -0.5
    // and 0.5. Pack 7 of 16 is in row 1, column 2, so it lies in the middle, and a baseZ of -500
    // becomes -530.
    const float fromMiddle = static_cast<float>(index % perRow) - static_cast<float>(perRow - 1) / 2;
    const float step = rectTransform()->Size().x - 20;
    rectTransform()->SetAnchoredPosition3D({step * fromMiddle, 0, baseZ - 30 * static_cast<float>(row)});
    transform().SetLocalEulerAngles({0, 0, Random::Range(-15, 15)});
}

void UIShopCardPack::Drop() {
    const auto animation = GetComponent<Animation>();
    if (!animation) return;
    animation->Stop();
    // Stopping and rewinding first makes a repeated drop start from the beginning.
    animation->Rewind();
    animation->Play();
}

void Popup_ShopPreviewCardPack::Setup(int packCount, Asset asset) {
    constexpr int mostPacks = 16;
    // A count of zero or less leaves the present heap as it is, because it returns before the
    // clearing.
    if (packCount <= 0) return;
    packList.clear();
    TransformEM::RemoveChildren(*cardPackContainer);
    const bool isSpecial = asset == Asset::SpecialCardPack_29;
    if (!isSpecial && asset != Asset::NormalCardPack_2) return Back();
    StartRoutine(DropPacks(isSpecial ? cardPack2Protoform : cardPack1Protoform, std::min(packCount, mostPacks)));
}

Routine Popup_ShopPreviewCardPack::DropPacks(Ref<UIShopCardPack> protoform, int count) {
    co_await Seconds(0.5f);
    Random::Seed(support::DateTime::Now().Millisecond());
    for (int i = 0; i < count; ++i) {
        packList.push_back(Instantiate(protoform, cardPackContainer));
        packList.back()->Reset(cardPackContainer, i, count, -500);
        // The wait depends on a random draw, so some packs appear together and others a frame
        // apart, which makes the fall uneven.
        if (Random::Range(1, 10) >= 6) co_await EndOfFrame();
    }
}

}  // namespace Lumo::Tarvelund
