#include "app/content/StickerManager.h"

#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "app/root/Game.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(StickerManager, NetContent) {}

std::vector<StickerManager::StickerSpec> StickerManager::stickers;

std::string StickerManager::StickerSpec::text() const {
    return PersianText(GameStringTable::IsRtlMode() ? text_fa : text_en);
}

Ref<StickerManager> StickerManager::Instance() {
    return Scene::Single<StickerManager>();
}

void StickerManager::OnDownloadCompleted() {
    stickers.clear();
    for (const Content& entry : contents) LoadSpecs(entry);
}

void StickerManager::LoadSpecs(const Content& entry) {
    for (const XmlRecord& sticker : XmlRecord::ReadAll(WarnOfUnknownNodes(OpenXml(entry)), "sticker")) {
        const auto id = sticker.Find("id");
        stickers.push_back({
            .group = support::ToInt(sticker.Find("group").value_or("0"), -1),
            .index = id ? support::ToInt(*id) : sticker.Id(),
            .text_fa = sticker.Text("fa"),
            .text_en = sticker.Text("en"),
        });
    }
}

std::vector<StickerManager::StickerSpec> StickerManager::GetStickersByGroup(int group) {
    std::vector<StickerSpec> found = stickers;
    std::erase_if(found, [&](const StickerSpec& sticker) { return sticker.group != group; });
    return found;
}

bool StickerManager::IsStickerGroupUnlocked(int group) {
    return group == 0 || game().player.IsAssetUnlocked(static_cast<Asset>(group));
}

}  // namespace Lumo::Tarvelund
