#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "support/DateTime.h"
#include "support/Describe.h"
#include "support/Json.h"
#include "support/Numbers.h"
#include "support/Traits.h"

// JSON for described records and what they hold. Members come in the described order under the fields' names.
// An enumeration value is its number, an absent value is null, a date is "2026-12-17T15:55:25.0000000".
namespace support {

namespace detail {

template <class Key>
std::string WriteJsonKey(const Key& key) {
    if constexpr (TextLike<Key>) {
        return std::string(key);
    } else if constexpr (DescribedEnum<Key>) {
        return EnumName(key);
    } else {
        return std::to_string(key);
    }
}

template <class Key>
Key ReadJsonKey(const std::string& name) {
    if constexpr (TextLike<Key>) {
        return name;
    } else if constexpr (DescribedEnum<Key>) {
        if (const auto key = ParseEnum<Key>(name)) return *key;
        throw FormatError("A JSON name is no member of its enumeration");
    } else {
        return Parse<Key>(name);
    }
}

template <class T>
T ReadJsonInteger(const Json& json) {
    const std::int64_t number = json.IsString() ? ParseLong(json.AsString()) : json.AsLong();
    if (!std::in_range<T>(number)) throw FormatError("The JSON number is out of range");
    return static_cast<T>(number);
}

}  // namespace detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> || TextLike<T>) {
        return Json(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    } else if constexpr (Nullable<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (DescribedRecord<T>) {
        Json::Object members;
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJsonValue(field)); });
        return members;
    } else if constexpr (MapLike<T>) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(detail::WriteJsonKey(key), ToJsonValue(item));
        return members;
    } else {
        Json::Array items;
        for (const std::ranges::range_value_t<T>& item : value) items.push_back(ToJsonValue(item));
        return items;
    }
}

// Reads over what `value` holds. Unknown members are ignored. A missing member leaves its field alone, and so does null
// unless the field can be absent. A number or flag may stand where a text is wanted and the other way round; any other
// mismatch throws FormatError.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (isInstanceOf<T, std::optional>) {
        json.IsNull() ? value.reset() : ReadJson(json, value.emplace());
    } else if constexpr (Nullable<T>) {
        value = json.IsNull() ? nullptr : std::make_unique<typename T::element_type>();
        if (value) ReadJson(json, *value);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsBool() || json.IsNumber() ? json.ToString() : json.AsString();
    } else if constexpr (std::same_as<T, bool>) {
        value = json.IsString() ? Parse<bool>(json.AsString()) : json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadJsonInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::integral<T>) {
        value = detail::ReadJsonInteger<T>(json);
    } else if constexpr (std::same_as<T, float>) {
        value = json.IsString() ? ParseFloat(json.AsString()) : json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.IsString() ? Parse<double>(json.AsString()) : json.AsDouble();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime::Parse(json.AsString());
    } else if constexpr (DescribedRecord<T>) {
        if (!json.IsObject()) throw FormatError("The JSON value is not an object");
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) ReadJson(*member, field);
        });
    } else if constexpr (MapLike<T>) {
        value.clear();
        for (const auto& [name, item] : json.Members()) {
            ReadJson(item, value[detail::ReadJsonKey<typename T::key_type>(name)]);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            ReadJson(item, element);
            value.insert(value.end(), std::move(element));
        }
    } else {
        if (json.Items().size() != std::size(value)) throw FormatError("The JSON array has the wrong length");
        for (size_t i = 0; i < std::size(value); ++i) ReadJson(json.Items()[i], value[i]);
    }
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = {}) {
    return ToJsonValue(value).ToString(style);
}

// Throws FormatError.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(Json::Parse(text), value);
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace support
