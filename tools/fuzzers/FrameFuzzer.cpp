// Takes its input for the bytes of a connection.

#include <cstdlib>

#include "protocol/link/GameClient.h"
#include "protocol/wire/Frame.h"
#include "protocol/wire/StringUtilities.h"
#include "support/Log.h"

using namespace Lumo::Tarvelund::GameClient;

namespace {

std::vector<std::string> Split(std::string_view stream, std::size_t bytesPerRead) {
    FrameSplitter splitter;
    std::vector<std::string> frames;
    for (std::size_t start = 0; start < stream.size(); start += bytesPerRead) {
        splitter.Append(stream.substr(start, bytesPerRead));
        while (auto frame = splitter.Next()) frames.push_back(std::move(*frame));
    }
    return frames;
}

void Examine(std::string_view frame) {
    if (ParseMessage(frame, true).Succeeded()) std::abort();  // The fuzzer does not know the key.
    ParseMessage(frame, false);

    const auto record = StringUtilities::ExtractMessageData(frame);
    if (!record) return;
    const CipherKey otherKey{0x42};  // Lest the fuzzer pick up a good MAC here.
    const auto rewritten = Split(WriteFrame(*record, otherKey), 4096);
    const auto reread = ReadFrame(rewritten.at(0), otherKey);
    if (StringUtilities::CreateString(reread.value()) != StringUtilities::CreateString(*record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    support::Log::SetEcho(false);
    const std::string_view stream(data, size);
    const auto frames = Split(stream, size);
    if (frames != Split(stream, 1 + size % 7)) std::abort();

    for (const std::string& frame : frames) Examine(frame);
    Examine(stream);  // So that a change to a field gets through though the length in front no longer fits.
    return 0;
}
