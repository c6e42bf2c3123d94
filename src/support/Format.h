#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "support/Describe.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "support/Traits.h"

// Text forms of values, and "{0}" formats whose text may come from a string table.
namespace support {

// A flag reads "True" or "False", an enumeration value gives its name, an absent value the empty text.
// Numbers and dates take a pattern (see FormatInteger and DateTime::ToString). A class takes part through ToString().
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (Absent<T>) {
        return {};
    } else if constexpr (TextLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::same_as<T, char16_t> || std::same_as<T, char32_t>) {
        return ToUtf8(char32_t{value});
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return FormatInteger(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return FormatReal(value, pattern);
    } else if constexpr (Nullable<T>) {
        return value ? ToText(*value, pattern) : std::string();
    } else if constexpr (isInstanceOf<T, std::variant>) {
        return std::visit([&](const auto& held) { return ToText(held, pattern); }, value);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else {
        return value.ToString();
    }
}

// A copy of any value that has a text form, for argument lists that are kept or put together at run time.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        using Kept = std::conditional_t<TextLike<T>, std::string, T>;
        write_ = [kept = Kept(value)](std::string_view pattern) { return ToText(kept, pattern); };
    }

    std::string ToString(std::string_view pattern = {}) const { return write_(pattern); }

private:
    std::function<std::string(std::string_view)> write_;
};

// Fills "{index}", "{index:pattern}" and "{index,width:pattern}"; "{{" and "}}" stand for braces.
// Throws FormatError for a stray brace or an index without an argument.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace support
