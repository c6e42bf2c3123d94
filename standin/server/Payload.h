#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Writing and reading the separated fields that payloads are made of.
namespace standin {

// A text in both languages. As a field it is "Persian--English", or empty if both are.
struct Bilingual {
    std::string fa;
    std::string en;
};

std::string FieldText(const Bilingual& text);

// Texts stand as they are; numbers, enumerations and flags are written as decimal numbers.
template <class T>
std::string FieldText(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::string(value);
    }
}

// Fields("#", 7, Asset::Elixir_1, true, "x") is "7#1#1#x".
template <class First, class... Rest>
std::string Fields([[maybe_unused]] std::string_view separator, const First& first, const Rest&... rest) {
    std::string text = FieldText(first);
    ((text.append(separator).append(FieldText(rest))), ...);
    return text;
}

// One field for each item, as `field` gives it.
template <class Range, class Field = std::identity>
std::string List(std::string_view separator, Range&& items, Field field = {}) {
    std::string text;
    std::string_view before;
    for (const auto& item : items) {
        text.append(before).append(FieldText(std::invoke(field, item)));
        before = separator;
    }
    return text;
}

// A number with leading zeros.
template <class T>
std::string Digits(T number, std::size_t width) {
    const std::string text = FieldText(number);
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// Whether a player's text can travel inside a payload. Nothing is ever escaped, so it must hold no separator.
bool IsPlainText(std::string_view text);

// What follows refuses a request with FormatError when its payload is not as asked.

int ReadNumber(std::string_view text);
// The number in `width` characters from `position`.
int ReadNumber(std::string_view text, std::size_t position, std::size_t width);
// At least `count` fields.
std::vector<std::string> ReadFields(std::string_view text, char separator, std::size_t count);

}  // namespace standin
