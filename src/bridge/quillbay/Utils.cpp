/*
 * Passes rating and sharing requests to the platform proxy and contains a failing call, so that it
 * does not reach the caller.
 */
#include "bridge/quillbay/Utils.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/core/Contain.h"

namespace Quillbay::Utils {
namespace {

constexpr std::string_view logName = "[Utils]";

const Proxy::ProxyUtils& TheProxy() {
    return PerRun<Proxy::ProxyUtils>();
}

}  // namespace

void ShowRateUs(std::function<void(bool)> callback) {
    Trace("{0} ShowRateus", logName);
    // Stored before the call, as the result may arrive during it. If the call itself fails, false
    // is answered below.
    Proxy::Callbacks::onRateAppResult = callback;
    if (!engine::Contain(logName, [] { TheProxy().ShowRateus(); })) Answer(callback, false);
}

void ShareText(std::string_view text) {
    Trace("{0} ShareText '{1}'", logName, text);
    engine::Contain(logName, [&] { TheProxy().ShareText(text); });
}

}  // namespace Quillbay::Utils
