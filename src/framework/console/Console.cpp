#include "framework/console/Console.h"

#include <deque>
#include <mutex>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/storage/Core.h"
#include "framework/utility/SceneItemEx.h"
#include "framework/utility/TransformEx.h"
#include "support/DateTime.h"
#include "support/Format.h"

namespace Quorix {

using namespace engine;
using support::Format;

namespace {

namespace Log = support::Log;

constexpr Color green{0, 1, 0, 1};
constexpr Color red{1, 0, 0, 1};
constexpr Color yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr std::int64_t megabyte = 1 << 20;

struct WaitingLine {
    std::string text;
    Color color;
};

Ref<Console> instance;
int maxTextLength = 15000;
std::vector<Console::LogText> textList;
std::mutex threadedMutex;
std::deque<WaitingLine> threadedList;

void Hear(const Log::Entry& entry) {
    if (entry.message.empty()) return;
    if (entry.kind == Log::Kind::Log) return Console::AddLog(entry.message, Colors::White);
    const bool isFailure = entry.kind == Log::Kind::Error || entry.kind == Log::Kind::Exception;
    Console::AddLog(entry.message + '\n' + entry.trace, isFailure ? red : yellow);
}

std::optional<WaitingLine> TakeWaitingLine() {
    const std::lock_guard lock(threadedMutex);
    if (threadedList.empty()) return std::nullopt;
    WaitingLine line = std::move(threadedList.front());
    threadedList.pop_front();
    return line;
}

// Only the last entry ever changes its height, so those above it keep their places.
float TotalHeight() {
    return textList.empty() ? 0 : textList.back().height - textList.back().top;
}

void Show(const Console::LogText& entry) {
    TransformEx::SetAnchordHeight(TransformEx::SetAnchordPositionY(entry.visual->transform(), entry.top), entry.height);
    entry.visual->color = entry.color;
    entry.visual->SetText(entry.VisualText());
}

void Hide(Console::LogText& entry) {
    if (entry.visual) SceneItemEx::DestroyNow(entry.visual->sceneItem());
    entry.visual = nullptr;
}

}  // namespace

std::string Console::LogText::VisualText() const {
    return repeated < 2 ? text : Format("({0}) {1}", repeated, text);
}

bool Console::Enabled() {
    return static_cast<bool>(instance);
}

void Console::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    if (enabled) {
        instance = SceneItemEx::Clone<Console>(*Assets::LoadTemplate("Quorix/Console"), false, false);
    } else {
        DestroyNow(instance->sceneItem());
    }
}

void Console::AddLog(std::string text, Color color) {
    const std::lock_guard lock(threadedMutex);
    threadedList.push_back({std::move(text), color});
}

const std::vector<Console::LogText>& Console::Entries() {
    return textList;
}

std::string Console::GetSystemInfo() {
    const Device::MemoryFigures memory = Device::Memory();
    return Format(
        "GPU Memory: {0} - System Memory: {1}\nTotalAllocatedMemory: {2}\nTotalReservedMemory: {3}\n"
        "TotalUnusedReservedMemory:{4}",
        memory.graphics / megabyte, memory.system / megabyte, memory.allocated / megabyte, memory.reserved / megabyte,
        (memory.reserved - memory.allocated) / megabyte);
}

std::string Console::DisplayDeviceID() {
    std::string id = Core::DeviceId();
    for (size_t i = 4; i < id.size(); i += 5) id.insert(i, " ");
    return id;
}

void Console::OnCreate() {
    Scene::Keep(sceneItem());
    if (Device::Memory().system < 1000 * megabyte) maxTextLength = 2000;
    AddLog(Format("Start Version {0} on {1} based on {2} at {3}", AppInfo::Version, Core::DeviceId(),
                  Core::BaseDeviceId(), support::DateTime::Now()),
           green);
    sink_.emplace(Hear);
    textVisual = TransformEx::GetChild<Label>(*scrollbox->content, 0);
    textVisual->SetText("");
    Log::Info("Searching in all assemblies for console commands:");
    BindControls();
}

void Console::BindControls() {
    savelogButton->onClick.AddListener(SaveLog);
    clearButton->onClick.AddListener([this] { Clear(); });
    runButton->onClick.AddListener([this] { RunCommand(std::string(userInput->Text())); });
    userInput->onEndEdit.AddListener([this](const std::string& line) {
        // A press on the run button ends the editing too, and must not run the line twice.
        const auto under = EventSystem::Raycast(Input::PointerPosition()).item;
        if (!Input::ButtonDown() || !under || !under->IsAtOrBelow(runButton->sceneItem())) RunCommand(line);
    });
}

void Console::OnEnable() {
    infoRefresh_.Stop();
    infoRefresh_ = StartRoutine(RefreshInfo());
}

Routine Console::RefreshInfo() {
    while (true) {
        const std::string info = Format("Ver: {0}\nId: {1}", AppInfo::Version, DisplayDeviceID());
        infoLabel->SetText(OnDisplayInfo ? OnDisplayInfo(info) : info);
        systemInfo->SetText(GetSystemInfo());
        co_await UnscaledSeconds(0.5f);
    }
}

void Console::OnFrame() {
    CountFrame();
    threadCounter = (threadCounter + 1) % 3;
    if (threadCounter != 0) return;
    ShowNextLine();
    UpdateVisuals();
}

void Console::CountFrame() {
    ++fpsFrameCounter;
    fpsTimeCounter += Time::UnscaledDelta();
    if (fpsTimeCounter <= 0.5f) return;
    // Over the whole window, which a slow frame can stretch well past half a second.
    const float fps = static_cast<float>(fpsFrameCounter) / fpsTimeCounter;
    fpsLabel->SetText(Format("FPS:\n{0:0.0}", fps));
    fpsLabel->color = fps >= 30 ? green : fps < 10 ? red : yellow;
    fpsTimeCounter = 0;
    fpsFrameCounter = 0;
}

void Console::ShowNextLine() {
    const auto line = TakeWaitingLine();
    if (!line) return;
    AddToLog(line->text, line->color);
    RectTransform& content = *scrollbox->content;
    const float viewHeight = scrollbox->Viewport()->Size().y;
    const bool wasAtBottom = viewHeight >= content.Size().y - content.AnchoredPosition().y - 10;
    TransformEx::SetAnchordHeight(content, TotalHeight());
    if (wasAtBottom) TransformEx::SetAnchordPositionY(content, std::max(TotalHeight() - viewHeight, 0.0f));
}

// A long text is cut from its end, so the odd piece comes first.
void Console::AddToLog(const std::string& text, Color color) {
    const int length = support::Length(text);
    int start = 0;
    for (int end = (length - 1) % maxTextLength + 1; end <= length; end += maxTextLength) {
        AddEntry(support::Substring(text, start, end - start), color);
        start = end;
    }
}

void Console::AddEntry(std::string text, Color color) {
    if (textList.empty() || textList.back().text != text) {
        textList.push_back({.repeated = 0, .color = color, .text = std::move(text), .top = -TotalHeight()});
    }
    LogText& entry = textList.back();
    ++entry.repeated;
    entry.height = Measure(entry.VisualText());
    if (entry.visual) Show(entry);
}

float Console::Measure(std::string text) const {
    textVisual->SetText(std::move(text));
    const float height = textVisual->PreferredHeight();
    textVisual->SetText("");
    return height;
}

void Console::UpdateVisuals() const {
    const float scrolled = scrollbox->content->AnchoredPosition().y;
    const float viewHeight = scrollbox->Viewport()->Size().y;
    for (LogText& entry : textList) {
        const float top = entry.top + scrolled;
        if (top - entry.height > 0 || top < -viewHeight) {
            Hide(entry);
        } else if (!entry.visual) {
            entry.visual = SceneItemEx::Clone<Label>(*textVisual);
            Show(entry);
        }
    }
}

void Console::Clear() const {
    for (LogText& entry : textList) Hide(entry);
    textList.clear();
    TransformEx::SetAnchordPositionY(TransformEx::SetAnchordHeight(*scrollbox->content, 10), 0);
}

}  // namespace Quorix

DESCRIBE_COMPONENT(Quorix::Console, engine::Component) {
    FIELDS(clearButton, savelogButton, infoLabel, systemInfo, fpsLabel, scrollbox, userInput, runButton);
}
