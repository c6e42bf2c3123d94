/*
 * Guards, parsers and log masking for the facades. MaskedAnswer parses an answer and Masked walks
 * it, hiding members by name.
 */
#include "bridge/quillbay/Facade.h"

#include "support/Json.h"
#include "support/Secrets.h"

namespace Quillbay {
namespace {

using support::Json;

bool IsConfidential(std::string_view name) {
    // Compares exact names, so "payload" matches but "payloads" does not by this test.
    return support::IsSecretName(name) || name == "payload" || name.starts_with("obfuscated_");
}

Json Masked(const Json& json) {
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.Items()) items.push_back(Masked(item));
        return items;
    }
    if (!json.IsObject()) return json;
    Json::Object members;
    for (const auto& [name, value] : json.Members()) {
        // A confidential object or array is turned into text and masked as one string, so nothing
        // nested in it is shown.
        const auto text = value.IsString() ? value.AsString() : value.ToString();
        members.emplace_back(name, IsConfidential(name) ? Json(support::Mask(text)) : Masked(value));
    }
    return members;
}

}  // namespace

bool ReportIfNotInitialized(std::string_view logName, bool missing) {
    if (missing) Trace("{0} Feature needs to be initialized first!", logName);
    return missing;
}

bool SaysTrue(std::string_view text) {
    return support::EqualsIgnoreCase(text, "true");
}

// A top-level array or number is valid JSON but no object, so it is masked whole.
std::string MaskedAnswer(std::string_view json) {
    const auto parsed = Json::TryParse(json);
    return parsed && parsed->IsObject() ? Masked(*parsed).ToString() : support::Mask(json);
}

}  // namespace Quillbay
