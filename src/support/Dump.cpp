#include "support/Dump.h"

namespace support::detail {

std::string DumpList(const std::vector<std::string>& items) {
    return '{' + Join(items, " ") + '}';
}

std::string DumpRecord(const std::vector<std::string>& fields) {
    constexpr int longestInline = 100;
    const std::string text = DumpList(fields);
    return Length(text) > longestInline ? '\n' + text : text;
}

std::string DumpTextField(std::string_view name, const std::optional<std::string>& text) {
    return text && IsSecretName(name) ? Dump(Mask(*text)) : Dump(text);
}

}  // namespace support::detail
