#include "framework/storage/JsonUtilityEx.h"

#include "framework/storage/Core.h"
#include "framework/utility/CompoEx.h"

// The digest reads every character outside ASCII as "?". So what is signed is written in ASCII, and nothing else is
// accepted as signed.
namespace Quorix::JsonUtilityEx {
namespace {

struct SafeJson {
    std::string data;
    std::string signature;
};
DESCRIBE_RECORD(SafeJson, data, signature);

bool IsIntact(const SafeJson& envelope) {
    return envelope.data == support::ToAscii(envelope.data) &&
           envelope.signature == CompoEx::ComputeMD5(envelope.data, Core::Salt());
}

}  // namespace

std::string detail::Sign(const support::Json& data, bool pretty) {
    const std::string text = data.ToString({.asciiOnly = true});
    return support::ToJson(SafeJson{text, CompoEx::ComputeMD5(text, Core::Salt())}, {.indented = pretty});
}

std::optional<std::string> detail::SignedText(std::string_view json, bool validateSignature) {
    if (support::Length(json) < 3) return std::nullopt;
    const auto envelope = support::FromJson<SafeJson>(json);
    if (envelope.data.empty() || (validateSignature && !IsIntact(envelope))) return std::nullopt;
    return envelope.data;
}

}  // namespace Quorix::JsonUtilityEx
