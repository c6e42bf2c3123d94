#include "standin/android/State.h"

#include <fmt/format.h>

namespace standin {
namespace {

namespace Android = engine::Android;

// The letter of each of a Value's alternatives. Null may stand for a text.
constexpr std::string_view typeLetters = "SZIJFDSO";

// A text, a boolean and a null give "SZS". The letters are indexed by alternative, so they must
// keep the order of `Value`.
std::string Signature(const Android::Arguments& arguments) {
    std::string letters;
    for (const Android::Value& argument : arguments) letters += typeLetters[argument.index()];
    return letters;
}

}  // namespace

void Courier::Send(std::string_view message, std::string_view payload) {
    const std::lock_guard lock(mutex_);
    if (isStopped_) return;
    waiting_.emplace_back(message, payload);
    // Wakes all, as `WaitUntilIdle` waits on the same condition and could otherwise take the only
    // wake-up.
    changed_.notify_all();
}

void Courier::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty(); });
}

void Courier::Stop() {
    {
        const std::lock_guard lock(mutex_);
        isStopped_ = true;
        waiting_.clear();
    }
    // Asks the thread to stop and joins it. The lock must be released by now, because `Run` needs
    // the mutex to wake and finish.
    thread_ = {};
}

void Courier::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this still returns true while messages wait, which is why `Stop` clears
    // them first.
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        // The lock is held until the whole batch is posted, so an empty queue means delivered, not
        // merely taken.
        for (auto& [message, payload] : std::exchange(waiting_, {})) {
            Android::PostMessage("Quillbay", std::move(message), std::move(payload));
        }
        changed_.notify_all();
    }
}

void Invocation::Answer(std::string_view message, std::string_view payload) const {
    if (behaviour != Phone::Behaviour::StaySilent) phone.courier.Send(message, payload);
}

StandinObject::StandinObject(Phone::State& phone, std::string name, std::vector<Method> methods, Fields fields)
    : phone_(phone.shared_from_this()),
      name_(std::move(name)),
      methods_(std::move(methods)),
      fields_(std::move(fields)) {}

Android::Value StandinObject::Call(std::string_view method, const Android::Arguments& arguments) {
    const std::string fullName = fmt::format("{}.{}", name_, method);
    const std::string signature = Signature(arguments);
    // The signature tells overloads apart, such as `putExtra` with "SS" and "SO". A call that
    // matches nothing throws unrecorded.
    const auto found = std::ranges::find_if(
        methods_, [&](const Method& offered) { return offered.name == method && offered.parameters == signature; });
    if (found == methods_.end()) throw Android::Error(fmt::format("There is no method {}({})", fullName, signature));

    const std::lock_guard lock(phone_->mutex);
    const Invocation call{{fullName, arguments}, *phone_, phone_->behaviours[fullName]};
    // Objects are recorded as null: they hold the phone, which would then hold itself.
    for (Android::Value& recorded : phone_->calls.emplace_back(call).arguments) {
        // Changes only the recorded copy; the handler still gets the object.
        if (std::holds_alternative<Android::Object>(recorded)) recorded = {};
    }
    // Comes after the recording, so a test also sees calls that threw.
    if (call.behaviour == Phone::Behaviour::Throw) throw Android::Error(fullName + " failed");
    if (found->query) return found->query(call);
    if (found->command) found->command(call);
    return {};
}

Android::Value StandinObject::Get(std::string_view field) {
    const auto found = fields_.find(field);
    if (found == fields_.end()) throw Android::Error(fmt::format("There is no field {}.{}", name_, field));
    return found->second;
}

Android::Object MakeObject(Phone::State& phone, std::string name, std::vector<Method> methods,
                           StandinObject::Fields fields) {
    return Android::Object(
        std::make_shared<StandinObject>(phone, std::move(name), std::move(methods), std::move(fields)));
}

}  // namespace standin
