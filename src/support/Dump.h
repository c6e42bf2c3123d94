#pragma once

#include <string>
#include <vector>

#include "support/Format.h"
#include "support/Secrets.h"

namespace support {

namespace detail {
std::string DumpList(const std::vector<std::string>& items);
std::string DumpRecord(const std::vector<std::string>& fields);
std::string DumpTextField(std::string_view name, const std::optional<std::string>& text);
}  // namespace detail

// Any tree of values, for the log: {Code[7] Name[abc] Cards{[1] [2]} Hero[null]}. A long record starts on a new line.
// Text fields with the name of a credential are masked (see IsSecretName).
template <class T>
std::string Dump(const T& value) {
    if constexpr (Absent<T>) {
        return "[null]";
        // NOLINTNEXTLINE(bugprone-branch-clone): text can be a pointer or a range, so it comes first, the rest last.
    } else if constexpr (TextLike<T>) {
        return '[' + ToText(value) + ']';
    } else if constexpr (Nullable<T> || std::is_pointer_v<T>) {
        return value ? Dump(*value) : Dump(nullptr);
    } else if constexpr (isInstanceOf<T, std::variant>) {
        return std::visit([](const auto& held) { return Dump(held); }, value);
    } else if constexpr (DescribedRecord<T>) {
        std::vector<std::string> fields;
        ForEachField(value, [&]<class Field>(std::string_view name, const Field& field) {
            if constexpr (std::convertible_to<Field, std::optional<std::string>>) {
                fields.push_back(std::string(name) + detail::DumpTextField(name, field));
            } else {
                fields.push_back(std::string(name) + Dump(field));
            }
        });
        return detail::DumpRecord(fields);
    } else if constexpr (MapLike<T>) {
        std::vector<std::string> items;
        for (const auto& [key, item] : value) {
            const std::string text = Dump(item);
            const std::string bare = text.starts_with('[') ? text.substr(1, text.size() - 2) : text;
            items.push_back("[[" + ToText(key) + ", " + bare + "]]");
        }
        return detail::DumpList(items);
    } else if constexpr (std::ranges::range<T>) {
        std::vector<std::string> items;
        if constexpr (std::ranges::sized_range<T>) items.reserve(std::ranges::size(value));
        for (const std::ranges::range_value_t<T>& item : value) items.push_back(Dump(item));
        return detail::DumpList(items);
    } else {
        return '[' + ToText(value) + ']';
    }
}

}  // namespace support
