/*
 * Loads the heroes' names from downloaded XML, converts between code letters and HeroType, and
 * chooses the heroes' pictures. Names come from the static `heroSpecs`, which is rebuilt after a
 * download, and follow the current language. Pictures come from one of two image models set on the
 * component and follow the current domain, so they do not depend on the download.
 */
#include "app/content/HeroManager.h"

#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "app/helpers/LumoEM.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using Sprites = HeroManager::HeroImagesModel::Sprites;

// A letter's position is its HeroType value: G is 0, H is 1, M is 3. A new hero needs its letter
// at the matching place, and `lastHero` must never pass the end of this text.
constexpr std::string_view heroLetters = "GHPMWDARN";  // By HeroType.
constexpr int lastHero = static_cast<int>(HeroType::Shaman);

std::shared_ptr<Sprite> At(const Sprites& sprites, int index) {
    // A list may be shorter than the number of heroes: with 5 sprites, index 4 gives the last and
    // index 5 gives null.
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

// A second look belongs to one hero, whichever was asked for.
std::shared_ptr<Sprite> Face(const Sprites& first, const Sprites& second, HeroType heroType, Asset asset) {
    // If the asset belongs to hero 3, the result is the second set's picture 3, even when
    // `heroType` is 5. If it belongs to no hero, the first set's picture 5 is given. The search
    // starts at 1 because 0 is the neutral G.
    for (int hero = 1; hero <= lastHero; ++hero) {
        if (LumoEM::GetCorrespondingAsset(static_cast<HeroType>(hero)) == asset) return At(second, hero);
    }
    return At(first, static_cast<int>(heroType));
}

}  // namespace

DESCRIBE_COMPONENT(HeroManager, NetContent) {
    FIELDS(heroConfig_IR, heroConfig_COM);
}

std::vector<HeroManager::HeroSpec> HeroManager::heroSpecs;

const std::string& HeroManager::HeroSpec::name() const {
    return GameStringTable::IsRtlMode() ? name_fa : name_en;
}

const std::string& HeroManager::HeroSpec::name_2() const {
    return GameStringTable::IsRtlMode() ? name_2_fa : name_2_en;
}

const std::string& HeroManager::HeroSpec::groupName() const {
    return GameStringTable::IsRtlMode() ? group_fa : group_en;
}

Ref<HeroManager> HeroManager::Instance() {
    return Scene::Single<HeroManager>();
}

const HeroManager::HeroImagesModel& HeroManager::CurrentImagesModel() {
    const bool isIr = GameStringTable::CurrentDomain() == GameStringTable::Domain::IR;
    return isIr ? Instance()->heroConfig_IR : Instance()->heroConfig_COM;
}

void HeroManager::OnDownloadCompleted() {
    heroSpecs.clear();
    for (const Content& entry : contents) LoadSpecs(entry);
}

void HeroManager::LoadSpecs(const Content& entry) {
    for (const XmlRecord& hero : XmlRecord::ReadAll(WarnOfUnknownNodes(OpenXml(entry)), "hero")) {
        // The code is trimmed for the type, since a leading space would be taken for the letter
        // and give type 0. `code` itself keeps the text as read.
        heroSpecs.push_back({
            .type = GetHeroTypeFromCode(support::Trim(hero.Text("code"))),
            .code = hero.Text("code"),
            .name_fa = hero.Text("name_fa"),
            .name_en = hero.Text("name_en"),
            .name_2_fa = hero.Text("name_2_fa"),
            .name_2_en = hero.Text("name_2_en"),
            .group_en = hero.Text("group_en"),
            .group_fa = hero.Text("group_fa"),
        });
    }
}

HeroType HeroManager::GetHeroTypeFromCode(std::string_view code) {
    // Only the first character counts, in upper case: "M03" gives 3. An empty code and an unknown
    // letter both give 0, just as G does, so the result cannot tell them apart.
    const size_t index = code.empty() ? 0 : heroLetters.find(code.front());
    return static_cast<HeroType>(index == std::string_view::npos ? 0 : index);
}

std::string HeroManager::GetHeroCodeFromType(HeroType heroType) {
    const int index = static_cast<int>(heroType);
    return IsInRange(index, 0, lastHero) ? std::string(1, heroLetters[index]) : "";
}

HeroManager::HeroSpec HeroManager::GetHeroSpec(HeroType heroType) {
    // A hero without a record, as all are before the download, gives an empty spec and so empty
    // names. The result is a copy and outlasts a reload of the list.
    const auto found = std::ranges::find(heroSpecs, heroType, &HeroSpec::type);
    return found == heroSpecs.end() ? HeroSpec{} : *found;
}

// name() and name_2() give references into a temporary spec, so this must go on returning a string
// by value. Without a hero picture, type 0 has no name, even if the list holds a record for it.
std::string HeroManager::GetHeroName(HeroType heroType, Asset asset) {
    if (LumoEM::IsHeroPic(asset)) return GetHeroSpec(heroType).name_2();
    return IsInRange(static_cast<int>(heroType), 1, lastHero) ? GetHeroSpec(heroType).name() : "";
}

std::shared_ptr<Sprite> HeroManager::GetHeroImage(HeroType heroType, Asset asset) {
    const HeroImagesModel& images = CurrentImagesModel();
    return Face(images.heroFace_Set_1, images.heroFace_Set_2, heroType, asset);
}

std::shared_ptr<Sprite> HeroManager::GetHeroVersusImage(HeroType heroType, Asset asset) {
    const HeroImagesModel& images = CurrentImagesModel();
    return Face(images.heroFace_Set_1_versus, images.heroFace_Set_2_versus, heroType, asset);
}

// Index 0 stands for no alternative, so the first place of the list is never shown and index 1
// gives the second sprite. The versus form below counts in the same way.
std::shared_ptr<Sprite> HeroManager::GetAltImage(int index) {
    return index > 0 ? At(CurrentImagesModel().heroFace_Alternative, index) : nullptr;
}

std::shared_ptr<Sprite> HeroManager::GetAltVersusImage(int index) {
    return index > 0 ? At(CurrentImagesModel().heroFace_Alternative_versus, index) : nullptr;
}

}  // namespace Lumo::Tarvelund
