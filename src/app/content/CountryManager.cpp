/*
 * Fills a static list of countries from downloaded XML and finds a flag by a country's code. The
 * list is rebuilt from all entries when a download completes, while the sprites belong to the
 * manager in the scene; a country's id joins the two as an index into `flags`. Until the list is
 * filled, each lookup gives `unknownFlag`.
 */
#include "app/content/CountryManager.h"

#include "app/content/GameStringTable.h"
#include "app/content/XmlRecord.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(CountryManager, NetContent) {
    FIELDS(flags, unknownFlag);
}

std::vector<CountryManager::Country> CountryManager::countries;

const std::string& CountryManager::Country::name() const {
    return GameStringTable::IsRtlMode() ? name_fa : name_en;
}

Ref<CountryManager> CountryManager::Instance() {
    return Scene::Single<CountryManager>();
}

void CountryManager::OnDownloadCompleted() {
    countries.clear();
    for (const Content& entry : contents) AddFlags(entry);
}

void CountryManager::AddFlags(const Content& entry) {
    // Two code points for the letter yeh: Persian names keep only the second, the one that Persian
    // uses.
    constexpr std::string_view arabicYeh = "\u064A", farsiYeh = "\u06CC";
    for (const XmlRecord& country : XmlRecord::ReadAll(OpenXml(entry), "country")) {
        // A country without an id counts as 0, the first flag. The fallback of -1 fails the range
        // check in the lookup.
        countries.push_back({
            .id = support::ToInt(country.Find("id").value_or("0"), -1),
            .code = support::Trim(country.Text("code")),
            .name_fa = support::Replace(country.Lines("name_fa"), arabicYeh, farsiYeh),
            .name_en = country.Lines("name_en"),
        });
    }
}

std::shared_ptr<Sprite> CountryManager::GetCountyFlagByCode(std::string_view code) {
    const auto manager = Instance();
    const auto country = std::ranges::find_if(
        countries, [&](const Country& each) { return support::EqualsIgnoreCase(each.code, code); });
    // With 3 flags, id 2 gives the last one and id 3 gives `unknownFlag`.
    const bool hasFlag = country != countries.end() && country->id >= 0 && country->id < std::ssize(manager->flags);
    return hasFlag ? manager->flags[country->id] : manager->unknownFlag;
}

}  // namespace Lumo::Tarvelund
