/*
 * Passes the device's push token to the server, logs incoming push messages, and runs the steps
 * for local reminders. The push part only registers two callbacks, and its work happens when the
 * library calls them. The offline part runs straight through, from Initialize by way of
 * ScheduleNotifications to the three steps.
 */
#include "bridge/glue/NotificationManagers.h"

#include "app/Base.h"
#include "app/helpers/CustomDebug.h"
#include "bridge/quillbay/PushNotification.h"
#include "protocol/session/Network.h"
#include "support/Secrets.h"

namespace Lumo::Tarvelund {

namespace PushNotificationManager {

const std::string LogName = "[PushNotificationManager]";

void Initialize() {
    Quillbay::PushNotification::GetToken([](const std::string& token) {
        Base::network().SetPushNotificationToken(token, nullptr);
        // The server gets the whole token, the log only a masked one.
        CustomDebug::Log(LogName + " GetToken Callback, token: " + support::Mask(token));
    });
    Quillbay::PushNotification::SetMessageReceivedCallback([](const Quillbay::PushNotification::Message& message) {
        CustomDebug::Log(LogName + " onFcmMessageReceived, title: " + message.title + ", body: " + message.body);
    });
}

}  // namespace PushNotificationManager

namespace OfflineNotificationManager {

const std::string LogName = "[OfflineNotificationManager]";

void Initialize() {
    ScheduleNotifications();
}

// The steps share no state, so none depends on another having run before it.
void ScheduleNotifications() {
    ScheduleDailyRewards();
    ScheduleTournaments();
    SchedulePeriodicLeague();
}

void ScheduleDailyRewards() {
    CustomDebug::Log(LogName + " ScheduleDailyRewards Start.");
    CustomDebug::Log(LogName + " ScheduleDailyRewards End.");
}

void ScheduleTournaments() {
    CustomDebug::Log(LogName + " ScheduleTournaments Start.");
}

void SchedulePeriodicLeague() {
    CustomDebug::Log(LogName + " SchedulePeriodicLeague Start.");
}

}  // namespace OfflineNotificationManager
}  // namespace Lumo::Tarvelund
