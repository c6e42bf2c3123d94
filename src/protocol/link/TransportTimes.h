#pragma once

#include <chrono>

namespace Lumo::Tarvelund::GameClient {

// How long the transport waits for things. Only tests have reason to change them.
struct TransportTimes {
    std::chrono::milliseconds ThreadSleepTime{100};                   // The step of every loop.
    std::chrono::milliseconds WaitTimeTotalSecound{15'000};           // For the acknowledgement of a frame.
    std::chrono::milliseconds WaitTimeSendKeepAlivePacket{8'000};     // Between keep-alive exchanges.
    std::chrono::milliseconds WaitTimeReceiveKeepAlivePacket{7'000};  // For the keep-alive's answer.
};

}  // namespace Lumo::Tarvelund::GameClient
