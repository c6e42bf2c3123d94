#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Contain.h"
#include "support/JsonMapping.h"

// Writes the flat JSON objects that go down to the Android half, and reads those that come back. Main thread only.
namespace Quillbay::Utils::Jsoner {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Param = std::variant<std::nullptr_t, bool, int, float, std::string>;

// The text "[]" is written as an empty array.
void Add(std::string_view key, std::string_view value);
void Add(std::string_view key, float value);
void Add(std::string_view key, int value);
void Add(const Pairs& pairs);
// Key, value, key, value. A value that is neither text nor number is skipped.
void AddParams(const std::vector<Param>& pairs);

std::string GetJsonAndClear();

// A text that cannot be read is logged, without quoting it, and gives the default.
template <class T>
T FromJson(std::string_view json, T defaultValue = {}) {
    engine::Contain("Jsoner::FromJson", [&] { defaultValue = support::FromJson<T>(json); });
    return defaultValue;
}

}  // namespace Quillbay::Utils::Jsoner
