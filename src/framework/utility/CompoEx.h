#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Event.h"
#include "engine/templates/TypeInfo.h"
#include "support/Bytes.h"
#include "support/Describe.h"
#include "support/Numbers.h"
#include "support/Text.h"

// The framework's small utilities for texts, numbers, enumerations, lists and callbacks.
namespace Quorix::CompoEx {

// Texts. Lengths and indices count UTF-16 units.

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}
bool HasContent(std::string_view text, int minLength = 1);
inline support::Bytes GetBytes(std::string_view text) {
    return support::ToBytes(text);
}
int CountOf(std::string_view text, char32_t character);
// Clipped at the end of the text.
std::string SubString(std::string_view text, int startIndex, int count);
// Double quotes become single ones.
std::string CleanFromCode(std::string_view text);
// Both are false for an empty text or list.
bool ContainsAny(std::string_view text, const std::vector<std::string>& items);
bool ContainsAll(std::string_view text, const std::vector<std::string>& items);
// Of any script; spaces pass too.
bool IsLetterOrDigit(std::string_view text);
// The first digit of any script from `startIndex` on, or -1.
int FindDigit(std::string_view text, int startIndex = 0);

// Numbers.

// 0 for what is no digit.
inline int ToInt(char32_t character) {
    return support::DigitValue(character).value_or(0);
}
inline int ToInt(float value) {
    return support::RoundToInt(value);
}
template <class Number>
bool Between(Number x, std::type_identity_t<Number> a, std::type_identity_t<Number> b) {
    return a <= x && x <= b;
}
// "1,234,567"; never fewer than two digits.
inline std::string ToStringPrice(int price) {
    return support::FormatInteger(price, "0,0");
}

// Parsing. A text that does not parse, or a number that does not fit, gives the default.

using support::ToFloat;
using support::ToInt;
inline bool ToBoolean(std::string_view text) {
    return support::EqualsIgnoreCase(text, "true");
}
std::uint8_t ToByte(std::string_view text, std::uint8_t defaultValue = 0);
std::uint16_t ToUshort(std::string_view text, std::uint16_t defaultValue = 0);
std::uint32_t ToUint(std::string_view text, std::uint32_t defaultValue = 0);

namespace detail {
std::optional<std::int64_t> FindMember(std::span<const support::EnumMember> members, std::string_view text);
}

// A member's name in any letter case, its number, or names joined by commas whose flags make up a member.
template <support::DescribedEnum E>
E ToEnum(std::string_view text, E defaultValue = {}) {
    const auto value = detail::FindMember(DescribeEnum(defaultValue), text);
    return value ? static_cast<E>(*value) : defaultValue;
}

// Paths, addresses and digests.

// Backslashes become slashes; on request the path is made to end in one.
std::string PreparePath(std::string_view path, bool checkEndSeparator);
// The way from the folder `referencePath` to `path`, escaped like an address but for its spaces.
std::string MakeRelative(std::string_view path, std::string_view referencePath);
std::string ExcludeFileExtention(std::string_view path);
inline std::string EscapeURL(std::string_view text) {
    return support::EscapeUrl(text);
}
inline std::string GetWithoutBOM(std::string_view text) {
    return std::string(support::WithoutBom(text));
}
// 32 upper-case digits. Every character outside ASCII counts as "?".
std::string ComputeMD5(std::string_view text, std::string_view salt);

// Flags and types.

template <class E>
bool IsFlagOn(E value, E flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
template <class E>
int AddFlag(E value, E flag) {
    return static_cast<int>(value) | static_cast<int>(flag);
}
template <class E>
int RemoveFlag(E value, E flag) {
    return static_cast<int>(value) & ~static_cast<int>(flag);
}
// Counts the members that share a bit with the value, so a declared combination counts besides its parts.
template <support::DescribedEnum E>
int GetFlagsCount(E value) {
    const auto isOn = [value](const support::EnumMember& member) { return IsFlagOn(value, E(member.value)); };
    return static_cast<int>(std::ranges::count_if(DescribeEnum(value), isOn));
}

inline bool IsSameTypes(const engine::TypeInfo& type, const engine::TypeInfo& baseType) {
    return type.IsA(baseType);
}
template <class Type, class BaseType>
constexpr bool IsSameTypes() {
    return std::is_same_v<Type, BaseType> || std::is_base_of_v<BaseType, Type>;
}
template <class T>
engine::Ref<T> As(engine::Ref<engine::Object> object) {
    return object.As<T>();
}
template <class T>
bool IsTypeOf(engine::Ref<engine::Object> object) {
    return static_cast<bool>(object.As<T>());
}

// Arrays and lists.

template <class List>
concept Collection = std::ranges::random_access_range<List> && !std::convertible_to<List, std::string_view>;
template <Collection List>
using ItemOf = std::ranges::range_value_t<List>;
// The value by which FindMax and FindMin compare items.
template <class T>
using ReturnValue = std::function<float(const T&)>;

bool IsNullOrEmpty(const Collection auto& items) {
    return std::empty(items);
}
bool HasItem(const Collection auto& items) {
    return !std::empty(items);
}
bool HasOneItem(const Collection auto& items) {
    return std::size(items) == 1;
}
int LastIndex(const Collection auto& items) {
    return static_cast<int>(std::size(items)) - 1;
}
template <Collection List>
bool Contains(const List& items, const ItemOf<List>& item) {
    return std::ranges::find(items, item) != std::end(items);
}

// These three give an empty item for an empty list. Of equal items the earlier wins.
template <Collection List>
ItemOf<List> LastOne(const List& items) {
    return std::empty(items) ? ItemOf<List>{} : items[LastIndex(items)];
}
template <Collection List>
ItemOf<List> FindMax(const List& items, const ReturnValue<ItemOf<List>>& valueOf) {
    return std::empty(items) ? ItemOf<List>{} : *std::ranges::max_element(items, {}, valueOf);
}
template <Collection List>
ItemOf<List> FindMin(const List& items, const ReturnValue<ItemOf<List>>& valueOf) {
    return std::empty(items) ? ItemOf<List>{} : *std::ranges::min_element(items, {}, valueOf);
}

template <Collection List>
ItemOf<List> RandomOne(const List& items, const ItemOf<List>& defaultValue = {}) {
    return std::empty(items) ? defaultValue : items[engine::Random::Generator().Next() % std::size(items)];
}
template <Collection List>
List& Shuffle(List& items, support::Random& randomer = engine::Random::Generator()) {
    randomer.Shuffle(items);
    return items;
}

// Callbacks. What a handler throws is logged, and the other handlers still run.

template <class... Parameters>
void SafeInvoke(const std::function<void(Parameters...)>& callback, const auto&... arguments) {
    if (callback) engine::Contain("a callback", [&] { callback(arguments...); });
}
template <class... Parameters>
void SafeInvoke(std::vector<std::function<void(Parameters...)>> handlers, const auto&... arguments) {
    for (const auto& handler : handlers) SafeInvoke(handler, arguments...);
}
template <class... Value>
void SafeInvoke(const engine::Event<Value...>& event, const auto&... arguments) {
    event.Invoke(arguments...);
}

}  // namespace Quorix::CompoEx
