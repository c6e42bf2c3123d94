#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Loop.h"
#include "support/Format.h"
#include "support/Log.h"

// What the facades, the proxies and the receiver share.
namespace Quillbay {

// Writes a plain log line from a "{0}" format.
template <class... Arguments>
void Trace(std::string_view format, const Arguments&... arguments) {
    support::Log::Info(support::Format(format, arguments...));
}

// Every callback of a facade may be absent.
template <class Callback, class... Arguments>
void Answer(const Callback& callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

// A proxy of the run: made at its first use, and dropped with the Android objects that it holds when the application
// stops, so that the next run asks the Android half for them again.
template <class Proxy>
const Proxy& PerRun() {
    static std::optional<Proxy> proxy;
    static const engine::FrameService forget(engine::Phase::Stop, [] { proxy.reset(); });
    if (!proxy) proxy.emplace();
    return *proxy;
}

// For a request that is answered without waiting for the Android half: its slot is emptied first, so that an answer
// that still comes, to it or to an earlier request, cannot call it back a second time.
template <class Slot, class Callback, class... Arguments>
void AnswerAtOnce(Slot& slot, const Callback& callback, const Arguments&... arguments) {
    slot = nullptr;
    Answer(callback, arguments...);
}

// Gives `missing` back, after saying so in the log if it is true.
bool ReportIfNotInitialized(std::string_view logName, bool missing);

// Most answers carry their flags as texts, in any letter case.
bool SaysTrue(std::string_view text);

// A JSON answer with its tokens and purchase payloads masked. Any other text is masked whole.
std::string MaskedAnswer(std::string_view json);

}  // namespace Quillbay
