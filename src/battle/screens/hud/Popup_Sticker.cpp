/*
 * Fills the picker with one group of stickers at a time and sends the one that is picked. It opens
 * on the free group, and the arrows step from there through the unlocked ones, each step
 * rebuilding the container. A bubble carries its index in the catalogue, which comes back through
 * OnStickerSelect when it is touched.
 */
#include "battle/screens/hud/Popup_Sticker.h"

#include "app/content/StickerManager.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "battle/screens/hud/Sticker.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

constexpr Asset freeGroup{0};
// The arrows follow this order. The free group has to stay first, because currGroupIndex starts at
// 0 and OnCreate shows freeGroup without setting it.
constexpr std::array groups{freeGroup,
                            Asset::StickerPack_3,
                            Asset::StickerPack_4,
                            Asset::StickerPack_5,
                            Asset::StickerPack_6,
                            Asset::StickerPack_26,
                            Asset::StickerPack_27,
                            Asset::StickerPack_28,
                            Asset::StickerPack_31,
                            Asset::StickerPack_32,
                            Asset::StickerPack_33};

bool IsOwned(Asset group) {
    return StickerManager::IsStickerGroupUnlocked(static_cast<int>(group));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_Sticker, GUI_Popup) {
    FIELDS(nextButton, prevButton, stickerContainer);
    OPERATIONS(OnNextPrevTouch);
}

Ref<Popup_Sticker> Popup_Sticker::Instance() {
    return Scene::Single<Popup_Sticker>();
}

void Popup_Sticker::OnCreate() {
    // With a single unlocked group there is nowhere to step to, so the arrows are hidden.
    const bool ownsAPack = std::ranges::count_if(groups, IsOwned) > 1;
    nextButton->SetActive(ownsAPack);
    prevButton->SetActive(ownsAPack);
    ShowStickers(freeGroup);
}

void Popup_Sticker::OnStart() {
    if (Game::IsFinishing()) Back();
}

void Popup_Sticker::ShowStickers(Asset group) {
    TransformEM::RemoveChildren(stickerContainer->sceneItem());
    for (const auto& spec : StickerManager::GetStickersByAsset(group)) {
        const auto bubble = StickerManager::CreateStickerObject(spec.text(), false);
        bubble->index = spec.index;
        bubble->sceneItem().SetParent(stickerContainer->sceneItem());
    }
}

void Popup_Sticker::OnNextPrevTouch(int step) {
    constexpr int count = groups.size();
    // Stepping back adds count - 1 instead of subtracting 1, so the remainder is never negative:
    // with 11 groups, 0 goes to 10. Locked groups are passed over, and the loop needs one unlocked
    // group to end.
    do currGroupIndex = (currGroupIndex + (step < 0 ? count - 1 : 1)) % count;
    while (!IsOwned(groups[currGroupIndex]));
    ShowStickers(groups[currGroupIndex]);
}

void Popup_Sticker::OnStickerSelect(int index) {
    network().SendChat(std::to_string(index));
    StickerManager::DisplayPlayerSticker(index);
    Back();
}

}  // namespace Lumo::Tarvelund
