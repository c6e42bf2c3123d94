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

}  // namespace support::detail
