#pragma once

#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "standin/android/Phone.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace tests {

// A started application on the stand-in phone. Each frame handles all that the phone has to say by then.
class BridgeTest : public EngineTest {
protected:
    using Behaviour = standin::Phone::Behaviour;

    explicit BridgeTest(std::string_view scene = {}) {
        Frames::SetBeforeEachFrame([this] { phone.WaitUntilAnswered(); });
        engine::Loop::Start(scene);
    }

    void Receive(std::string_view message, std::string_view payload) {
        phone.Send(message, payload);
        Frames::Step();
    }

    void MakeThrow(const std::string& method) {
        phone.SetBehaviour(method, Behaviour::Throw);
        ExpectError(method + " failed");
    }

    standin::Phone::Call LastCall(std::string_view method) const {
        const auto calls = phone.Calls(method);
        return calls.at(calls.size() - 1);
    }

    standin::Phone phone;
};

}  // namespace tests
