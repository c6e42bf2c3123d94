#include "tests/flows/Outside.h"

#include <thread>

#include "engine/platform/Http.h"
#include "protocol/link/GameClient.h"
#include "protocol/session/Network.h"

namespace tests {

using namespace std::chrono_literals;
namespace GameClient = Lumo::Tarvelund::GameClient;

Outside::~Outside() {
    GameClient::OnReceiveMessage.Unsubscribe(subscription_);
}

bool Outside::IsQuiet() {
    if (engine::HttpTransfer::Pump() || !GameClient::IsAtRest()) return false;
    sent_ = server_(0ms);
    lost_ = std::clamp(sent_ - received_, 0, lost_);
    return received_ + lost_ >= sent_ && GameClient::IsAtRest();
}

void Outside::CatchUp() {
    // After the client's own subscription, so that a frame is counted only once it is in the queue.
    if (subscription_ == 0 && Lumo::Tarvelund::Network::Instance()) {
        subscription_ = GameClient::OnReceiveMessage.Subscribe([this](const std::string&) { ++received_; });
    }
    // What the test did since the last frame reaches the server before its clock moves, and what the clock brings
    // reaches the client before the frame.
    Settle();
    constexpr int framesPerTick = 6;
    if (++frames_ % framesPerTick == 0) server_(100ms);
    Settle();
}

void Outside::Settle() {
    // When a test has cut the link, the wait runs out once; from then on frames are only slowed down.
    const auto patience = isStuck_ ? 1ms : GameClient::IsConnected() || received_ == 0 ? 4000ms : 1000ms;
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!IsQuiet()) {
        if (std::chrono::steady_clock::now() > limit) {
            isStuck_ = true;
            lost_ = std::max(sent_ - received_, 0);
            return;
        }
        std::this_thread::sleep_for(200us);
    }
    isStuck_ = false;
}

}  // namespace tests
