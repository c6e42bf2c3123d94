#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "support/Describe.h"

namespace Quorix {

// Local notifications. They exist only while the application is away: it clears them when it starts or comes back.
// It creates itself after the first scene has loaded, or when a notification is sent before that.
class MobileNotification : public engine::Component {
public:
    // What travels inside a notification.
    struct UserData {
        int delayTime = 0;
        int id = 0;
        std::string title;
        std::string body;
    };

    // Seconds. A notification that is due sooner is dropped.
    static constexpr int minDelay = 10;

    // Raised once each time the application leaves: the moment to send notifications.
    static inline engine::Event<> OnScheduleNotification;

    static void Initialize();
    // Of the notification that opened the application.
    static const std::optional<UserData>& ReceivedUserData();

    static void SendNotification(int id, int delaySeconds, std::string title, std::string message,
                                 std::string largIcon);
    // Takes "title|message".
    static void SendNotification(int id, int delaySeconds, std::string_view text, std::string largIcon = "app_icon");
    static void TestNotif(int delayInSeconds);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { ScheduleLocalPush(); }
    void ScheduleLocalPush();

    bool localPushScheduled = false;
};

DESCRIBE_RECORD(MobileNotification::UserData, delayTime, id, title, body);

}  // namespace Quorix
