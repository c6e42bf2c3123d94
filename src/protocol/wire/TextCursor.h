#pragma once

#include <string>
#include <string_view>

namespace Lumo::Tarvelund::GameClient {

// Reads fields of fixed or announced width from a text, front to back. Widths count UTF-16 units, as the server's do.
// Whatever is not there, or is not the number that was expected, throws support::FormatError.
class TextCursor {
public:
    explicit TextCursor(std::string_view text);

    int Remaining() const { return static_cast<int>(text_.size() - position_); }

    std::string Text(int width);
    std::string Rest() { return Text(Remaining()); }
    int Number(int width);
    int Hex(int width);

    // A text behind its own length, which takes `lengthWidth` digits.
    std::string Prefixed(int lengthWidth) { return Text(Number(lengthWidth)); }

private:
    std::u16string text_;
    std::size_t position_ = 0;
};

}  // namespace Lumo::Tarvelund::GameClient
