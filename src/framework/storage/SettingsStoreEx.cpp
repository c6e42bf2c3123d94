#include "framework/storage/SettingsStoreEx.h"

#include "engine/platform/Folder.h"
#include "engine/platform/Settings.h"
#include "framework/storage/Core.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Quorix::SettingsStoreEx {
namespace {

namespace Settings = engine::Settings;

std::string ObjectFile(std::string_view key) {
    return EncryptName(key) + ".quorix";
}

}  // namespace

std::string EncryptString(std::string_view value) {
    return support::ToBase64(Core::Encrypt(support::AsBytes(value)));
}

std::string DecryptString(std::string_view value) {
    const auto bytes = support::FromBase64(value);
    if (!bytes) throw support::FormatError("A scrambled text is not Base64");
    return support::ValidUtf8(support::AsText(Core::Decrypt(*bytes)));
}

std::string EncryptName(std::string_view key) {
    std::string name = EncryptString(key);
    std::ranges::replace(name, '+', 's');
    std::ranges::replace(name, '/', 'g');
    std::ranges::replace(name, '=', 'n');
    return name;
}

void SetInt(std::string_view key, int value) {
    Settings::SetInt(EncryptName(key), value);
}

int GetInt(std::string_view key, int defaultValue) {
    return Settings::GetInt(EncryptName(key), defaultValue);
}

void SetFloat(std::string_view key, float value) {
    Settings::SetFloat(EncryptName(key), value);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Settings::GetFloat(EncryptName(key), defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    Settings::SetString(EncryptName(key), EncryptString(value));
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = Settings::GetString(EncryptName(key), defaultValue);
    return stored == defaultValue ? stored : DecryptString(stored);
}

void SaveData(std::string_view path, support::ByteView data) {
    try {
        engine::DataFolder().Write(path, data);
    } catch (const std::exception& failure) {
        support::Log::Error(std::string("Can't save the file: ") + failure.what());
    }
}

std::optional<support::Bytes> LoadData(std::string_view path) {
    try {
        return engine::DataFolder().Read(path);
    } catch (const std::exception& failure) {
        support::Log::Error(std::string("Can't read file: ") + failure.what());
        return std::nullopt;
    }
}

void Delete(std::string_view key) {
    if (!engine::DataFolder().Delete(ObjectFile(key))) Settings::DeleteKey(EncryptName(key));
}

void ClearData() {
    engine::DataFolder().Clear();
    engine::CacheFolder().Clear();
}

void detail::WriteObjectFile(std::string_view key, const support::Json& json) {
    SaveData(ObjectFile(key), Core::Encrypt(support::AsBytes(json.ToString())));
}

std::optional<support::Json> detail::ReadObjectFile(std::string_view key) {
    const auto bytes = LoadData(ObjectFile(key));
    if (!bytes || bytes->empty()) return std::nullopt;
    return support::Json::Parse(support::AsText(Core::Decrypt(*bytes)));
}

}  // namespace Quorix::SettingsStoreEx
