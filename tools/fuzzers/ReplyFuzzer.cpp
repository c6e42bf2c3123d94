// Takes its input for a code, a blank and a payload, and delivers them in an authentic frame.

#include <cstdlib>

#include "protocol/link/GameClient.h"
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "protocol/wire/Frame.h"
#include "support/Log.h"

using namespace Lumo::Tarvelund::GameClient;

namespace {

// Any number leads to some code, so that no input is wasted.
ProcessCode ChooseCode(int number) {
    if (number >= 0 && support::IsEnumMember(ProcessCode{number})) return ProcessCode{number};
    const auto travelling = DescribeEnum(ProcessCode{}).subspan(1);
    return static_cast<ProcessCode>(travelling[static_cast<unsigned>(number) % travelling.size()].value);
}

ParseResult Deliver(ProcessCode code, std::string_view payload) {
    MessageRecord record;
    record[Field::Code] = std::to_string(static_cast<int>(code));
    record[Field::Erro] = "0";
    record[Field::Desc] = support::ValidUtf8(payload);
    FrameSplitter splitter;
    splitter.Append(WriteFrame(record, CryptographicAlgorithm::MasterKey()));
    return ParseMessage(splitter.Next().value(), true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    support::Log::SetEcho(false);
    const std::string_view input(data, size);
    const std::size_t blank = input.find(' ');
    if (blank == std::string_view::npos) return -1;
    const ProcessCode code = ChooseCode(support::ToInt(input.substr(0, blank)));
    const std::string_view payload = input.substr(blank + 1);

    const ParseResult reply = Deliver(code, payload);
    if (!reply.Succeeded() && reply.ObjectValue) std::abort();
    if (reply.ErrorType != Error::ProcessError && reply.ProcessCode != code) std::abort();
    reply.Dump();

    // Hardly any change to a compressed payload survives unpacking, so the text inside is also tried as it is.
    if (code == ProcessCode::GetAvailableCardsForCreatePresetResponse)
        Attempt(StringUtilities::GetAvailableCardsForCreatePreset, payload);
    return 0;
}
