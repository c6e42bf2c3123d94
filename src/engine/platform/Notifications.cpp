/*
 * Keeps notifications in memory, sorted by time, until ShowDue moves those that are due to the
 * shown list and logs them. Send accepts only registered channels and none is ever removed, so
 * ShowDue can count on finding the channel.
 */
#include "engine/platform/Notifications.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "support/Log.h"

namespace engine::Notifications {
namespace {

struct Pending {
    Notification notification;
    std::string channelId;
};

std::map<std::string, Channel> channels;
// The earliest comes first; those with equal times keep the order in which they were sent.
std::multimap<support::DateTime, Pending> scheduled;
std::vector<Notification> shown;
std::optional<Notification> openedBy;
int lastNumber = 0;

const FrameService eachFrame(Phase::Input, ShowDue);

}  // namespace

void RegisterChannel(Channel channel) {
    const std::string id = channel.id;
    // Registering an id again replaces its channel, also for notifications already waiting.
    channels[id] = std::move(channel);
}

int Send(Notification notification, const std::string& channelId) {
    if (!channels.contains(channelId)) throw std::invalid_argument("Unknown notification channel " + channelId);
    // Copied first, because the notification is moved away in the next statement.
    const support::DateTime time = notification.fireTime;
    scheduled.emplace(time, Pending{std::move(notification), channelId});
    // Numbers start at 1 and go on after CancelAll.
    return ++lastNumber;
}

void CancelAll() {
    scheduled.clear();
    shown.clear();
}

const std::optional<Notification>& OpenedBy() {
    return openedBy;
}

std::vector<Notification> Scheduled() {
    std::vector<Notification> notifications;
    for (const auto& [time, pending] : scheduled) notifications.push_back(pending.notification);
    return notifications;
}

const std::vector<Notification>& Shown() {
    return shown;
}

void SetOpenedBy(std::optional<Notification> notification) {
    openedBy = std::move(notification);
}

void ShowDue() {
    // At 10:07, notifications for 10:00 and 10:05 are shown in that order and one for 10:10 stays.
    while (!scheduled.empty() && scheduled.begin()->first <= support::DateTime::Now()) {
        const auto [notification, channelId] = std::move(scheduled.extract(scheduled.begin()).mapped());
        shown.push_back(notification);
        support::Log::Info(fmt::format("[Notification] {}: {}: {}", channels.at(channelId).name, notification.title,
                                       notification.text));
    }
}

}  // namespace engine::Notifications
