#pragma once

#include "app/content/NetContent.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund {

// The heroes' downloaded names and built-in pictures.
class HeroManager : public NetContent {
public:
    struct HeroSpec {
        HeroType type = HeroType::UnknownType;
        std::string code;
        std::string name_fa, name_en;
        std::string name_2_fa, name_2_en;  // Of the second look.
        std::string group_en, group_fa;

        // In the current language, not shaped.
        const std::string& name() const;
        const std::string& name_2() const;
        const std::string& groupName() const;
    };

    // By HeroType, 0 to 8; the alternatives, which are the story's characters, by their own number.
    struct HeroImagesModel {
        using Sprites = std::vector<std::shared_ptr<Sprite>>;
        Sprites heroFace_Set_1, heroFace_Set_1_versus;
        Sprites heroFace_Set_2, heroFace_Set_2_versus;
        Sprites heroFace_Alternative, heroFace_Alternative_versus;
        Sprites heroLogo, heroSymbol, heroAbility;
    };

    HeroImagesModel heroConfig_IR;
    HeroImagesModel heroConfig_COM;

    static Ref<HeroManager> Instance();
    static const HeroImagesModel& CurrentImagesModel();
    void OnDownloadCompleted() override;

    // By the first letter; UnknownType for a card of no hero.
    static HeroType GetHeroTypeFromCode(std::string_view code);
    // "G" for no hero, and empty for what is no hero type.
    static std::string GetHeroCodeFromType(HeroType heroType);

    // Without texts when the catalogue has no such hero.
    static HeroSpec GetHeroSpec(HeroType heroType);
    static HeroSpec GetHeroSpec(int heroType) { return GetHeroSpec(static_cast<HeroType>(heroType)); }
    // `asset` picks the second look when it is one. The name is not shaped. Empty, or none, for what is no hero.
    static std::string GetHeroName(HeroType heroType, Asset asset);
    static std::shared_ptr<Sprite> GetHeroImage(HeroType heroType, Asset asset);
    static std::shared_ptr<Sprite> GetHeroVersusImage(HeroType heroType, Asset asset);
    // From 1.
    static std::shared_ptr<Sprite> GetAltImage(int index);
    static std::shared_ptr<Sprite> GetAltVersusImage(int index);

private:
    static void LoadSpecs(const Content& entry);

    static std::vector<HeroSpec> heroSpecs;
};

DESCRIBE_RECORD(HeroManager::HeroImagesModel, heroFace_Set_1, heroFace_Set_1_versus, heroFace_Set_2,
                heroFace_Set_2_versus, heroFace_Alternative, heroFace_Alternative_versus, heroLogo, heroSymbol,
                heroAbility);

}  // namespace Lumo::Tarvelund
