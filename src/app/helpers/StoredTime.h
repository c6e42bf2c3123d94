#pragma once

#include "engine/platform/Settings.h"
#include "support/DateTime.h"

namespace Lumo::Tarvelund {

// A moment in the settings store, to the second. One that is missing or damaged reads as the start of year 1.
struct StoredTime {
    std::string key;

    support::DateTime Get() const {
        return support::DateTime::TryParse(engine::Settings::GetString(key)).value_or(support::DateTime());
    }
    void Set(support::DateTime time) const { engine::Settings::SetString(key, time.ToString()); }
};

}  // namespace Lumo::Tarvelund
