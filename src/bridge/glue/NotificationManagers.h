#pragma once

// Both are started after each successful login.
namespace Lumo::Tarvelund {

namespace PushNotificationManager {
// Sends the device's push token to the server, now and whenever it is renewed.
void Initialize();
}  // namespace PushNotificationManager

// Where local reminders are to be scheduled. The game has none, so each step only leaves its trace in the debug log.
namespace OfflineNotificationManager {
void Initialize();
void ScheduleNotifications();
void ScheduleDailyRewards();
void ScheduleTournaments();
void SchedulePeriodicLeague();
}  // namespace OfflineNotificationManager

}  // namespace Lumo::Tarvelund
