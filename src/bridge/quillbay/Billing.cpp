/*
 * Sends requests to the store and decodes its JSON replies. An operation first puts its handler
 * into its own slot in Callbacks and then calls the proxy, so the handler is in place however soon
 * the reply comes. The reply reaches the caller later, from the frame loop; a call that fails is
 * answered with a failure straight away. Purchases, consumption and queries are refused until the
 * store has confirmed Initialize. As there is one slot per operation, a new request takes the
 * place of one still waiting.
 */
#include "bridge/quillbay/Billing.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "bridge/quillbay/Proxy.h"
#include "support/Secrets.h"

namespace Quillbay::Billing {

DESCRIBE_RECORD(Detail, sku, title, description, priceFormatted, priceCurrency, priceAmount);

namespace {

using engine::Contain;
using Proxy::Callbacks;
using Utils::Jsoner::FromJson;

// Success comes as text in these replies and goes through SaysTrue.
struct InitializationResult {
    std::string success;
};
DESCRIBE_RECORD(InitializationResult, success);

// The caller is given the status and the token; the other fields are decoded but not passed on.
struct PurchaseResult {
    std::string status, token, obfuscated_profile_id, obfuscated_account_id, payload;
};
DESCRIBE_RECORD(PurchaseResult, status, token, obfuscated_profile_id, obfuscated_account_id, payload);

struct ConsumeOrAckResult {
    std::string success, token;
};
DESCRIBE_RECORD(ConsumeOrAckResult, success, token);

struct SkuDetailsResult {
    std::string success;
    std::vector<Detail> result;
};
DESCRIBE_RECORD(SkuDetailsResult, success, result);

struct HistoryResult {
    struct Item {
        std::string sku, token, status, payload, obfuscated_account_id, obfuscated_profile_id;
    };
    std::string success;
    std::vector<Item> result;
};
DESCRIBE_RECORD(HistoryResult::Item, sku, token, status, payload, obfuscated_account_id, obfuscated_profile_id);
DESCRIBE_RECORD(HistoryResult, success, result);

constexpr std::string_view logName = "[Billing]";
constexpr std::string_view storeName = "Myket";

std::optional<Proxy::ProxyBilling> proxyBilling;
// Set by the store's reply, not by the call. Between the two the proxy exists, yet operations are
// still refused.
bool initialized = false;
// Read when Initialize builds the proxy, so it has to be set before that. It is cleared at the end
// of a run, and the next run must set it again.
std::string androidCustomRsaKey;

const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    proxyBilling.reset();
    initialized = false;
    androidCustomRsaKey.clear();
});

// Filled by position, in the order of History's fields, which differs from Item's. All but the
// first are strings, so a swapped pair would still compile.
History ConvertHistory(const HistoryResult::Item& item) {
    return {ConvertPurchaseStatus(item.status), item.sku, item.token, item.payload, item.obfuscated_account_id,
            item.obfuscated_profile_id};
}

}  // namespace

bool IsNotInitialized() {
    return ReportIfNotInitialized(logName, !initialized || !proxyBilling);
}

void SetRsaKey(std::string rsaKey) {
    androidCustomRsaKey = std::move(rsaKey);
}

void Initialize(std::function<void(bool)> callback) {
    // Only a confirmed store counts. After a reply without success, another call builds a new
    // proxy and tries again.
    if (initialized) {
        Trace("{0} Feature already initialized!", logName);
        return Answer(callback, true);
    }
    // The callback is captured by copy because the handler outlives this call.
    Callbacks::onBillingInitializationResult = [callback](const std::string& json) {
        // Set before the answer, so the callback can start a purchase or a query right away.
        initialized = SaysTrue(FromJson<InitializationResult>(json).success);
        Answer(callback, initialized);
    };
    if (!Contain(logName, [] { proxyBilling.emplace(storeName, androidCustomRsaKey); })) {
        AnswerAtOnce(Callbacks::onBillingInitializationResult, callback, false);
    }
}

void StartPurchase(std::string_view sku, PurchaseCallback callback, std::string_view androidObfuscatedAccountId,
                   std::string_view androidObfuscatedProfiledId, bool, bool) {
    if (IsNotInitialized()) return Answer(callback, PurchaseStatus::Failed, "");
    // Joined without a separator: "u7" and "p2" travel as "u7p2". The log gets a masked form.
    const std::string payload = std::string(androidObfuscatedAccountId).append(androidObfuscatedProfiledId);
    Trace("{0} Start purchase {1} payload:{2}", logName, sku, support::Mask(payload));
    Callbacks::onPurchaseResult = [callback](const std::string& json) {
        const auto result = FromJson<PurchaseResult>(json);
        // A status that is not recognized arrives as Failed.
        Answer(callback, ConvertPurchaseStatus(result.status), result.token);
    };
    if (!Contain(logName, [&] { proxyBilling->Purchase(sku, payload); })) {
        AnswerAtOnce(Callbacks::onPurchaseResult, callback, PurchaseStatus::Failed, "");
    }
}

void FinishPurchase(std::string_view token, FinishCallback callback, bool) {
    if (IsNotInitialized()) return Answer(callback, false, "");
    Trace("{0} ConsumeOrAcknowledgeOrFinishTransaction token:{1}", logName, support::Mask(token));
    Callbacks::onConsumeOrAcknowledgeResult = [callback](const std::string& json) {
        const auto result = FromJson<ConsumeOrAckResult>(json);
        // The token handed on is the one in the reply, not the argument. Failures found on this
        // side carry an empty one.
        Answer(callback, SaysTrue(result.success), result.token);
    };
    // An empty token is refused here and does not reach the proxy.
    if (token.empty()) return AnswerAtOnce(Callbacks::onConsumeOrAcknowledgeResult, callback, false, "");
    if (!Contain(logName, [&] { proxyBilling->Consume(token); })) Answer(callback, false, "");
}

void GetSkuDetails(std::function<void(bool, const std::vector<Detail>&)> callback,
                   const std::vector<std::string>& skus) {
    if (IsNotInitialized()) return Answer(callback, false, std::vector<Detail>());
    // "coins" and "gems" go out as "coins,gems", so a sku with a comma in it would look like two.
    const std::string joined = support::Join(skus, ",");
    Trace("{0} GetSkuDetails {1}", logName, joined);
    Callbacks::onSkuDetailsResult = [callback](const std::string& json) {
        const auto details = FromJson<SkuDetailsResult>(json);
        // The decoded list is passed on whatever the flag says, so callers should look at the flag
        // first.
        Answer(callback, SaysTrue(details.success), details.result);
    };
    if (!Contain(logName, [&] { proxyBilling->GetSkuDetails(joined); })) {
        AnswerAtOnce(Callbacks::onSkuDetailsResult, callback, false, std::vector<Detail>());
    }
}

void GetPurchases(std::function<void(bool, const std::vector<History>&)> callback) {
    if (IsNotInitialized()) return Answer(callback, false, std::vector<History>());
    Trace("{0} GetPurchases", logName);
    Callbacks::onPurchaseHistoryResult = [callback](const std::string& json) {
        const auto history = FromJson<HistoryResult>(json);
        const bool ok = SaysTrue(history.success);
        std::vector<History> purchases;
        // Unlike the sku details, a reply without success gives an empty list, even if it carries
        // items.
        if (ok) std::ranges::transform(history.result, std::back_inserter(purchases), ConvertHistory);
        Answer(callback, ok, purchases);
    };
    if (!Contain(logName, [] { proxyBilling->GetPurchases(); })) {
        AnswerAtOnce(Callbacks::onPurchaseHistoryResult, callback, false, std::vector<History>());
    }
}

PurchaseStatus ConvertPurchaseStatus(std::string_view status) {
    // Case is ignored, so "purchased" gives Purchased. None is left out of the list: "none", like
    // empty or unknown text, gives Failed.
    for (const auto known : {PurchaseStatus::Purchased, PurchaseStatus::Pending, PurchaseStatus::Acked}) {
        if (support::EqualsIgnoreCase(status, support::EnumName(known))) return known;
    }
    return PurchaseStatus::Failed;
}

}  // namespace Quillbay::Billing
