#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/JsonMapping.h"

// JSON with a signature that shows whether it was changed, and lists that travel as objects.
namespace Quorix::JsonUtilityEx {

namespace detail {
std::string Sign(const support::Json& data, bool pretty);
std::optional<std::string> SignedText(std::string_view json, bool validateSignature);
}  // namespace detail

// {"data": the value's JSON as a text, "signature": ...}
template <class T>
std::string ToSafeJson(const T& data, bool pretty = false) {
    return detail::Sign(support::ToJsonValue(data), pretty);
}

// Nothing when the signature does not hold. Throws support::FormatError for a text that is no JSON.
template <class T>
std::optional<T> FromSafeJson(std::string_view json, bool validateSignature = true) {
    const auto text = detail::SignedText(json, validateSignature);
    return text ? std::optional(support::FromJson<T>(*text)) : std::nullopt;
}

// {"list": [...]}
template <std::ranges::range List>
std::string ArrayToJson(const List& items) {
    return support::Json().Set("list", support::ToJsonValue(items)).ToString();
}

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return ArrayToJson(list);
}

template <class T>
std::vector<T> ListFromJson(std::string_view json) {
    std::vector<T> list;
    support::ReadJson(support::Json::Parse(json)["list"], list);
    return list;
}

}  // namespace Quorix::JsonUtilityEx
