/*
 * Brings answers from the Android half into the frame loop. An incoming message calls one of the
 * On... methods, which logs it and queues an action for the matching handler slot; OnFrame then
 * runs the queue in order of arrival. Handlers thus run in the frame loop, whichever thread the
 * message came on. The slots are shared by the whole program and filled by the code that makes a
 * request. Answers to a single request empty their slot, while restored purchases and FCM messages
 * leave theirs filled.
 */
#include "bridge/quillbay/Callbacks.h"

#include <mutex>
#include <vector>

#include "bridge/quillbay/Facade.h"
#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Quillbay::Proxy {
namespace {

constexpr std::string_view logName = "[Quillbay] [Callback]";

// Recursive, so that a handler may queue another action.
std::recursive_mutex actionsMutex;
// Guarded by actionsMutex.
std::vector<std::function<void()>> vantorThreadActions;

const engine::StartupHook startup(engine::Startup::BeforeFirstScene, Callbacks::OnRuntimeInitialize);

// The handlers belong to the run that asked: an answer that comes after the application stopped finds none, and the
// next run does not meet the one before's.
void ForgetHandlers() {
    // The slots have different function types, hence the generic pack. A new slot must join this
    // list, or its handler survives into the next run.
    const auto empty = [](auto&... slots) { ((slots = nullptr), ...); };
    empty(Callbacks::onAdClosed, Callbacks::onRemoteConfigFetched, Callbacks::onRemoteConfigFailed,
          Callbacks::onPlayServiceSignInResult, Callbacks::onPlayServiceSignOutResult,
          Callbacks::onPlayServiceSaveResult, Callbacks::onPlayServiceLoadData, Callbacks::onRateAppResult,
          Callbacks::onPurchaseResult, Callbacks::onSkuDetailsResult, Callbacks::onPurchaseHistoryResult,
          Callbacks::onGameAnalyticsInitialized, Callbacks::onBillingInitializationResult,
          Callbacks::onConsumeOrAcknowledgeResult, Callbacks::onRequestConsentInfoUpdateResult,
          Callbacks::onConsentFormDismissed, Callbacks::onRestorePurchasesSuccess, Callbacks::onFcmTokenReceived,
          Callbacks::onFcmMessageReceived);
    // Actions still waiting carry answers to the old run and would otherwise reach the next one's
    // handlers. The lock is needed because another thread may be queueing.
    const std::lock_guard lock(actionsMutex);
    vantorThreadActions.clear();
}

const engine::FrameService forgetAtStop(engine::Phase::Stop, ForgetHandlers);

// Also serves where the payload is to stay out of the log, as with sign-in and loaded data.
void Announce(std::string_view message) {
    Trace("{0} {1}", logName, message);
}

void Announce(std::string_view message, std::string_view payload) {
    Trace("{0} {1} : {2}", logName, message, payload);
}

template <class Slot, class... Argument>
void RunOnce(Slot& slot, Argument... argument) {
    // The slot is captured by reference and read when the action runs, so the handler present at
    // that moment gets the answer; the arguments are copied, as the caller's may be gone by then.
    // The slot is emptied before the handler is called, so the handler can make the same request
    // again and fill it anew. A second answer without a new request finds the slot empty.
    Callbacks::CallInVantorThread([&slot, argument...] { Answer(std::exchange(slot, nullptr), argument...); });
}

// Runs a copy, for the handler may replace itself.
template <class Slot>
void RunAndKeep(Slot& slot, const std::string& payload) {
    // The slot stays filled, so one registration serves any number of messages.
    Callbacks::CallInVantorThread([&slot, payload] { Answer(Slot(slot), payload); });
}

}  // namespace

void Callbacks::OnRuntimeInitialize() {
    // Messages from Java are addressed by item name, so this name is part of the agreement with
    // the Android half.
    const auto item = engine::SceneItem::Create("Quillbay");
    item->AddComponent<Callbacks>();
    engine::Scene::Keep(*item);
}

// May be called from any thread. An action queued by a running handler still runs in the same
// frame, so handlers must not queue one another without end.
void Callbacks::CallInVantorThread(std::function<void()> action) {
    const std::lock_guard lock(actionsMutex);
    vantorThreadActions.push_back(std::move(action));
}

void Callbacks::OnFrame() {
    // Held while the handlers run, so another thread that wants to queue waits until the whole
    // batch is done.
    const std::lock_guard lock(actionsMutex);
    // By index: the list may grow meanwhile.
    // One failed handler is logged and must not hold up the other answers.
    for (size_t i = 0; i < vantorThreadActions.size(); ++i) {
        // The action is moved out of the list before it runs: if it queues another, the vector may
        // reallocate, and a function still stored there would be moved in the middle of its own
        // call.
        engine::Contain("an answer from the Android half",
                        [&] { Answer(std::exchange(vantorThreadActions[i], nullptr)); });
    }
    // What remains are emptied entries, since actions added during the loop have run too.
    vantorThreadActions.clear();
}

void Callbacks::OnAdClosed(Payload payload) {
    Announce("OnAdClosed", payload);
    RunOnce(onAdClosed, payload);
}

void Callbacks::OnRemoteConfigFetched(Payload payload) {
    Announce("OnRemoteConfigFetched", payload);
    RunOnce(onRemoteConfigFetched, payload);
}

void Callbacks::OnRemoteConfigFetchFailed(Payload payload) {
    Announce("OnRemoteConfigFetchFailed", payload);
    // The reason goes to the log alone; this handler takes no argument.
    RunOnce(onRemoteConfigFailed);
}

void Callbacks::OnSignInResult(Payload payload) {
    Announce("OnSignInResult");
    RunOnce(onPlayServiceSignInResult, payload);
}

void Callbacks::OnSignOutResult(Payload payload) {
    Announce("OnSignOutResult");
    RunOnce(onPlayServiceSignOutResult, payload);
}

void Callbacks::OnSaveResult(Payload payload) {
    Announce("OnSaveResult", payload);
    // Turned from text into a flag here, so this handler, like the one for app rating, needs no
    // parsing.
    RunOnce(onPlayServiceSaveResult, SaysTrue(payload));
}

void Callbacks::OnLoadResult(Payload payload) {
    Announce("OnLoadResult");
    RunOnce(onPlayServiceLoadData, payload);
}

void Callbacks::OnRateAppResult(Payload payload) {
    Announce("OnRateAppResult", payload);
    RunOnce(onRateAppResult, SaysTrue(payload));
}

void Callbacks::OnPurchaseResult(Payload payload) {
    // The log gets the masked form, the handler the full payload.
    Announce("OnPurchaseResult", MaskedAnswer(payload));
    RunOnce(onPurchaseResult, payload);
}

void Callbacks::OnSkuDetailsResult(Payload payload) {
    Announce("OnSkuDetailsResult", payload);
    RunOnce(onSkuDetailsResult, payload);
}

void Callbacks::OnPurchasesResult(Payload payload) {
    // The log uses the slot's name here, not the method's, which matters when searching for it.
    Announce("OnPurchaseHistoryResult", MaskedAnswer(payload));
    RunOnce(onPurchaseHistoryResult, payload);
}

void Callbacks::OnGameAnalyticsInitialized() {
    Announce("OnGameAnalyticsInitialized");
    RunOnce(onGameAnalyticsInitialized);
}

void Callbacks::OnBillingInitializationResult(Payload payload) {
    Announce("OnBillingInitializationResult", payload);
    RunOnce(onBillingInitializationResult, payload);
}

void Callbacks::OnConsumeOrAcknowledgeResult(Payload payload) {
    Announce("OnConsumeOrAcknowledgeResult", MaskedAnswer(payload));
    RunOnce(onConsumeOrAcknowledgeResult, payload);
}

void Callbacks::OnRequestConsentInfoUpdateResult(Payload payload) {
    Announce("OnRequestConsentInfoUpdateResult", payload);
    RunOnce(onRequestConsentInfoUpdateResult, payload);
}

void Callbacks::OnConsentFormDismissed(Payload payload) {
    Announce("OnConsentFormDismissed", payload);
    RunOnce(onConsentFormDismissed, payload);
}

void Callbacks::OnRestorePurchasesSuccess(Payload payload) {
    Announce("OnRestorePurchasesSuccess", MaskedAnswer(payload));
    // Kept, unlike the slots for a purchase or its history, so a later restore reaches the same
    // handler.
    RunAndKeep(onRestorePurchasesSuccess, payload);
}

void Callbacks::OnFcmTokenReceived(Payload payload) {
    Announce("OnFcmTokenReceived", MaskedAnswer(payload));
    // FCM can issue a new token at any time, so the handler has to stay for the next one.
    RunAndKeep(onFcmTokenReceived, payload);
}

void Callbacks::OnFcmMessageReceived(Payload payload) {
    Announce("OnFcmMessageReceived", payload);
    RunAndKeep(onFcmMessageReceived, payload);
}

}  // namespace Quillbay::Proxy

DESCRIBE_COMPONENT(Quillbay::Proxy::Callbacks, engine::Component) {
    // Java names the method to call as text, so renaming one here breaks the agreement with the
    // Android half. A new answer needs its method in this list and its slot in ForgetHandlers.
    OPERATIONS(OnAdClosed, OnRemoteConfigFetched, OnRemoteConfigFetchFailed, OnSignInResult, OnSignOutResult,
               OnSaveResult, OnLoadResult, OnRateAppResult, OnPurchaseResult, OnSkuDetailsResult, OnPurchasesResult,
               OnGameAnalyticsInitialized, OnBillingInitializationResult, OnConsumeOrAcknowledgeResult,
               OnRequestConsentInfoUpdateResult, OnConsentFormDismissed, OnRestorePurchasesSuccess, OnFcmTokenReceived,
               OnFcmMessageReceived, OnLogReceived);
}
