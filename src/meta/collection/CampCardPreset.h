#pragma once

#include <array>

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund::GameClient {
struct Preset;
}

// The deck that is being edited, or that was edited last.
namespace Lumo::Tarvelund::CampCardPreset {

// How many cards cost up to 1, 2, ... 7, and 8 or more. The last two stay 0.
using EnergyStat = std::array<int, 10>;
using EnergyStatEvent = Event<const EnergyStat&>;

// Raised after every change.
inline EnergyStatEvent energyStatChanged;

int Count();
int CopiesOf(std::string_view code);
// A card that is held twice is listed twice.
std::vector<std::string> GetArray();
EnergyStat GetEnergyStat();

void Clear();
void CopyFrom(const Preset& saved);
// One copy.
void Remove(std::string_view code);
// Leaves that many copies, but never more than two.
void Update(std::string_view code, int count);
void UpdateStat();

}  // namespace Lumo::Tarvelund::CampCardPreset
