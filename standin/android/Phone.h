#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Android.h"

namespace standin {

// Stands in for Android for as long as it lives: the plug-in's other half, and intents. Declaring one is all that
// `main` or a test has to do. It answers from a thread of its own, and keeps what outlives the application (the
// player's account, held purchases, the cloud save) in the folder "tarvelund-phone" beside the data folder.
//
// Methods are named with their object, which is named after its getter: "Billing.purchase", "Ad.show",
// "PlayServices.signIn", "Quillbay.getAd", "Activity.startActivity". Any thread may use all of this.
class Phone {
public:
    enum class Behaviour {
        Succeed,
        Fail,  // The answer reports a failure; a query or getter gives false or null.
        Throw,
        StaySilent,  // The call has its effect, but no answer comes.
    };

    struct Call {
        std::string method;
        engine::Android::Arguments arguments;

        const std::string& Text(size_t index) const { return std::get<std::string>(arguments.at(index)); }
    };

    // Actions and extras go by the names of their constants: "ACTION_SEND", "EXTRA_TEXT".
    struct Intent {
        std::string action;
        std::string type;
        std::string data;
        std::string package;
        std::map<std::string, std::string> extras;
    };

    struct Purchase {
        std::string sku;
        std::string token;
        std::string status;
        std::string payload;
        std::string obfuscated_account_id;
        std::string obfuscated_profile_id;
    };

    Phone();
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    // Blocks until every answer so far is with the engine, so that the next frame handles it.
    void WaitUntilAnswered() const;

    void SetBehaviour(std::string_view method, Behaviour behaviour);
    // A message to the receiver that nothing asked for, such as "OnFcmMessageReceived".
    void Send(std::string_view message, std::string_view payload);
    // Serves both analytics channels.
    void SetRemoteConfig(std::string_view key, std::string_view value);
    void SetCloudFile(std::string_view name, std::string_view data);

    // In the order in which they came; all of them for an empty name.
    std::vector<Call> Calls(std::string_view method = {}) const;
    std::vector<Intent> StartedIntents() const;
    std::vector<Purchase> HeldPurchases() const;
    std::optional<std::string> CloudFile(std::string_view name) const;
    // The id with which the player signs in.
    std::string AccountId() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace standin
