#pragma once

#include "app/content/NetContent.h"
#include "protocol/wire/Asset.h"

namespace Lumo::Tarvelund {

class Sticker;

// The short remarks that a player can show over a hero during a battle.
class StickerManager : public NetContent {
public:
    struct StickerSpec {
        int group = 0;  // The number of the asset that unlocks it; 0 for the free ones.
        int index = 0;
        std::string text_fa, text_en;

        // Ready for display.
        std::string text() const;
    };

    static std::vector<StickerSpec> stickers;

    // The two kinds of bubble.
    Ref<SceneItem> protoform;
    Ref<SceneItem> dialogProtoform;

    static Ref<StickerManager> Instance();
    void OnDownloadCompleted() override;

    static std::vector<StickerSpec> GetStickersByGroup(int group);
    static std::vector<StickerSpec> GetStickersByAsset(Asset asset) {
        return GetStickersByGroup(static_cast<int>(asset));
    }
    static bool IsStickerGroupUnlocked(int group);

    // The text must be ready for display.
    static Ref<Sticker> CreateStickerObject(std::string text, bool isDialog);
    // None for an index that the catalogue lacks.
    static Ref<Sticker> CreateStickerObject(int index);
    static void DisplayPlayerSticker(int index);
    // A sticker's index, "Persian--English", or "anything|the number of a string".
    static void DisplayOpponentSticker(std::string_view text);

private:
    static void LoadSpecs(const Content& entry);
};

}  // namespace Lumo::Tarvelund
