#pragma once

namespace Lumo::Tarvelund::BillingManager {

// Starts billing with the store's public key.
void Initialize();

}  // namespace Lumo::Tarvelund::BillingManager
