#include "framework/text/LocalKit.h"

#include <map>

#include "engine/core/Loop.h"
#include "engine/platform/Settings.h"
#include "framework/config/ResourceFiles.h"
#include "framework/text/LocalText.h"
#include "support/JsonMapping.h"

namespace Quorix::LocalKit {
namespace {

using Strings = std::map<std::string, std::vector<std::string>, std::less<>>;

constexpr std::string_view savedLanguageIndex = "LocalKit.Index";
constexpr std::string_view savedLanguageRtl = "LocalKit.Rtl";

Strings strings;
int currentIndex = 0;
bool isRtl = false;

const engine::StartupHook startup(engine::Startup::CodeLoaded, OnRuntimeInitialize);
// The next run reads its language from the settings again.
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    strings.clear();
    currentIndex = 0;
    isRtl = false;
});

}  // namespace

int LanguageIndex() {
    return currentIndex;
}

bool IsRtl() {
    return isRtl;
}

void SetLanguageIndex(int languageIndex, bool rtl) {
    engine::Settings::SetInt(savedLanguageRtl, isRtl = rtl);
    engine::Settings::SetInt(savedLanguageIndex, currentIndex = languageIndex);
    LocalText::LanguageChanged();
}

bool Exist(std::string_view key) {
    return strings.contains(key);
}

std::string Get(std::string_view key) {
    const auto found = strings.find(key);
    const auto index = static_cast<size_t>(currentIndex);
    return found != strings.end() && index < found->second.size() ? found->second[index] : std::string(key);
}

void LoadFromJson(std::string_view json) {
    for (auto& [key, texts] : support::FromJson<Strings>(json)) strings[key] = std::move(texts);
}

void OnRuntimeInitialize() {
    strings.clear();
    isRtl = engine::Settings::GetInt(savedLanguageRtl) > 0;
    currentIndex = engine::Settings::GetInt(savedLanguageIndex);
    for (const auto& file : ResourceFiles::FindAll("LocalKit", true)) {
        const auto json = engine::Assets::ReadFile(file.path, ".json");
        if (json) engine::Contain(file.path, [&] { LoadFromJson(*json); });
    }
}

}  // namespace Quorix::LocalKit
