#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "support/Log.h"

namespace engine {
class Button;
class InputField;
class Label;
class ScrollView;
}  // namespace engine

namespace Quorix {

// The developers' window: the log of all threads, the frame rate, memory figures and a command line (for commands see
// ConsoleAttribute.h). The log is heard only while the console is on; what it has shown is kept for the whole run.
class Console : public engine::Component {
public:
    // One entry of the log view. Equal lines in a row share one.
    struct LogText {
        int repeated = 1;
        engine::Color color;
        std::string text;
        float top = 0;
        float height = 0;
        engine::Ref<engine::Label> visual;  // Only while the entry is in view.

        std::string VisualText() const;
    };

    engine::Ref<engine::Button> clearButton;
    engine::Ref<engine::Button> savelogButton;
    engine::Ref<engine::Label> infoLabel;
    engine::Ref<engine::Label> systemInfo;
    engine::Ref<engine::Label> fpsLabel;
    engine::Ref<engine::ScrollView> scrollbox;
    engine::Ref<engine::InputField> userInput;
    engine::Ref<engine::Button> runButton;

    // May rewrite the text of the info label.
    static inline std::function<std::string(const std::string&)> OnDisplayInfo;

    // Whether there is a console at all; these hide the switch of the single component.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // From any thread. Lines reach the view at the pace of one in three frames.
    static void AddLog(std::string text, engine::Color color);
    static const std::vector<LogText>& Entries();
    static std::string GetSystemInfo();
    static std::string DisplayDeviceID();

    // "help", or a group, a command and its arguments, with single spaces between them. All it has to say is logged.
    static void RunCommand(std::string_view line);
    // Writes the entries to a file in the cache folder, and shares them.
    static void SaveLog();
    static void ShareText(std::string_view title, std::string_view message);
    // Deletes every setting of the application.
    static void ClearCache();
    // The settings and the files.
    static void ClearData();
    static void PathData();
    static void PathCache();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override { sink_.reset(); }

private:
    engine::Routine RefreshInfo();
    void BindControls();
    void CountFrame();
    void ShowNextLine();
    void AddToLog(const std::string& text, engine::Color color);
    void AddEntry(std::string text, engine::Color color);
    float Measure(std::string text) const;
    void UpdateVisuals() const;
    void Clear() const;

    engine::Ref<engine::Label> textVisual;
    engine::RoutineHandle infoRefresh_;
    std::optional<support::Log::Listener> sink_;
    float fpsTimeCounter = 0;
    int fpsFrameCounter = 0;
    int threadCounter = 0;
};

}  // namespace Quorix
