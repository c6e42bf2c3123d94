#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "support/FormatError.h"

namespace support {

struct JsonStyle {
    bool indented = false;
    bool asciiOnly = false;  // Writes every other character as a \u escape.
};

// A JSON value whose objects keep their members in order. For records see JsonMapping.h.
// Reading it as a kind that it is not throws FormatError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);  // Kept as its shortest decimal form, so 0.1f is written as 0.1.
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Throws FormatError, also for nesting too deep to be meant.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    std::string ToString(JsonStyle style = {}) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    // A fraction is dropped; a number that does not fit is an error.
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    // When there is no such member, or this is no object, Find gives no value and [] gives JSON's null.
    const Json* Find(std::string_view name) const;
    const Json& operator[](std::string_view name) const;

    // A null value becomes an object or an array first. Both return this value.
    Json& Set(std::string_view name, Json value);
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    struct Conversion;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace support
