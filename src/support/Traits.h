#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <variant>

// The kinds of value that text forms, dumps and JSON tell apart.
namespace support {

template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view> && !std::is_null_pointer_v<T>;

// Holds one value or none.
template <class T>
concept Nullable =
    isInstanceOf<T, std::optional> || isInstanceOf<T, std::shared_ptr> || isInstanceOf<T, std::unique_ptr>;

template <class T>
concept MapLike = std::ranges::range<T> && requires { typename T::mapped_type; };

template <class T>
concept Absent = std::same_as<T, std::nullopt_t> || std::same_as<T, std::monostate> || std::is_null_pointer_v<T>;

}  // namespace support
