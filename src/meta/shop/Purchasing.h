#pragma once

#include "app/Tarvelund.h"
#include "app/helpers/Stored.h"
#include "protocol/wire/MarketEnums.h"

// Buys a package of the shop. One that costs a currency of the game takes a single request. One that costs money takes
// the steps that the log numbers: the server issues a payload [1, 2], the store charges the player [3, 4], the server
// credits the store's token [5, 6], and the store is told that the goods were delivered [7, 8].
namespace Lumo::Tarvelund::Purchasing {

// The store purchase that is under way. It is kept on the device, so that it can be finished after a restart.
namespace PurchaseInfo {
inline const Stored<std::string> PackId{"PurchasePackId"};
inline const Stored<std::string> Payload{"PurchasePayload"};
inline const Stored<std::string> Token{"PurchaseToken"};
// The server expects these three, but this store gives none of them.
inline const Stored<std::string> LastError{"PurchaseError"};
inline const Stored<std::string> OrginalJson{"PurchaseOrginalJson"};
inline const Stored<std::string> Signature{"PurchaseSignature"};

bool PackIdExist();
bool PayloadExist();
bool TokenExist();
void ClearAll();
}  // namespace PurchaseInfo

// While a paid purchase waits to be finished, that one is sent again instead.
void Purchase(std::string_view packageId, std::optional<MarketStore> store);
// Tells the server how the store purchase ended. Unless it was cancelled, there must be a paid one to tell of.
void SendPurchaseResult(bool cancelled);
// Sends the paid purchase again. Without one, asks the store for a purchase that it still holds and finishes the
// first, as CheckMarketPurchases does but without a word when there is none.
void ResumeInterruptedPurchase();
// Asks the store for a purchase that it still holds, and finishes the first.
void CheckMarketPurchases();
void ClearLastPurchaseState();

}  // namespace Lumo::Tarvelund::Purchasing
