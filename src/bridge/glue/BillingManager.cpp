/*
 * Gives the billing library its key before starting it, so that the key is in place when the
 * library's own Initialize runs.
 */
#include "bridge/glue/BillingManager.h"

#include "bridge/quillbay/Billing.h"
#include "engine/platform/Deployment.h"

namespace Lumo::Tarvelund {
namespace {

const engine::Deployment::Key marketRsaKey("marketRsaKey", engine::Deployment::NonEmptyText());

}  // namespace

void BillingManager::Initialize() {
    Quillbay::Billing::SetRsaKey(marketRsaKey.Value());
    Quillbay::Billing::Initialize();
}

}  // namespace Lumo::Tarvelund
