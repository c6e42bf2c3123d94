// Takes its first byte for a request to the Android half, and the rest for the JSON that comes back with its answer.

#include <array>
#include <functional>

#include "Promise.h"
#include "bridge/quillbay/Billing.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/GameServices.h"
#include "bridge/quillbay/GoogleUmp.h"
#include "bridge/quillbay/PushNotification.h"
#include "engine/core/Loop.h"
#include "standin/android/Phone.h"

using namespace Quillbay;

namespace {

int answers = 0;

// A handler for whatever a facade answers with.
auto Count() {
    return [](const auto&...) { ++answers; };
}

struct Exchange {
    std::string_view method;   // The call that the phone is to leave unanswered.
    std::string_view message;  // What then comes back.
    std::function<void()> ask;
    bool answersOnce = true;  // Or at most once.
};

const std::array exchanges{
    Exchange{"Billing.purchase", "OnPurchaseResult", [] { Billing::StartPurchase("12", Count(), "order-", "4711"); }},
    Exchange{"Billing.consume", "OnConsumeOrAcknowledgeResult", [] { Billing::FinishPurchase("token", Count()); }},
    Exchange{"Billing.getSkuDetails", "OnSkuDetailsResult", [] { Billing::GetSkuDetails(Count(), {"12", "13"}); }},
    Exchange{"Billing.getPurchases", "OnPurchasesResult", [] { Billing::GetPurchases(Count()); }},
    Exchange{"PlayServices.signIn", "OnSignInResult", [] { GameServices::SignIn(Count()); }},
    Exchange{"PlayServices.signOut", "OnSignOutResult", [] { GameServices::SignOut(Count()); }},
    Exchange{"PlayServices.load", "OnLoadResult", [] { GameServices::Load("save", Count()); }},
    Exchange{"ConsentManager.requestConsentInfoUpdate", "OnRequestConsentInfoUpdateResult",
             [] { GoogleUmp::RequestConsentInfoUpdate(Count()); }},
    // A token that did not come is never handed on.
    Exchange{"FirebaseMessaging.getToken", "OnFcmTokenReceived", [] { PushNotification::GetToken(Count()); }, false},
    Exchange{"", "OnFcmMessageReceived", [] { PushNotification::SetMessageReceivedCallback(Count()); }, false},
};

std::optional<standin::Phone> phone;

void Step() {
    phone->WaitUntilAnswered();
    engine::Loop::Step(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::MakeScratch();
    phone.emplace();
    engine::Loop::Start("");
    Billing::Initialize(Count());
    Step();
    fuzzing::Expect(answers == 1, "billing starts");
    for (const Exchange& exchange : exchanges) {
        if (!exchange.method.empty()) phone->SetBehaviour(exchange.method, standin::Phone::Behaviour::StaySilent);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return -1;
    // A payload that does not parse is logged there, and gives the answer's default; a push message that does not
    // parse is logged and dropped.
    const fuzzing::LogWatch watch({"Jsoner::FromJson", "[PushNotification]"});
    const Exchange& exchange = exchanges[fuzzing::Choose(data[0], exchanges.size())];
    const std::string payload(data + 1, size - 1);

    answers = 0;
    exchange.ask();
    Step();
    phone->Send(exchange.message, payload);
    Step();
    if (exchange.answersOnce) fuzzing::Expect(answers == 1, "each request is answered once");
    fuzzing::Expect(answers <= 1, "no request is answered twice");
    (void)MaskedAnswer(payload);
    return 0;
}
