#include "framework/utility/CompoEx.h"

#include <filesystem>

#include "support/Crypto.h"

namespace Quorix {
namespace {

template <class Unsigned>
Unsigned ToUnsigned(std::string_view text, Unsigned defaultValue) {
    const auto number = support::TryParse<std::int64_t>(text);
    return number && std::in_range<Unsigned>(*number) ? static_cast<Unsigned>(*number) : defaultValue;
}

// The flags of all the names, or nothing if one of them is unknown.
std::optional<std::int64_t> CombineNames(std::span<const support::EnumMember> members, std::string_view names) {
    std::int64_t value = 0;
    for (const std::string& name : support::Split(names, ',')) {
        const auto found = std::ranges::find_if(members, [trimmed = support::Trim(name)](const auto& member) {
            return support::EqualsIgnoreCase(member.name, trimmed);
        });
        if (found == members.end()) return std::nullopt;
        value |= found->value;
    }
    return value;
}

std::string EscapedPath(std::string_view path) {
    static constexpr std::string_view kept = " /!$&'()*+,;=:@";
    std::string escaped;
    for (const char c : path) escaped += kept.find(c) == kept.npos ? support::EscapeUrl({&c, 1}) : std::string(1, c);
    return escaped;
}

}  // namespace

bool CompoEx::HasContent(std::string_view text, int minLength) {
    return !text.empty() && support::Length(text) >= minLength;
}

int CompoEx::CountOf(std::string_view text, char32_t character) {
    return static_cast<int>(std::ranges::count(support::ToUtf32(text), character));
}

std::string CompoEx::SubString(std::string_view text, int startIndex, int count) {
    const int rest = support::Length(text) - startIndex;
    return rest <= 0 ? "" : support::Substring(text, startIndex, std::min(count, rest));
}

std::string CompoEx::CleanFromCode(std::string_view text) {
    return support::Replace(text, "\"", "'");
}

bool CompoEx::ContainsAny(std::string_view text, const std::vector<std::string>& items) {
    return !text.empty() && std::ranges::any_of(items, [&](const auto& item) { return support::Contains(text, item); });
}

bool CompoEx::ContainsAll(std::string_view text, const std::vector<std::string>& items) {
    if (text.empty() || items.empty()) return false;
    return std::ranges::all_of(items, [&](const auto& item) { return support::Contains(text, item); });
}

bool CompoEx::IsLetterOrDigit(std::string_view text) {
    const auto passes = [](char32_t character) { return character == U' ' || support::IsLetterOrDigit(character); };
    return !text.empty() && std::ranges::all_of(support::ToUtf32(text), passes);
}

int CompoEx::FindDigit(std::string_view text, int startIndex) {
    const std::u16string units = support::ToUtf16(text);
    for (int i = std::max(startIndex, 0); i < std::ssize(units); ++i) {
        if (support::IsDigit(units[i])) return i;
    }
    return -1;
}

std::uint8_t CompoEx::ToByte(std::string_view text, std::uint8_t defaultValue) {
    return ToUnsigned(text, defaultValue);
}

std::uint16_t CompoEx::ToUshort(std::string_view text, std::uint16_t defaultValue) {
    return ToUnsigned(text, defaultValue);
}

std::uint32_t CompoEx::ToUint(std::string_view text, std::uint32_t defaultValue) {
    return ToUnsigned(text, defaultValue);
}

std::optional<std::int64_t> CompoEx::detail::FindMember(std::span<const support::EnumMember> members,
                                                        std::string_view text) {
    auto value = support::TryParse<std::int64_t>(text);
    if (!value) value = CombineNames(members, text);
    return value && support::detail::FindMember(members, *value) ? value : std::nullopt;
}

std::string CompoEx::PreparePath(std::string_view path, bool checkEndSeparator) {
    const std::string prepared = support::Replace(path, "\\", "/");
    return checkEndSeparator && !prepared.ends_with('/') ? prepared + '/' : prepared;
}

std::string CompoEx::MakeRelative(std::string_view path, std::string_view referencePath) {
    const auto segments = [](const std::string& text) {
        return support::Split(std::filesystem::path(text).lexically_normal().string(), '/');
    };
    // The last segment of each is a file's name, and is empty for a folder.
    const auto target = segments(PreparePath(path, false));
    const auto base = segments(PreparePath(referencePath, true));
    const auto [rest, left] = std::mismatch(target.begin(), target.end() - 1, base.begin(), base.end() - 1);
    std::vector<std::string> steps(base.end() - 1 - left, "..");
    steps.insert(steps.end(), rest, target.end());
    return EscapedPath(support::Join(steps, "/"));
}

std::string CompoEx::ExcludeFileExtention(std::string_view path) {
    const size_t dot = path.rfind('.');
    return std::string(dot == 0 ? path : path.substr(0, dot));
}

std::string CompoEx::ComputeMD5(std::string_view text, std::string_view salt) {
    return support::AsciiMd5Hex(std::string(text).append(salt));
}

}  // namespace Quorix
