// Takes its first byte for the catalogue, and the rest for the document that the locator's link served for it.

#include <array>

#include "GameHarness.h"
#include "Promise.h"
#include "app/content/Achievements.h"
#include "app/content/CardManager.h"
#include "app/content/CardPicsManager.h"
#include "app/content/CountryManager.h"
#include "app/content/GameStringTable.h"
#include "app/content/HeroManager.h"
#include "app/content/StickerManager.h"
#include "engine/scene/Scene.h"
#include "support/Text.h"

using namespace Lumo;
using namespace Lumo::Tarvelund;

namespace {

// What each catalogue gives its callers, asked of whatever it read.
void UseCards() {
    for (const CardManager::CardSpec& spec : CardManager::Instance()->cardSpecs) {
        // A code with blanks around it is kept as it came, and the look-up trims the code that it is asked for.
        if (support::Trim(spec.code) == spec.code) {
            fuzzing::Expect(CardManager::GetSpecByCode(spec.code) != nullptr, "a card that was read can be found");
        }
        (void)spec.name(), (void)spec.desc(), (void)spec.story(), (void)spec.Class();
        // The rarity is the code's second character, which a code of one character lacks: reading it is an error.
        if (support::Length(spec.code) >= 2) {
            fuzzing::Refuses([&] { CardManager::GetColorByRarityCode(CardManager::GetRarityCode(spec.code)); });
        }
    }
}

void UseHeroes() {
    for (int type = 0; type <= static_cast<int>(HeroType::Count); ++type) {
        const auto hero = static_cast<HeroType>(type);
        (void)HeroManager::GetHeroSpec(hero).name();
        for (const Asset look : {Asset::Null, Asset::HeroPic_18_Hunter2, Asset::HeroPic_19_Mage2_Malco}) {
            (void)HeroManager::GetHeroName(hero, look);
            (void)HeroManager::GetHeroImage(hero, look);
        }
        HeroManager::GetHeroTypeFromCode(HeroManager::GetHeroCodeFromType(hero));
    }
}

void UseAchievements() {
    for (int id = -1; id < 40; ++id) {
        if (const auto item = Achievements::Get(id)) fuzzing::Expect(item->id == id, "an achievement is found by id");
    }
    Achievements::HasNewAchievement();
}

void UseCountries() {
    for (const auto& country : CountryManager::countries) {
        fuzzing::Expect(CountryManager::GetCountyFlagByCode(country.code) != nullptr, "a country has a flag");
        (void)country.name();
    }
}

void UseStickers() {
    for (const auto& sticker : StickerManager::stickers) {
        (void)sticker.text();
        StickerManager::IsStickerGroupUnlocked(sticker.group);
        fuzzing::Expect(!StickerManager::GetStickersByGroup(sticker.group).empty(), "a sticker is in its group");
    }
}

void UseStrings() {
    for (int id : {0, 1, 100, 1001}) (void)GameStringTable::Get(id, true);
}

// A picture's name becomes part of its file's name.
void UsePictureList() {
    using namespace std::string_view_literals;
    for (const NetContent::Content& entry : engine::Scene::FindFirst<CardPicsManager>(true)->contents) {
        fuzzing::Expect(entry.name.find_first_of("/\\\0"sv) == std::string::npos,
                        "no picture is named out of its folder");
    }
}

struct Catalogue {
    NetContent* (*find)();
    void (*use)();
};

template <class T>
NetContent* Find() {
    return engine::Scene::FindFirst<T>(true).Get();
}

const std::array catalogues{
    Catalogue{Find<CardManager>, UseCards},           Catalogue{Find<HeroManager>, UseHeroes},
    Catalogue{Find<Achievements>, UseAchievements},   Catalogue{Find<CountryManager>, UseCountries},
    Catalogue{Find<StickerManager>, UseStickers},     Catalogue{Find<GameStringTable>, UseStrings},
    Catalogue{Find<CardPicsManager>, UsePictureList},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return -1;
    const fuzzing::LogWatch watch;
    const Catalogue& catalogue = catalogues[fuzzing::Choose(data[0], catalogues.size())];
    NetContent& content = *catalogue.find();
    const std::string document(data + 1, size - 1);

    content.contents.resize(1);
    const NetContent::Content& entry = content.contents.front();
    entry.SetSavedContentText(document);
    entry.SetVersion("1");
    fuzzing::Refuses([&] { content.OnDownloadCompleted(); });
    // A document that is no XML is fetched again when the locator is next read.
    if (!NetContent::ParseXml(document)) fuzzing::Expect(entry.Version() == "0", "an unreadable document is refetched");
    catalogue.use();
    fuzzing::SettleGame();
    return 0;
}
