#include "support/Format.h"

#include <cstdlib>

namespace support {
namespace {

// Removes what follows `mark` from `text`, with the mark, and returns it.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
    const size_t place = text.find(mark);
    if (place == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(place + 1);
    text = text.substr(0, place);
    return tail;
}

std::string Fill(std::string_view item, std::span<const FormatArgument> arguments) {
    const std::string_view pattern = CutAfter(item, ':').value_or("");
    const auto width = TryParse<std::int16_t>(CutAfter(item, ',').value_or("0"));
    const auto index = TryParse<std::uint32_t>(item);
    if (!index || !width) throw FormatError("A format item is malformed");
    if (*index >= arguments.size()) throw FormatError("A format item has no argument");
    const std::string text = arguments[*index].ToString(pattern);
    return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (true) {
        const size_t brace = format.find_first_of("{}");
        text += format.substr(0, brace);
        if (brace == std::string_view::npos) return text;
        format.remove_prefix(brace);

        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format[0];
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.find('}');
        if (close == 0 || close == std::string_view::npos) throw FormatError("A format has a stray brace");
        text += Fill(format.substr(1, close - 1), arguments);
        format.remove_prefix(close + 1);
    }
}

}  // namespace support
