/*
 * Turns calls on free functions into calls on one analytics proxy, after checking that the service
 * is ready, and contains what the proxy throws. Initialize keeps the configuration, fills the
 * callback slot, makes the proxy from the configuration's JSON and starts a log listener. The
 * service's answer then sets the flag that lets calls through. Events pass through SendEvent,
 * which writes their fields as JSON with a shared writer. Log lines arrive at the listener, are
 * cleaned and filtered, and leave as error events. When the application stops, this state is reset
 * so that the next run can initialize again.
 */
#include "bridge/quillbay/GameAnalytics.h"

#include <atomic>
#include <mutex>

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/platform/AppInfo.h"
#include "support/Secrets.h"

namespace Quillbay::GameAnalytics {

// Describes Builder's data members for support::ToJson, through which Initialize hands the
// configuration to the proxy. A new setting has to be added here as well as to the struct.
DESCRIBE_RECORD(Builder, gameKey, secretKey, userId, buildVersion, resourceCurrencies, resourceItemTypes,
                customDimensions01, customDimensions02, customDimensions03, infoLog, verboseLog, submitVantorDebug,
                submitVantorInfo, submitVantorWarning, submitVantorError, submitVantorCritical);

namespace {

namespace Log = support::Log;

constexpr Text logName = "[GameAnalytics]";
// Limit for a forwarded log text, as support::Length measures it. A text of exactly 8192 passes
// whole; one of 8193 is truncated with 8191 as the limit.
constexpr int longestMessage = 8192;

// Both are final by the time the forwarder listens, so any thread may read them.
Builder config;
std::optional<Proxy::ProxyGameAnalytics> proxyGameAnalytics;
// Set by the service's answer, not by Initialize, so there is a span in which the proxy exists and
// calls are still dropped. Atomic because the log listener reads it from other threads.
std::atomic<bool> initialized = false;

// Guards logFilters, which callers change while a log line on another thread may be searching it.
std::mutex filtersMutex;
Texts logFilters;

// Declared last, so that it stops listening before the rest is gone.
std::optional<Log::Listener> forwarder;

// The forwarder stops listening first, as the rest may then change.
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    forwarder.reset();
    initialized = false;
    proxyGameAnalytics.reset();
    config = {};
    const std::lock_guard lock(filtersMutex);
    logFilters.clear();
});

// The gate for the setters, events and queries below. If the service is not ready, `call` does not
// run and a log line says so; otherwise an exception from `call` stops here, and the caller sees
// nothing of it.
void IfStarted(engine::FunctionRef<void()> call) {
    if (!IsNotInitialized()) engine::Contain(logName, call);
}

// An event without fields leaves the JSON writer alone, which is what lets the forwarder send from any thread.
void SendEvent(const Fields& fields, engine::FunctionRef<void(Text json)> send) {
    // The readiness check comes before the fields are written, so a dropped event leaves nothing
    // behind in the shared JSON writer for the next event to pick up.
    IfStarted([&] {
        if (fields.empty()) return send("{}");
        // The writer is shared, so adding and clearing must stay together: another use between
        // these two lines would mix its members into this event.
        Utils::Jsoner::Add(fields);
        send(Utils::Jsoner::GetJsonAndClear());
    });
}

// `ask` points to the proxy's query to run. The result is the empty text in three cases: the
// service is not ready, the query throws, or it gives no value.
std::string AskForId(Text name, Proxy::OptionalText (Proxy::ProxyGameAnalytics::*ask)() const) {
    std::string id;
    IfStarted([&] {
        id = std::invoke(ask, *proxyGameAnalytics).value_or("");
        Trace("{0} {1}:{2}", logName, name, id);
    });
    return id;
}

// Needs both a matching kind and its switch. A Warning line gives ErrorSeverity::Warning while
// submitVantorWarning is on, and nothing once it is off; a kind without a case here is not
// forwarded either.
std::optional<ErrorSeverity> ForwardedSeverity(Log::Kind kind) {
    if (kind == Log::Kind::Error && config.submitVantorError) return ErrorSeverity::Error;
    if (kind == Log::Kind::Assert && config.submitVantorInfo) return ErrorSeverity::Info;
    if (kind == Log::Kind::Warning && config.submitVantorWarning) return ErrorSeverity::Warning;
    if (kind == Log::Kind::Exception && config.submitVantorCritical) return ErrorSeverity::Critical;
    return std::nullopt;
}

// A listener is not told of the lines that it logs itself, so a failure to forward is not forwarded in turn.
void HandleReceivedLog(const Log::Entry& entry) {
    // Decided first, so that a line which is not wanted costs no copying of its text.
    const auto severity = ForwardedSeverity(entry.kind);
    if (!severity) return;
    std::string text = entry.message + ' ' + entry.trace;
    // Double quotes become single ones and line breaks become spaces, one character for one. The
    // message `bad "id"` with the trace `f()` becomes `bad 'id' f()`, on a single line.
    std::ranges::replace(text, '"', '\'');
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (support::Length(text) > longestMessage) text = support::Truncate(text, longestMessage - 1);
    // Filters see the cleaned text, which begins with the message, so a filter meant to match a
    // quoted word must be written with single quotes. The event carries no fields, which keeps
    // this path off the shared JSON writer.
    if (!IsInLogFilters(text)) AddErrorEvent(*severity, text);
}

}  // namespace

// Adds behind what is there and keeps duplicates, so configuring the same list twice accumulates
// values instead of replacing them.
Builder& Builder::Append(Texts& list, const Texts& values) {
    list.insert(list.end(), values.begin(), values.end());
    return *this;
}

// True until the service has answered, and again after the application has stopped. Because a true
// result writes a log line, polling this function fills the log.
bool IsNotInitialized() {
    return ReportIfNotInitialized(logName, !initialized || !proxyGameAnalytics);
}

void Initialize(Builder builder, std::function<void()> callback) {
    // Tests the proxy and not the flag, so a second call made while the first is still waiting
    // also ends here: its builder is ignored and its callback runs at once, possibly before the
    // service is ready.
    if (proxyGameAnalytics) {
        Trace("{0} Feature already initialized!", logName);
        return Answer(callback);
    }
    Trace("{0} Initializing...", logName);
    // Filled before the proxy is made, so that the answer finds its handler in place. The handler
    // owns a copy of the callback, since it runs after Initialize has returned.
    Proxy::Callbacks::onGameAnalyticsInitialized = [callback] {
        Trace("{0} Initialized!", logName);
        // Set before the caller's callback runs, so that the callback can already send events.
        initialized = true;
        Answer(callback);
    };
    config = std::move(builder);
    // Must precede the conversion to JSON below, or the proxy would be given an empty version.
    if (config.buildVersion.empty()) config.buildVersion = engine::AppInfo::Version;
    // If making the proxy throws, the optional stays empty and the listener is not started, so a
    // later Initialize can try again. The listener comes last because its handler reads the
    // configuration and the proxy without a lock.
    engine::Contain(logName, [] {
        proxyGameAnalytics.emplace(support::ToJson(config));
        forwarder.emplace(HandleReceivedLog);
    });
}

// Works before Initialize too, which leaves the filters alone. They are kept until ClearLogFilters
// or until the application stops.
void AddLogFilter(std::string prefix) {
    const std::lock_guard lock(filtersMutex);
    logFilters.push_back(std::move(prefix));
}

void ClearLogFilters() {
    const std::lock_guard lock(filtersMutex);
    logFilters.clear();
}

// A case-sensitive test of the beginning only: the filter "Net" stops "Network lost" but not "No
// Network". An empty filter matches every text, which stops all forwarding.
bool IsInLogFilters(Text message) {
    const std::lock_guard lock(filtersMutex);
    return std::ranges::any_of(logFilters, [&](Text prefix) { return message.starts_with(prefix); });
}

void SetCustomDimension01(Text value) {
    IfStarted([&] {
        // The value is written to the log as it is, unmasked.
        Trace("{0} SetCustomDimension01 value:{1}", logName, value);
        proxyGameAnalytics->SetCustomDimension01(value);
    });
}

void SetCustomDimension02(Text value) {
    IfStarted([&] {
        Trace("{0} SetCustomDimension02 value:{1}", logName, value);
        proxyGameAnalytics->SetCustomDimension02(value);
    });
}

void SetCustomDimension03(Text value) {
    IfStarted([&] {
        Trace("{0} SetCustomDimension03 value:{1}", logName, value);
        proxyGameAnalytics->SetCustomDimension03(value);
    });
}

void AddBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType, const Fields& fields,
                      bool mergeFields) {
    // `json` is "{}" for an event without fields. Where the text came from the writer, the view is
    // valid only during this call, so `send` must not keep it.
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddBusinessEvent currency:{1} amount:{2} itemType:{3} itemId:{4} cartType:{5} fields:{6}", logName,
              currency, amount, itemType, itemId, cartType, json);
        proxyGameAnalytics->AddBusinessEvent(currency, amount, itemType, itemId, cartType, json, mergeFields);
    });
}

void AddBusinessEventWithReceipt(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text receipt,
                                 Text store, Text signature, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        // The receipt and the signature are masked for the log alone; the proxy below is given
        // both in full.
        Trace(
            "{0} AddBusinessEvent currency:{1} amount:{2} itemType:{3} itemId:{4} cartType:{5} receipt:{6} store:{7} "
            "signature:{8} fields:{9}",
            logName, currency, amount, itemType, itemId, cartType, support::Mask(receipt), store,
            support::Mask(signature), json);
        proxyGameAnalytics->AddBusinessEventWithReceipt(currency, amount, itemType, itemId, cartType, receipt, store,
                                                        signature, json, mergeFields);
    });
}

void AddResourceEvent(ResourceFlowType flowType, Text currency, float amount, Text itemType, Text itemId,
                      const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddResourceEvent flowType:{1} currency:{2} amount:{3} itemType:{4} itemId:{5} fields:{6}", logName,
              flowType, currency, amount, itemType, itemId, json);
        // The flow type crosses as its number, so Source goes down as 1 and Sink as 2, while the
        // log line above is given the enumerator itself.
        proxyGameAnalytics->AddResourceEvent(static_cast<int>(flowType), currency, amount, itemType, itemId, json,
                                             mergeFields);
    });
}

void AddProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                         Text progression03, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace(
            "{0} AddProgressionEvent progressionStatus:{1} progression01:{2} progression02:{3} progression03:{4} "
            "fields:{5}",
            logName, progressionStatus, progression01, progression02, progression03, json);
        proxyGameAnalytics->AddProgressionEvent(static_cast<int>(progressionStatus), progression01, progression02,
                                                progression03, json, mergeFields);
    });
}

void AddProgressionEventWithScore(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                  Text progression03, double score, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace(
            "{0} AddProgressionEvent progressionStatus:{1} progression01:{2} progression02:{3} progression03:{4} "
            "score:{5} fields:{6}",
            logName, progressionStatus, progression01, progression02, progression03, score, json);
        // A separate call of the proxy carries the score, so that an event without a score is not
        // confused with one whose score is 0.
        proxyGameAnalytics->AddProgressionEventWithScore(static_cast<int>(progressionStatus), progression01,
                                                         progression02, progression03, score, json, mergeFields);
    });
}

void AddDesignEvent(Text eventId, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddDesignEvent eventId:{1} fields:{2}", logName, eventId, json);
        proxyGameAnalytics->AddDesignEvent(eventId, json, mergeFields);
    });
}

void AddDesignEventWithValue(Text eventId, float value, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddDesignEventWithValue eventId:{1} value:{2} fields:{3}", logName, eventId, value, json);
        proxyGameAnalytics->AddDesignEventWithValue(eventId, value, json, mergeFields);
    });
}

// Called by game code and by the log listener, the latter on whichever thread logged the line. It
// has to stay usable from any thread when there are no fields.
void AddErrorEvent(ErrorSeverity severity, Text message, const Fields& fields, bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddErrorEvent severity:{1} message:{2} fields:{3}", logName, severity, message, json);
        proxyGameAnalytics->AddErrorEvent(static_cast<int>(severity), message, json, mergeFields);
    });
}

void AddAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement, const Fields& fields,
                bool mergeFields) {
    SendEvent(fields, [&](Text json) {
        Trace("{0} AddAdEvent adAction:{1} adType:{2} adSdkName:{3} adPlacement:{4} fields:{5}", logName, adAction,
              adType, adSdkName, adPlacement, json);
        proxyGameAnalytics->AddAdEvent(static_cast<int>(adAction), static_cast<int>(adType), adSdkName, adPlacement,
                                       json, mergeFields);
    });
}

// False can mean that the service is not ready, that the query threw, or that the configurations
// have not arrived.
bool IsRemoteConfigsReady() {
    bool ready = false;
    IfStarted([&] {
        ready = proxyGameAnalytics->IsRemoteConfigsReady();
        Trace("{0} IsRemoteConfigsReady:{1}", logName, ready);
    });
    return ready;
}

std::string GetRemoteConfigsValueAsString(Text key, Text defaultValue) {
    std::string value;
    IfStarted([&] {
        value = defaultValue;  // Stays if the call throws.
        // The default goes down with the key, so the answer may already be the default. An answer
        // without a value gives the empty text, and so does a service that is not ready; neither
        // gives `defaultValue`.
        value = proxyGameAnalytics->GetRemoteConfigsValueAsString(key, defaultValue).value_or("");
        Trace("{0} GetRemoteConfigsValueAsString:{1} key:{2} defaultValue:{3}", logName, value, key, defaultValue);
    });
    return value;
}

std::string GetABTestingId() {
    return AskForId("GetABTestingId", &Proxy::ProxyGameAnalytics::GetABTestingId);
}

std::string GetABTestingVariantId() {
    return AskForId("GetABTestingVariantId", &Proxy::ProxyGameAnalytics::GetABTestingVariantId);
}

}  // namespace Quillbay::GameAnalytics
