/*
 * Passes a log line on only while its configuration switch is on and a Network instance exists;
 * otherwise the line is dropped.
 */
#include "app/helpers/CustomDebug.h"

#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(FileLog, Component) {}

void CustomDebug::Log(std::string_view message) {
    if (Network::DebugMode() && Network::Instance()) support::Log::Info(message);
}

void CustomDebug::LogWarning(std::string_view message) {
    if (Network::SendWarningEventsToAnalytics() && Network::Instance()) support::Log::Warning(message);
}

void FileLog::OnCreate() {
    // While an instance is set, a further component leaves it alone.
    if (!instance) instance = this;
}

}  // namespace Lumo::Tarvelund
