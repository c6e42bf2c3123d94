#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Descriptions of records and enumerations. One description serves templates, cloning, JSON and log dumps.
// Write it after the type, in the type's namespace (nested types too):
//
//     DESCRIBE_RECORD(Award, Kind, Amount);
//     DESCRIBE_ENUM(Card::MovementMode, Simple, Accelerated);

#define DESCRIBE_RECORD(Type, ...)                                         \
    template <class Visitor>                                               \
    void DescribeRecord(const Type*, [[maybe_unused]] Visitor&& visit) {   \
        DESCRIBE_FOR_EACH(DESCRIBE_FIELD, Type __VA_OPT__(, ) __VA_ARGS__) \
    }                                                                      \
    static_assert(std::is_class_v<Type>)

// A record that has the fields of `Parent` before its own.
#define DESCRIBE_DERIVED_RECORD(Type, Parent, ...)                         \
    template <class Visitor>                                               \
    void DescribeRecord(const Type*, Visitor&& visit) {                    \
        DescribeRecord(static_cast<const Parent*>(nullptr), visit);        \
        DESCRIBE_FOR_EACH(DESCRIBE_FIELD, Type __VA_OPT__(, ) __VA_ARGS__) \
    }                                                                      \
    static_assert(std::is_base_of_v<Parent, Type>)

#define DESCRIBE_ENUM(Type, ...)                                                                                 \
    [[maybe_unused]] inline std::span<const ::support::EnumMember> DescribeEnum(Type) {                          \
        static constexpr ::support::EnumMember members[]{DESCRIBE_FOR_EACH(DESCRIBE_MEMBER, Type, __VA_ARGS__)}; \
        return members;                                                                                          \
    }                                                                                                            \
    static_assert(std::is_enum_v<Type>)

#define DESCRIBE_FIELD(Type, name) visit(std::string_view(#name), &Type::name);
#define DESCRIBE_MEMBER(Type, name) {#name, static_cast<std::int64_t>(Type::name)},

// Expands to macro(context, x) for each x of up to 340 arguments.
#define DESCRIBE_FOR_EACH(macro, context, ...) __VA_OPT__(DESCRIBE_SCAN4(DESCRIBE_STEP(macro, context, __VA_ARGS__)))
#define DESCRIBE_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(DESCRIBE_AGAIN DESCRIBE_PARENS(macro, context, __VA_ARGS__))
#define DESCRIBE_AGAIN() DESCRIBE_STEP
#define DESCRIBE_PARENS ()
#define DESCRIBE_SCAN4(...) DESCRIBE_SCAN3(DESCRIBE_SCAN3(DESCRIBE_SCAN3(DESCRIBE_SCAN3(__VA_ARGS__))))
#define DESCRIBE_SCAN3(...) DESCRIBE_SCAN2(DESCRIBE_SCAN2(DESCRIBE_SCAN2(DESCRIBE_SCAN2(__VA_ARGS__))))
#define DESCRIBE_SCAN2(...) DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(DESCRIBE_SCAN1(__VA_ARGS__))))
#define DESCRIBE_SCAN1(...) DESCRIBE_SCAN0(DESCRIBE_SCAN0(DESCRIBE_SCAN0(DESCRIBE_SCAN0(__VA_ARGS__))))
#define DESCRIBE_SCAN0(...) __VA_ARGS__

namespace support {

struct EnumMember {
    std::string_view name;
    std::int64_t value;
};

template <class T>
concept DescribedRecord = requires(const T* record) { DescribeRecord(record, [](auto...) {}); };

template <class T>
concept DescribedEnum = requires(T value) { DescribeEnum(value); };

// Calls visit(name, field) for each field of `record`, in the described order.
template <class T, class Visitor>
    requires DescribedRecord<std::remove_const_t<T>>
void ForEachField(T& record, Visitor&& visit) {
    DescribeRecord(&std::as_const(record), [&](std::string_view name, auto member) { visit(name, record.*member); });
}

namespace detail {
const EnumMember* FindMember(std::span<const EnumMember> members, std::int64_t value);
std::optional<std::int64_t> ParseMember(std::span<const EnumMember> members, std::string_view text);
}  // namespace detail

template <DescribedEnum E>
bool IsEnumMember(E value) {
    return detail::FindMember(DescribeEnum(value), static_cast<std::int64_t>(value)) != nullptr;
}

// The member's name, or the decimal number of a value that is no member.
template <DescribedEnum E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const EnumMember* member = detail::FindMember(DescribeEnum(value), number);
    return member ? std::string(member->name) : std::to_string(number);
}

// Reads what EnumName writes: a member's name or any 32-bit number. White space around it is ignored.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto number = detail::ParseMember(DescribeEnum(E{}), text);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace support
