/*
 * Reads the stored sticker catalogue into one static list and turns an index or a text into a
 * bubble over a hero. OnDownloadCompleted fills the list, and until then the lookups by group and
 * by index find nothing. The bubbles are copies of the scene instance's prototypes, so creating
 * one needs a StickerManager in the scene.
 */
#include "app/content/StickerManager.h"

#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/screens/hud/Sticker.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(StickerManager, NetContent) {
    FIELDS(protoform, dialogProtoform);
}

std::vector<StickerManager::StickerSpec> StickerManager::stickers;

// Chosen anew at each call, so a change of language needs no reload of the catalogue.
std::string StickerManager::StickerSpec::text() const {
    return PersianText(GameStringTable::IsRtlMode() ? text_fa : text_en);
}

Ref<StickerManager> StickerManager::Instance() {
    return Scene::Single<StickerManager>();
}

void StickerManager::OnDownloadCompleted() {
    // Without this, a second download would add every sticker again.
    stickers.clear();
    for (const Content& entry : contents) LoadSpecs(entry);
}

void StickerManager::LoadSpecs(const Content& entry) {
    for (const XmlRecord& sticker : XmlRecord::ReadAll(WarnOfUnknownNodes(OpenXml(entry)), "sticker")) {
        // The child "id" wins over the attribute: with the attribute 4 and the child 7 the index
        // is 7, and with neither it is 0.
        const auto id = sticker.Find("id");
        // A sticker without a group is free (0), while a group that is not a number becomes -1 and
        // so is not free.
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

Ref<Sticker> StickerManager::CreateStickerObject(std::string text, bool isDialog) {
    const auto bubble = Instantiate(isDialog ? Instance()->dialogProtoform : Instance()->protoform);
    return bubble->GetComponent<Sticker>()->SetText(std::move(text));
}

Ref<Sticker> StickerManager::CreateStickerObject(int index) {
    // If two stickers share an index, the first in the catalogue is taken.
    const auto found = std::ranges::find(stickers, index, &StickerSpec::index);
    return found == stickers.end() ? nullptr : CreateStickerObject(found->text(), false);
}

void StickerManager::DisplayPlayerSticker(int index) {
    if (board()) board()->ownHero->ShowSticker(CreateStickerObject(index));
}

void StickerManager::DisplayOpponentSticker(std::string_view text) {
    if (!board()) return;
    Hero& speaker = *board()->oppHero;
    // The bar is looked for first: "x|120" shows string 120 in a dialog bubble, and a number that
    // is 0 or unreadable shows nothing.
    if (const auto pieces = support::Split(text, '|'); pieces.size() > 1) {
        const int id = support::ToInt(pieces[1]);
        if (id > 0) speaker.ShowSticker(CreateStickerObject(GameStringTable::Get(id, true), true));
        return;
    }
    // "12" is sticker 12 of the catalogue. Text that is no number gives -1 and goes on to be shown
    // as it was sent.
    if (const int index = support::ToInt(text, -1); index >= 0) return speaker.ShowSticker(CreateStickerObject(index));
    const auto languages = support::Split(text, "--");
    // "Salam--Hello" gives "Hello" in a left-to-right language and "Salam" otherwise. Without "--"
    // the whole text serves both.
    const bool isEnglish = !GameStringTable::IsRtlMode() && languages.size() > 1;
    speaker.ShowSticker(CreateStickerObject(PlayerName(languages[isEnglish ? 1 : 0]), false));
}

}  // namespace Lumo::Tarvelund
