#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Loop.h"
#include "engine/templates/Codec.h"
#include "framework/storage/SettingsStoreEx.h"

namespace Quorix {

struct StaticConfigBase {
    int version = 1;

    virtual ~StaticConfigBase() = default;
    // Runs once, after loading.
    virtual void OnInitialize() {}
};
DESCRIBE_RECORD(StaticConfigBase, version);

// A described record that is read from the asset "Configs/<FIELNAME::name>" on first use, and kept for the run.
template <class T, class FIELNAME = T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): configurations are aggregates, read as T{}.
struct StaticConfig : StaticConfigBase {
    // Throws while the asset is missing or broken.
    static T& Instance() {
        std::optional<T>& instance = Held();
        if (instance) return *instance;
        const std::string path = "Configs/" + std::string(FIELNAME::name);
        const auto data = engine::Assets::ReadData(path);
        if (!data) throw std::runtime_error("There is no configuration " + path);
        instance = engine::Read<T>(*data);
        instance->OnInitialize();
        return *instance;
    }

protected:
    // What the running application keeps for this configuration. A new version starts from the default.
    template <class D>
    static void SaveData(const D& data) {
        SettingsStoreEx::SetObject(DataKey(), data);
    }
    template <class D>
    static D LoadData(D defaultValue) {
        return SettingsStoreEx::GetObject(DataKey(), std::move(defaultValue));
    }

private:
    static std::optional<T>& Held() {
        static std::optional<T> instance;
        // The next run reads the asset again.
        static const engine::FrameService forget(engine::Phase::Stop, [] { Held().reset(); });
        return instance;
    }

    static std::string DataKey() { return std::string(FIELNAME::name) + std::to_string(Instance().version); }
};

}  // namespace Quorix
