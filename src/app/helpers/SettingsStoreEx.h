#pragma once

#include "app/Base.h"
#include "engine/platform/Settings.h"
#include "support/JsonMapping.h"
#include "support/Text.h"

// Whole described records in the settings store or in the data folder. Reading one that is damaged throws
// support::FormatError.
namespace Lumo::Tarvelund::SettingsStoreEx {

template <class T>
void SetClass(std::string_view key, const T& value) {
    Settings::SetString(key, support::ToJson(value));
}

template <class T>
T GetClass(std::string_view key) {
    const std::string stored = Settings::GetString(key);
    return support::Length(stored) > 1 ? support::FromJson<T>(stored) : T{};
}

// Here the key is a path in the data folder.
template <class T>
void Serialize(std::string_view key, const T& value) {
    Base::SaveData(key, support::AsBytes(support::ToJson(value)));
}

template <class T>
T Deserialize(std::string_view key) {
    const auto bytes = Base::LoadData(key);
    return bytes && !bytes->empty() ? support::FromJson<T>(support::AsText(*bytes)) : T{};
}

}  // namespace Lumo::Tarvelund::SettingsStoreEx
