/*
 * Collects key-value fragments in one shared builder, which GetJsonAndClear joins into an object
 * and empties. Adding the number 1 under a and the text x under b gives {"a":1,"b":"x"}. Whatever
 * is left in the builder goes into the next object, so a run of adds must end with
 * GetJsonAndClear.
 */
#include "bridge/quillbay/Jsoner.h"

#include <cmath>

#include "support/Format.h"
#include "support/Log.h"

namespace Quillbay::Utils {
namespace {

std::vector<std::string> builder = [] {
    std::vector<std::string> fragments;
    fragments.reserve(64);
    return fragments;
}();

std::string Quoted(std::string_view text) {
    return support::Json(text).ToString();
}

void AddFragment(std::string_view key, std::string_view json) {
    builder.push_back(Quoted(key).append(":").append(json));
}

}  // namespace

void Jsoner::Add(std::string_view key, std::string_view value) {
    AddFragment(key, value == "[]" ? "[]" : Quoted(value));
}

void Jsoner::Add(std::string_view key, float value) {
    // JSON has no NaN or infinity, so such values become null.
    AddFragment(key, std::isfinite(value) ? support::ToText(value) : "null");
}

void Jsoner::Add(std::string_view key, int value) {
    AddFragment(key, std::to_string(value));
}

void Jsoner::Add(const Pairs& pairs) {
    for (const auto& [key, value] : pairs) Add(key, value);
}

void Jsoner::AddParams(const std::vector<Param>& pairs) {
    // An odd count adds nothing at all, so no key goes without its value.
    if (pairs.size() % 2 != 0) return support::Log::Error("Params must contain pair of Key-Value!");
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const std::string key = support::ToText(pairs[i]);
        if (const auto* text = std::get_if<std::string>(&pairs[i + 1])) Add(key, *text);
        if (const auto* real = std::get_if<float>(&pairs[i + 1])) Add(key, *real);
        if (const auto* whole = std::get_if<int>(&pairs[i + 1])) Add(key, *whole);
    }
}

std::string Jsoner::GetJsonAndClear() {
    std::string json = "{" + support::Join(builder, ",") + "}";
    // Clearing keeps the vector's capacity for the next object.
    builder.clear();
    return json;
}

}  // namespace Quillbay::Utils
