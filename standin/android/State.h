#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "standin/android/Phone.h"
#include "standin/android/Vault.h"

namespace standin {

// Carries messages to the plug-in's receiver from a thread of its own, in order.
class Courier {
public:
    void Send(std::string_view message, std::string_view payload);
    void WaitUntilIdle();
    // Later messages are dropped.
    void Stop();

private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::pair<std::string, std::string>> waiting_;
    bool isStopped_ = false;
    std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

// Shared with the objects that the phone has handed out, which may outlive it. `mutex` guards all but the courier.
struct Phone::State : std::enable_shared_from_this<State> {
    std::mutex mutex;
    std::map<std::string, Behaviour, std::less<>> behaviours;
    std::vector<Call> calls;
    std::vector<Intent> startedIntents;
    std::map<std::string, std::string> remoteConfig;
    bool hasConsent = false;
    Vault vault;
    Courier courier;
};

// One call, as the method that serves it sees it. The phone's lock is held.
struct Invocation : Phone::Call {
    Phone::State& phone;
    Phone::Behaviour behaviour;

    bool Succeeds() const { return behaviour != Phone::Behaviour::Fail; }
    // As the answers of billing, ads and push messages carry it.
    std::string SuccessText() const { return Succeeds() ? "true" : "false"; }
    void Answer(std::string_view message, std::string_view payload) const;
};

// A method of a stand-in object. Its parameters are letters: Z boolean, I int, J long, F float, D double, S String and
// O any other object. It is a command, which may do nothing but be recorded, or else a query.
struct Method {
    std::string_view name;
    std::string_view parameters;
    std::function<void(const Invocation&)> command;
    std::function<engine::Android::Value(const Invocation&)> query;
};

// An object that takes just the listed methods, with just those parameters, and records its calls.
class StandinObject : public engine::Android::Peer {
public:
    using Fields = std::map<std::string, engine::Android::Value, std::less<>>;

    StandinObject(Phone::State& phone, std::string name, std::vector<Method> methods, Fields fields = {});

    std::string ClassName() const override { return name_; }
    engine::Android::Value Call(std::string_view method, const engine::Android::Arguments& arguments) override;
    engine::Android::Value Get(std::string_view field) override;

private:
    std::shared_ptr<Phone::State> phone_;
    std::string name_;
    std::vector<Method> methods_;
    Fields fields_;
};

engine::Android::Object MakeObject(Phone::State& phone, std::string name, std::vector<Method> methods,
                                   StandinObject::Fields fields = {});

engine::Android::Object MakePlugin(Phone::State& phone);
engine::Android::Object MakeIntent(Phone::State& phone);
// Null for a class that the phone does not have.
engine::Android::Object FindSystemClass(Phone::State& phone, std::string_view className);

}  // namespace standin
