/*
 * Schedules local notifications for the time the application is away. Pausing or quitting raises
 * OnScheduleNotification, whose listeners are expected to call SendNotification; coming back
 * cancels what is pending and arms the event again. Each notification carries its UserData as
 * JSON, which is read back into receivedUserData when one of them opens the application.
 */
#include "framework/services/MobileNotification.h"

#include "engine/core/Loop.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/console/ConsoleAttribute.h"
#include "support/Format.h"
#include "support/JsonMapping.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Quorix {

using namespace engine;

namespace {

// Registering and sending must use the same id, or a notification would name a channel that was
// never registered.
const std::string channelId(AppInfo::Identifier);

std::optional<MobileNotification::UserData> receivedUserData;

const StartupHook startup(Startup::AfterFirstScene, MobileNotification::Initialize);

// What the application was opened by, and who schedules the notifications, are the run's.
const FrameService forgetAtStop(Phase::Stop, [] {
    MobileNotification::OnScheduleNotification.RemoveAllListeners();
    MobileNotification::OnScheduleNotification.bound.clear();
    receivedUserData.reset();
});

CONSOLE_COMMAND("game", "notif", "(delayInSeconds) : Test local notification system", MobileNotification::TestNotif,
                delayInSeconds);

void ReadOpeningNotification() {
    const auto& opening = Notifications::OpenedBy();
    // An ordinary start ends here, and one without data ends below; both leave receivedUserData
    // empty.
    if (!opening) return support::Log::Info("[LocalPush] recievedData is NULL");
    support::Log::Info("[LocalPush] recievedData is not NULL" + opening->intentData);
    if (opening->intentData.empty()) return;
    Contain("MobileNotification",
            [&] { receivedUserData = support::FromJson<MobileNotification::UserData>(opening->intentData); });
}

}  // namespace

DESCRIBE_COMPONENT(Quorix::MobileNotification, Component) {}

void MobileNotification::Initialize() {
    // Makes repeated calls harmless: the startup hook calls this, and so does each notification
    // that is sent.
    if (Scene::FindFirst<MobileNotification>()) return;
    const auto item = SceneItem::Create("MobileNotification");
    Scene::Keep(*item);
    item->AddComponent<MobileNotification>();
}

const std::optional<MobileNotification::UserData>& MobileNotification::ReceivedUserData() {
    // A reference to the shared value, not a copy: it becomes empty when the run stops.
    return receivedUserData;
}

// On creation, not on the first frame: a notification may be sent before that, and must find its channel and
// outlive the clearing that the start does.
void MobileNotification::OnCreate() {
    constexpr int highImportance = 4;
    ReadOpeningNotification();
    Notifications::CancelAll();
    Notifications::RegisterChannel(
        {channelId, std::string(AppInfo::ProductName), highImportance, "Generic notifications"});
}

void MobileNotification::OnPause(bool paused) {
    if (paused) return ScheduleLocalPush();
    Notifications::CancelAll();
    // Arms the event for the next time the application leaves.
    localPushScheduled = false;
}

void MobileNotification::ScheduleLocalPush() {
    // A pause followed by a quit raises the event once: the pause sets the flag, and the quit
    // finds it set. Without it the listeners would send everything twice.
    if (!std::exchange(localPushScheduled, true)) OnScheduleNotification.Invoke();
}

void MobileNotification::SendNotification(int id, int delaySeconds, std::string title, std::string message,
                                          std::string largIcon) {
    // With the limit at 10, a delay of 9 is dropped without a word and 10 goes through.
    if (delaySeconds < minDelay) return;
    // Must come before Send: if the component does not exist yet, creating it cancels all
    // notifications, which would include this one, and registers the channel that Send names.
    Initialize();
    // Title and message are copied rather than moved, as the notification and the log line below
    // still need them.
    const std::string data = support::ToJson(UserData{delaySeconds, id, title, message});
    Notifications::Send({title, message, support::DateTime::Now().AddSeconds(delaySeconds), std::move(largIcon), data},
                        channelId);
    support::Log::Info(
        support::Format("[LocalPush] Scheduled notification delay {0}:{1}|{2}", delaySeconds, title, message));
}

void MobileNotification::SendNotification(int id, int delaySeconds, std::string_view text, std::string largIcon) {
    const auto parts = support::Split(text, '|');
    // "Energy|Full" is sent. "Energy" has no second part and "|Full" has no title, so both are
    // dropped. Parts after the second are ignored.
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
    SendNotification(id, delaySeconds, parts[0], parts[1], std::move(largIcon));
}

void MobileNotification::TestNotif(int delayInSeconds) {
    // Checked here as well, because SendNotification drops a short delay silently and whoever
    // types the command should learn why nothing comes.
    if (delayInSeconds < minDelay)
        return support::Log::Info(support::Format("Delay must be greater that {0} !", minDelay));
    SendNotification(0, delayInSeconds, "Test", "This is a test!", "app_icon");
}

}  // namespace Quorix
