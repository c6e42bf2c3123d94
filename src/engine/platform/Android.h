#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The bridge to Android objects. All of it may be used from any thread.
//
//     const Android::Object intent = Android::Create("android.content.Intent");
//     intent.Call<Android::Object>("setAction",
//     Android::Class("android.content.Intent").Get<std::string>("ACTION_SEND"));
namespace engine::Android {

// What a call throws: a missing runtime, class or member, a null object, or a failure on the other side.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Object;
class Peer;

// Java's null (and void), boolean, int, long, float, double, String and any other object.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Object>;
using Arguments = std::vector<Value>;

// A reference to an object, or to a class for its static members. It may be null.
// The Result of a call or field is void or one of Value's types; a text that may be null is std::optional<std::string>.
class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}

    explicit operator bool() const { return peer_ != nullptr; }
    const std::shared_ptr<Peer>& GetPeer() const { return peer_; }
    bool operator==(const Object&) const = default;

    template <class Result = void, class... Types>
    Result Call(std::string_view method, const Types&... arguments) const;

    template <class Result>
    Result Get(std::string_view field) const;

    // Empty for null.
    std::string ToString() const;

private:
    Peer& RequirePeer(std::string_view member) const;

    std::shared_ptr<Peer> peer_;
};

// The other side of an Object. It throws Error for a member that it does not have.
class Peer {
public:
    virtual ~Peer() = default;

    virtual std::string ClassName() const = 0;
    virtual Value Call(std::string_view method, const Arguments& arguments) = 0;
    virtual Value Get(std::string_view field) = 0;
};

// The other side as a whole. It throws Error for a class that it does not have.
class Runtime {
public:
    virtual ~Runtime() = default;

    virtual Object Create(std::string_view className, const Arguments& arguments) = 0;
    virtual Object Class(std::string_view className) = 0;
};

// Handed in by `main`.
void SetRuntime(std::shared_ptr<Runtime> runtime);

// The class whose static field "currentActivity" holds the application's activity.
inline constexpr std::string_view PlayerClass = "com.lumo.engine.Player";

Object Class(std::string_view className);
Object CurrentActivity();

template <class... Types>
Object Create(std::string_view className, const Types&... arguments);

// The way back: on the next frame the main thread calls `method` on the components of the scene item of that name.
// Messages keep their order.
void PostMessage(std::string itemName, std::string method, std::string argument);

namespace detail {

Object Create(std::string_view className, const Arguments& arguments);
[[noreturn]] void ThrowWrongType(std::string_view member);

template <class T>
Value ToValue(const T& argument) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(argument);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return argument ? Value(*argument) : Value();
    } else {
        return argument;
    }
}

template <class Result>
Result FromValue([[maybe_unused]] const Value& value, [[maybe_unused]] std::string_view member) {
    [[maybe_unused]] const bool isNull = std::holds_alternative<std::monostate>(value);
    if constexpr (std::is_same_v<Result, std::optional<std::string>>) {
        return isNull ? Result() : FromValue<std::string>(value, member);
    } else if constexpr (!std::is_void_v<Result>) {
        if (const auto* result = std::get_if<Result>(&value)) return *result;
        if (isNull && std::is_same_v<Result, Object>) return {};
        ThrowWrongType(member);
    }
}

}  // namespace detail

template <class Result, class... Types>
Result Object::Call(std::string_view method, const Types&... arguments) const {
    return detail::FromValue<Result>(RequirePeer(method).Call(method, {detail::ToValue(arguments)...}), method);
}

template <class Result>
Result Object::Get(std::string_view field) const {
    return detail::FromValue<Result>(RequirePeer(field).Get(field), field);
}

template <class... Types>
Object Create(std::string_view className, const Types&... arguments) {
    return detail::Create(className, {detail::ToValue(arguments)...});
}

}  // namespace engine::Android
