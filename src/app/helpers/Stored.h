#pragma once

#include <string>
#include <type_traits>

#include "engine/platform/Settings.h"

namespace Lumo::Tarvelund {

// One entry of the settings store with its default. A flag is kept as 1 or 0, and is on above 0.
template <class T>
struct Stored {
    std::string key;
    T fallback{};

    T Get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return engine::Settings::GetString(key, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return engine::Settings::GetFloat(key, fallback);
        } else if constexpr (std::is_same_v<T, bool>) {
            return engine::Settings::GetInt(key, fallback) > 0;
        } else {
            return static_cast<T>(engine::Settings::GetInt(key, static_cast<int>(fallback)));
        }
    }

    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            engine::Settings::SetString(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::Settings::SetFloat(key, value);
        } else {
            engine::Settings::SetInt(key, static_cast<int>(value));
        }
    }
};

}  // namespace Lumo::Tarvelund
