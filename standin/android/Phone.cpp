#include "standin/android/Phone.h"

#include <fmt/format.h>

#include "standin/android/State.h"

namespace standin {
namespace {

namespace Android = engine::Android;

class PhoneRuntime : public Android::Runtime {
public:
    explicit PhoneRuntime(std::shared_ptr<Phone::State> phone) : phone_(std::move(phone)) {}

    // Only constructors without arguments exist; a known class with arguments ends in the same
    // error as an unknown one.
    Android::Object Create(std::string_view className, const Android::Arguments& arguments) override {
        if (arguments.empty() && className == "com.morvenix.quillbay.Quillbay") return MakePlugin(*phone_);
        if (arguments.empty() && className == "android.content.Intent") return MakeIntent(*phone_);
        throw Android::Error(fmt::format("There is no such constructor of {}", className));
    }

    Android::Object Class(std::string_view className) override {
        if (const Android::Object found = FindSystemClass(*phone_, className)) return found;
        throw Android::Error(fmt::format("There is no class {}", className));
    }

private:
    std::shared_ptr<Phone::State> phone_;
};

}  // namespace

// The state must be owned by a shared pointer before any object is made, since each object calls
// `shared_from_this` on it.
Phone::Phone() : state_(std::make_shared<State>()) {
    Android::SetRuntime(std::make_shared<PhoneRuntime>(state_));
}

Phone::~Phone() {
    // The runtime goes first, so that no new objects are made through it. The courier is stopped
    // explicitly because objects the application still holds may keep the state alive; what they
    // send afterwards is dropped.
    Android::SetRuntime(nullptr);
    state_->courier.Stop();
}

void Phone::WaitUntilAnswered() const {
    state_->courier.WaitUntilIdle();
}

// The setting stays until it is replaced. The name is not checked, so a misspelt one is stored and
// affects no call.
void Phone::SetBehaviour(std::string_view method, Behaviour behaviour) {
    const std::lock_guard lock(state_->mutex);
    state_->behaviours[std::string(method)] = behaviour;
}

void Phone::Send(std::string_view message, std::string_view payload) {
    state_->courier.Send(message, payload);
}

void Phone::SetRemoteConfig(std::string_view key, std::string_view value) {
    const std::lock_guard lock(state_->mutex);
    state_->remoteConfig[std::string(key)] = value;
}

void Phone::SetCloudFile(std::string_view name, std::string_view data) {
    const std::lock_guard lock(state_->mutex);
    state_->vault.Change([&](Vault::Content& content) { content.cloudFiles[std::string(name)] = data; });
}

std::vector<Phone::Call> Phone::Calls(std::string_view method) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<Call> calls;
    std::ranges::copy_if(state_->calls, std::back_inserter(calls),
                         [&](const Call& call) { return method.empty() || call.method == method; });
    return calls;
}

std::vector<Phone::Intent> Phone::StartedIntents() const {
    // The lock outlasts the copying of the result, so a call on another thread cannot change the
    // list meanwhile.
    const std::lock_guard lock(state_->mutex);
    return state_->startedIntents;
}

std::vector<Phone::Purchase> Phone::HeldPurchases() const {
    const std::lock_guard lock(state_->mutex);
    return state_->vault.Read().purchases;
}

std::optional<std::string> Phone::CloudFile(std::string_view name) const {
    const std::lock_guard lock(state_->mutex);
    const auto& files = state_->vault.Read().cloudFiles;
    const auto found = files.find(std::string(name));
    // A missing file gives no value and an empty file gives "", a difference that the
    // application's own load does not show.
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::string Phone::AccountId() const {
    const std::lock_guard lock(state_->mutex);
    return state_->vault.Read().accountId;
}

}  // namespace standin
