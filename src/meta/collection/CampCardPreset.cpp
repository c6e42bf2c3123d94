#include "meta/collection/CampCardPreset.h"

#include "app/content/CardManager.h"
#include "engine/core/Loop.h"
#include "protocol/payloads/ProfileRecords.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::CampCardPreset {
namespace {

std::vector<std::string> preset;
EnergyStat energyStat{};

}  // namespace

int Count() {
    return static_cast<int>(preset.size());
}

int CopiesOf(std::string_view code) {
    return static_cast<int>(std::ranges::count(preset, code));
}

std::vector<std::string> GetArray() {
    return preset;
}

EnergyStat GetEnergyStat() {
    return energyStat;
}

void Clear() {
    preset.clear();
    UpdateStat();
}

void CopyFrom(const Preset& saved) {
    preset.clear();
    for (const std::string& code : saved.CardsCode) preset.push_back(support::Trim(code));
    UpdateStat();
}

void Remove(std::string_view code) {
    if (const auto found = std::ranges::find(preset, code); found != preset.end()) preset.erase(found);
    UpdateStat();
}

void Update(std::string_view code, int count) {
    std::erase(preset, code);
    preset.insert(preset.end(), std::clamp(count, 0, 2), std::string(code));
    UpdateStat();
}

// A card that the catalogue lacks stays in the deck, but has no cost to count.
void UpdateStat() {
    energyStat.fill(0);
    for (const std::string& code : preset) {
        if (const auto* spec = CardManager::GetSpecByCode(code)) ++energyStat[std::clamp(spec->energy, 1, 8) - 1];
    }
    energyStatChanged.Invoke(energyStat);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    preset.clear();
    energyStat = {};
});

}  // namespace

}  // namespace Lumo::Tarvelund::CampCardPreset
