#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/DateTime.h"

// Local notifications. On the desktop they can fire only while the process lives. Main thread only.
namespace engine::Notifications {

struct Channel {
    std::string id;
    std::string name;
    int importance = 3;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    support::DateTime fireTime;  // Local time.
    std::string largeIcon;
    std::string intentData;
};

void RegisterChannel(Channel channel);

// Returns the notification's number. Throws std::invalid_argument for a channel that is not registered.
int Send(Notification notification, const std::string& channelId);

// Those that are scheduled and those that are shown.
void CancelAll();

// The notification that the player tapped to open the application.
const std::optional<Notification>& OpenedBy();

// The side of whoever hosts the application.

std::vector<Notification> Scheduled();
const std::vector<Notification>& Shown();
void SetOpenedBy(std::optional<Notification> notification);

// Shows and logs what is due by the wall clock. It runs in every frame; a driver that steps no frames while the
// application is paused calls it meanwhile.
void ShowDue();

}  // namespace engine::Notifications
