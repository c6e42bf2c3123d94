#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/FormatError.h"

namespace support {

// A compiled regular expression in which \d, \w, \s and \b know every script. Cheap to copy, and usable from several
// threads at once. A search that backtracks without end is cut short by std::runtime_error.
class Regex {
public:
    enum Option { NoOptions = 0, IgnoreCase = 1, Multiline = 2, DotMatchesAll = 4 };

    struct Match {
        int index = 0;  // In UTF-16 units, like `length`.
        int length = 0;
        std::vector<std::string> groups;  // The whole match comes first; a group that took no part is empty.

        const std::string& Value() const { return groups.front(); }
    };

    // Throws FormatError for a malformed pattern.
    explicit Regex(std::string_view pattern, int options = NoOptions);

    // A pattern that matches just this text.
    static std::string Escape(std::string_view text);

    // Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<Match> Find(std::string_view text) const;
    std::vector<Match> FindAll(std::string_view text) const;

    // Replaces every match. The replacement is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

private:
    struct Compiled;

    std::vector<Match> Search(std::string_view text, size_t limit) const;

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace support
