#include "framework/storage/Timer.h"

#include "engine/core/Loop.h"
#include "engine/platform/Storage.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/storage/SettingsStoreEx.h"
#include "support/Log.h"

namespace Quorix {
namespace {

using support::DateTime;
using support::TimeSpan;

struct TimeData {
    int id = 0;
    std::int64_t startTime = 0;
    float duration = 0;
};
DESCRIBE_RECORD(TimeData, id, startTime, duration);

constexpr std::string_view storageKey = "Quorix.Timer";
// March 2022. A clock that says anything earlier has not been set.
constexpr std::int64_t earliestUnixTime = 1646141462;
constexpr float suspiciousOffsetDays = 1800;

engine::Ref<Timer> instance;
std::vector<TimeData> data;
TimeSpan deltaTime;
bool isUnread = false;

const engine::StartupHook startup(engine::Startup::BeforeFirstScene, Timer::InitializeTimer);
// The next run reads the timers from the file again, and learns the server's time anew.
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    data.clear();
    deltaTime = {};
    isUnread = false;
});

auto Entry(int timerId) {
    return std::ranges::find(data, timerId, &TimeData::id);
}

// A file that the phone would not let be read holds timers that may still be had: it is not written over, but read in,
// under what was set since, as soon as it can be.
void Load() {
    const int refusals = engine::Storage::Refusals();
    std::vector<TimeData> stored;
    engine::Contain("loading the timers", [&] { stored = SettingsStoreEx::GetObject(storageKey, stored); });
    isUnread = engine::Storage::Refusals() > refusals;
    for (const TimeData& timer : stored) {
        if (!Timer::Exist(timer.id)) data.push_back(timer);
    }
}

void Save() {
    if (isUnread) Load();
    if (!isUnread) SettingsStoreEx::SetObject(storageKey, data);
}

}  // namespace

void Timer::Set(int timerId, float duration, std::int64_t startTime) {
    TimeData& timer = Exist(timerId) ? *Entry(timerId) : data.emplace_back();
    timer = {timerId, startTime == 0 ? CurrentSeconds() : startTime, duration};
    Save();
}

int Timer::GetRemainSeconds(int timerId, float duration) {
    if (!Exist(timerId)) Set(timerId, duration);
    const TimeData& timer = *Entry(timerId);
    // By way of a double, which no stored start can overflow.
    const double difference = static_cast<double>(timer.startTime) - static_cast<double>(CurrentSeconds());
    return support::FloorToInt(timer.duration + static_cast<float>(difference));
}

bool Timer::Exist(int timerId) {
    return Entry(timerId) != data.end();
}

void Timer::Remove(int timerId) {
    std::erase_if(data, [timerId](const TimeData& timer) { return timer.id == timerId; });
}

DateTime Timer::CurrentTime() {
    return DateTime::Now() + deltaTime;
}

std::int64_t Timer::CurrentSeconds() {
    return CurrentTime().Ticks() / TimeSpan::TicksPerSecond;
}

void Timer::SyncTimer(std::int64_t unixTime) {
    if (unixTime < earliestUnixTime) return;
    deltaTime = UnixTimeToLocalTime(unixTime) - DateTime::Now();
    if (std::abs(static_cast<float>(deltaTime.TotalDays())) > suspiciousOffsetDays) {
        support::Log::Info(deltaTime.ToString());
    }
}

DateTime Timer::UnixTimeToLocalTime(std::int64_t unixTime) {
    try {
        return DateTime::FromUnixSeconds(unixTime).ToLocalTime();
    } catch (const std::out_of_range&) {
        return DateTime::Now();
    }
}

void Timer::InitializeTimer() {
    if (instance) return;
    const auto item = engine::SceneItem::Create("Timer");
    item->AddComponent<Timer>();
    engine::Scene::Keep(*item);
}

void Timer::OnCreate() {
    instance = this;
    Load();
}

void Timer::OnPause(bool) {
    Save();
}

void Timer::OnQuit() {
    Save();
}

}  // namespace Quorix

DESCRIBE_COMPONENT(Quorix::Timer, engine::Component) {}
