#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Describe.h"

// Buys consumable goods from the device's app store. Until the store has answered `Initialize`, and whenever a call
// fails, an operation answers at once with its failure. Any callback may be absent.
namespace Quillbay::Billing {

enum class PurchaseStatus { None, Purchased, Pending, Failed, Acked };
DESCRIBE_ENUM(PurchaseStatus, None, Purchased, Pending, Failed, Acked);

// A product as the store offers it.
struct Detail {
    std::string sku;
    std::string title;
    std::string description;
    std::string priceFormatted;
    std::string priceCurrency;
    float priceAmount = 0;
};

// A purchase that the store holds until it is finished.
struct History {
    PurchaseStatus status = PurchaseStatus::None;
    std::string sku;
    std::string token;
    std::string payload;
    std::string obfuscated_account_id;
    std::string obfuscated_profile_id;
};

using PurchaseCallback = std::function<void(PurchaseStatus status, const std::string& token)>;
using FinishCallback = std::function<void(bool ok, const std::string& token)>;

// Says so in the log when it is true.
bool IsNotInitialized();
// The store's public key, for the next `Initialize`.
void SetRsaKey(std::string rsaKey);
void Initialize(std::function<void(bool ok)> callback = {});

// The two ids travel joined, as the purchase's payload. The store is never asked to finish a purchase by itself.
void StartPurchase(std::string_view sku, PurchaseCallback callback, std::string_view androidObfuscatedAccountId = {},
                   std::string_view androidObfuscatedProfiledId = {}, bool androidAutoAck = false,
                   bool androidAutoConsume = false);
// Always consumes.
void FinishPurchase(std::string_view tokenOrTransactionId, FinishCallback callback, bool isAndroidConsumable = true);
void GetSkuDetails(std::function<void(bool ok, const std::vector<Detail>& details)> callback,
                   const std::vector<std::string>& skus);
void GetPurchases(std::function<void(bool ok, const std::vector<History>& purchases)> callback);

PurchaseStatus ConvertPurchaseStatus(std::string_view status);

}  // namespace Quillbay::Billing
