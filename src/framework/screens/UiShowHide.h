#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "framework/config/StaticConfig.h"
#include "framework/core/Base.h"

namespace engine {
class CanvasGroup;
}

namespace Quorix {

// A panel that slides, scales and fades between the pose it was laid out in and a pose out of sight. It starts hidden.
// Either way takes one second of real time. Its item needs a canvas group; an animator on it runs only while it stands.
class UiShowHide : public Base {
public:
    enum class AutoShow { Off, This, ThisAndChildren };

    // Where the panel comes from, or goes to.
    struct Config {
        float delay = 0;
        engine::Curve curve = engine::Curve::Linear(0, 0, 1, 1);
        engine::Vec3 direction{0};  // Of its movement.
        engine::Vec3 scale{1};
        float alpha = 0;
    };

    AutoShow autoShow = AutoShow::Off;
    int startConfigId = 0;  // Above 0, a preset of UiShowHideConfig.
    Config startConfig;
    int hideConfigId = 0;
    Config hideConfig;

    void Show(float additionalDelay = 0);
    // Gives the seconds after which the panel may be destroyed; 0 if it was not showing.
    float Hide(float additionalDelay = 0);
    bool Visible() const override { return isShowing; }
    void SetVisible(bool visible) override;

    // The same for every enabled panel at or below `parent`.
    static void ShowAll(const engine::Transform& parent, float additionalDelay = 0);
    static float HideAll(const engine::Transform& parent, float additionalDelay = 0);
    static void SetVisible(const engine::Transform& parent, bool visible, float additionalDelay = 0);

    // Copies the preset, if there is one, over `config`, and gives the delays of both together.
    static float GetConfigById(Config& config, int id);

private:
    struct State {
        float alpha = 1;
        engine::Vec3 position{0};
        engine::Vec3 scale{1};
    };

    void OnCreate() override;
    void OnEnable() override { all.emplace_back(*this); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { std::erase(all, engine::Ref(*this)); }

    static std::vector<engine::Ref<UiShowHide>> Below(const engine::Transform& parent);
    void BeginShowing();
    void BeginHiding();
    State Capture() const;
    State OutOfSight(const Config& config, float side) const;
    void ApplyPose();

    static inline std::vector<engine::Ref<UiShowHide>> all;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Component> animator;
    bool isShowing = false;
    float timer = 1;
    float delayTime = 0;
    engine::Curve curve;
    State initiate, current, destination;
    void (UiShowHide::*showhideFunc)() = nullptr;  // Runs when the delay is over.
    std::function<void()> endFunc;
};
DESCRIBE_ENUM(UiShowHide::AutoShow, Off, This, ThisAndChildren);
DESCRIBE_RECORD(UiShowHide::Config, delay, curve, direction, scale, alpha);

// The movements that panels share.
struct UiShowHideConfig : StaticConfig<UiShowHideConfig> {
    static constexpr std::string_view name = "UiShowHideConfig";

    struct State : UiShowHide::Config {
        std::string name;
        int id = 0;
    };
    std::vector<State> configs;

    static const State* GetStateById(int id, const State* defaultState = nullptr);
};
DESCRIBE_RECORD(UiShowHideConfig::State, name, delay, curve, direction, scale, alpha, id);
DESCRIBE_RECORD(UiShowHideConfig, version, configs);

}  // namespace Quorix
