#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Contain.h"
#include "support/Bytes.h"
#include "support/JsonMapping.h"

// Settings under scrambled names, and values kept as scrambled JSON files in the data folder (see Core::Encrypt).
namespace Quorix::SettingsStoreEx {

std::string EncryptString(std::string_view value);
// Throws support::FormatError for a text that is not Base64.
std::string DecryptString(std::string_view value);
// Letters and digits only, so that it can also name a file.
std::string EncryptName(std::string_view key);

// A number is stored as it is, a text scrambled.
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

// Files in the data folder. Failures are logged.
void SaveData(std::string_view path, support::ByteView data);
std::optional<support::Bytes> LoadData(std::string_view path);

// Deletes the key's object file, or if there is none its setting.
void Delete(std::string_view key);
// Empties the data and cache folders, but for the platform's own files.
void ClearData();

namespace detail {
void WriteObjectFile(std::string_view key, const support::Json& json);
// Nothing for a file that is missing or empty.
std::optional<support::Json> ReadObjectFile(std::string_view key);
}  // namespace detail

// Any value that has a JSON form, kept as {"obj": value}. Reading a damaged file throws support::FormatError.
template <class T>
void SetObject(std::string_view key, const T& value) {
    detail::WriteObjectFile(key, support::Json::Object{{"obj", support::ToJsonValue(value)}});
}

template <class T>
T GetObject(std::string_view key, T defaultValue = {}) {
    const auto json = detail::ReadObjectFile(key);
    if (!json) return defaultValue;
    T value{};
    support::ReadJson((*json)["obj"], value);
    return value;
}

// Selects the form without the wrapper, which cannot be mixed with the one above. Here a damaged file is logged and
// gives the default.
inline constexpr struct Unwrapped {
} unwrapped;

template <class T>
void SetObject(std::string_view key, Unwrapped, const T& value) {
    detail::WriteObjectFile(key, support::ToJsonValue(value));
}

template <class T>
T GetObject(std::string_view key, Unwrapped, T defaultValue = {}) {
    engine::Contain("SettingsStoreEx::GetObject", [&] {
        const auto json = detail::ReadObjectFile(key);
        if (!json) return;
        T value{};
        support::ReadJson(*json, value);
        defaultValue = std::move(value);
    });
    return defaultValue;
}

}  // namespace Quorix::SettingsStoreEx
