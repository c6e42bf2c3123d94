// Takes its first byte for the store, and the rest for what a damaged disk left in it: the settings database, an object
// file of the framework (as it lies on the disk, and as the text that it unscrambles to), or a scrambled setting.

#include <array>
#include <map>

#include "Promise.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Settings.h"
#include "framework/storage/Core.h"
#include "framework/storage/SettingsStoreEx.h"
#include "support/Text.h"

namespace Store = Quorix::SettingsStoreEx;
namespace Settings = engine::Settings;

namespace {

void RemoveSettingsFiles() {
    for (const auto& file : std::filesystem::directory_iterator(engine::DataFolder().Path())) {
        if (file.path().filename().string().starts_with(engine::PlatformFiles::Settings)) {
            std::filesystem::remove(file.path());
        }
    }
}

// Whatever the file holds, the store opens, and what is saved afterwards is there when the file is read again.
void DamageSettings(support::ByteView bytes) {
    Settings::Close();
    RemoveSettingsFiles();
    engine::DataFolder().Write(engine::PlatformFiles::Settings, bytes);
    (void)Settings::GetString("Fuzz.Probe");
    Settings::SetInt("Fuzz.Probe", 7);
    fuzzing::Expect(Settings::Save(), "a damaged settings file is replaced");
    Settings::Close();
    fuzzing::Expect(Settings::GetInt("Fuzz.Probe") == 7, "what was saved is read back");
}

template <class T>
void ReadObject(std::string_view key) {
    fuzzing::Refuses([&] { (void)Store::GetObject<T>(key); });
    (void)Store::GetObject<T>(key, Store::unwrapped);
}

void DamageObject(support::ByteView bytes) {
    constexpr std::string_view key = "Fuzz.Object";
    const std::string file = Store::EncryptName(key) + ".quorix";
    for (const support::Bytes& content : {support::Bytes(bytes.begin(), bytes.end()), Quorix::Core::Encrypt(bytes)}) {
        Store::SaveData(file, content);
        ReadObject<std::vector<std::string>>(key);
        ReadObject<std::map<std::string, int>>(key);
        ReadObject<std::optional<double>>(key);
    }
    const std::map<std::string, int> kept{{std::string(support::ValidUtf8(support::AsText(bytes))), 1}};
    Store::SetObject(key, kept);
    fuzzing::Expect(Store::GetObject<std::map<std::string, int>>(key) == kept, "an object reads back");
    Store::Delete(key);
}

void DamageText(support::ByteView bytes) {
    const std::string_view text = support::AsText(bytes);
    Settings::SetString(Store::EncryptName("Fuzz.Text"), text);
    fuzzing::Refuses([] { (void)Store::GetString("Fuzz.Text"); });
    fuzzing::Expect(Store::DecryptString(Store::EncryptString(text)) == support::ValidUtf8(text),
                    "a scrambled text unscrambles");
    for (const char letter : Store::EncryptName(text)) {
        fuzzing::Expect(std::isalnum(static_cast<unsigned char>(letter)) != 0, "a scrambled name can name a file");
    }
}

constexpr std::array stores{DamageSettings, DamageObject, DamageText};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::MakeScratch();
    engine::Deployment::Validate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return -1;
    // The settings store logs a damaged file as an error, and sets it aside; an unwrapped object logs it and gives the
    // default.
    const fuzzing::LogWatch watch({"SettingsStoreEx::GetObject"});
    const support::ByteView bytes(reinterpret_cast<const std::uint8_t*>(data) + 1, size - 1);
    stores[fuzzing::Choose(data[0], stores.size())](bytes);
    return 0;
}
