/*
 * Declares the calls with which game code configures the analytics service and reports to it. A
 * caller fills a Builder, passes it to Initialize and waits for the callback before sending events
 * or asking for values. Events take optional fields, a list of name and value pairs that travels
 * as JSON, and `mergeFields`, which is passed on unchanged. The enumerations cross to the proxy as
 * numbers, so their order is part of the contract.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Describe.h"

// The game-analytics service: events, custom dimensions, remote configuration and A/B tests. It is also sent the log's
// warnings, errors and exceptions. Until the service has answered `Initialize`, events are dropped and queries give
// false or the empty text.
namespace Quillbay::GameAnalytics {

// Sent as its position: Undefined is 0, Error is 4 and Critical is 5. Inserting a value in the
// middle would silently change the meaning of those after it.
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
DESCRIBE_ENUM(ErrorSeverity, Undefined, Debug, Info, Warning, Error, Critical);

// Sent by position as well: Start is 1, Complete 2 and Fail 3.
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
DESCRIBE_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);

enum class ResourceFlowType { Undefined, Source, Sink };
DESCRIBE_ENUM(ResourceFlowType, Undefined, Source, Sink);

// Sent by position, together with the AdType, in one ad event.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
DESCRIBE_ENUM(AdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded);

enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
DESCRIBE_ENUM(AdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen);

enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

using Text = std::string_view;
using Texts = std::vector<std::string>;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The service's configuration. The Configure... setters append.
struct Builder {
    // The two keys have no setter and are assigned directly.
    std::string gameKey;
    std::string secretKey;
    std::string userId;
    std::string buildVersion;  // Empty: the application's version.
    // These five lists start empty and grow with each Configure... call.
    Texts resourceCurrencies;
    Texts resourceItemTypes;
    Texts customDimensions01;
    Texts customDimensions02;
    Texts customDimensions03;
    // Sent to the service with the rest of the configuration; it does not silence this facade's
    // own log lines.
    bool infoLog = true;
    bool verboseLog = false;
    // Which of the log's lines become error events.
    bool submitVantorDebug = false;
    bool submitVantorInfo = false;
    // Read at each log line from the stored copy, so changing a Builder after Initialize has no
    // effect.
    bool submitVantorWarning = true;
    bool submitVantorError = true;
    bool submitVantorCritical = true;

    // The setters return the builder itself, so calls can be chained:
    // SetUserId("u1").SetInfoLog(false).
    Builder& SetUserId(Text value) { return Set(userId, value); }
    Builder& SetBuildVersion(Text value) { return Set(buildVersion, value); }
    Builder& ConfigureResourceCurrencies(const Texts& values) { return Append(resourceCurrencies, values); }
    Builder& ConfigureItemTypes(const Texts& values) { return Append(resourceItemTypes, values); }
    Builder& ConfigureCustomDimensions01(const Texts& values) { return Append(customDimensions01, values); }
    Builder& ConfigureCustomDimensions02(const Texts& values) { return Append(customDimensions02, values); }
    Builder& ConfigureCustomDimensions03(const Texts& values) { return Append(customDimensions03, values); }
    Builder& SetInfoLog(bool on) { return Set(infoLog, on); }
    Builder& SetVerboseLog(bool on) { return Set(verboseLog, on); }
    Builder& SetSubmitVantorDebug(bool on) { return Set(submitVantorDebug, on); }
    Builder& SetSubmitVantorInfo(bool on) { return Set(submitVantorInfo, on); }
    Builder& SetSubmitVantorWarning(bool on) { return Set(submitVantorWarning, on); }
    Builder& SetSubmitVantorError(bool on) { return Set(submitVantorError, on); }
    Builder& SetSubmitVantorCritical(bool on) { return Set(submitVantorCritical, on); }

private:
    // Assigning a Text to a std::string copies it, so the caller's text need not outlive the call.
    Builder& Set(auto& field, auto value) {
        field = value;
        return *this;
    }
    Builder& Append(Texts& list, const Texts& values);
};

// Says so in the log when it is true.
bool IsNotInitialized();
// Takes its own copy of the builder. The callback runs when the service answers, or at once if a
// proxy already exists; if making the proxy throws, the exception is not passed on.
void Initialize(Builder builder, std::function<void()> callback = {});

// A log line that starts with one of the filters is not forwarded. Any thread may use these.
void AddLogFilter(std::string prefix);
void ClearLogFilters();
// Public so that callers can test a text against the filters themselves; it takes the same lock as
// the functions that change them.
bool IsInLogFilters(Text message);

// Dropped, not remembered, if called before the service is ready; call it again from the callback
// of Initialize.
void SetCustomDimension01(Text value);
void SetCustomDimension02(Text value);
void SetCustomDimension03(Text value);

void AddBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType, const Fields& fields = {},
                      bool mergeFields = false);
// The receipt and signature reach the service whole but the log masked.
void AddBusinessEventWithReceipt(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text receipt,
                                 Text store, Text signature, const Fields& fields = {}, bool mergeFields = false);
void AddResourceEvent(ResourceFlowType flowType, Text currency, float amount, Text itemType, Text itemId,
                      const Fields& fields = {}, bool mergeFields = false);
void AddProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                         Text progression03, const Fields& fields = {}, bool mergeFields = false);
// The score is a double, whereas the amounts of resource events and the values of design events
// are floats.
void AddProgressionEventWithScore(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                  Text progression03, double score, const Fields& fields = {},
                                  bool mergeFields = false);
void AddDesignEvent(Text eventId, const Fields& fields = {}, bool mergeFields = false);
void AddDesignEventWithValue(Text eventId, float value, const Fields& fields = {}, bool mergeFields = false);
void AddErrorEvent(ErrorSeverity severity, Text message, const Fields& fields = {}, bool mergeFields = false);
void AddAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement, const Fields& fields = {},
                bool mergeFields = false);

// Worth asking before reading values, as a false here leaves the reader with defaults.
bool IsRemoteConfigsReady();
// Gives the default if the query throws, but the empty text before the service is ready.
std::string GetRemoteConfigsValueAsString(Text key, Text defaultValue);
std::string GetABTestingId();
std::string GetABTestingVariantId();

}  // namespace Quillbay::GameAnalytics
