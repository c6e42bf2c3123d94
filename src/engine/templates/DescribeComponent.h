/*
 * Records what a component type offers, so that code holding only a Component can read, copy,
 * animate and call it. Each DESCRIBE_COMPONENT runs during static initialisation: it registers the
 * type with its parent, then runs the body, whose macros add entries to the type's TypeInfo
 * through a TypeBuilder. Fields pair an accessor with a shared ValueType table, while operations
 * wrap a function behind a std::any argument. The casts back from void pointers and Component are
 * unchecked, so entries must be used only with objects of the type they were made for.
 */
#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/templates/Codec.h"
#include "engine/templates/TypeInfo.h"

// Describes a component type to templates, cloning, messages and clips. Write it once, in the type's .cpp file:
//
//     DESCRIBE_COMPONENT(Popup_Rename, GUI_Popup) {
//         FIELDS(input, title);
//         OPERATIONS(Save);
//         type.Property<&Popup_Rename::Limit, &Popup_Rename::SetLimit>("limit");
//     }
//
// Templates know the type by the name as it is written here, with "::" as ".".
#define DESCRIBE_COMPONENT(Type, Parent) DESCRIBE_COMPONENT_AS(Type, Parent, DESCRIBE_JOIN(describeComponent, __LINE__))
// The trailing static_assert gives the semicolon written after the macro something to end.
#define FIELDS(...) DESCRIBE_FOR_EACH(DESCRIBE_MEMBER_AS, Field, __VA_ARGS__) static_assert(true)
#define OPERATIONS(...) DESCRIBE_FOR_EACH(DESCRIBE_MEMBER_AS, Operation, __VA_ARGS__) static_assert(true)

#define DESCRIBE_COMPONENT_AS(Type, Parent, function)                        \
    static void function(::engine::TypeBuilder<Type>& type);                 \
    [[maybe_unused]] static const bool DESCRIBE_JOIN(function, Registered) = \
        ::engine::TypeBuilder<Type>::Register<Parent>(#Type, function);      \
    static void function([[maybe_unused]] ::engine::TypeBuilder<Type>& type)
// Expects the builder to be called `type`, and gets the component type from its Described alias.
// FIELDS(input) becomes type.Field<&T::input>("input").
#define DESCRIBE_MEMBER_AS(Kind, name) type.Kind<&std::remove_reference_t<decltype(type)>::Described::name>(#name);
#define DESCRIBE_JOIN(a, b) DESCRIBE_JOIN_EXPANDED(a, b)
// The extra step lets __LINE__ expand before ## pastes it; pasted directly, it would stay the word
// __LINE__.
#define DESCRIBE_JOIN_EXPANDED(a, b) a##b

namespace engine {
namespace detail {

// How many floats a value can be animated as. 0 marks types without channels, for which GetChannel
// returns 0 and SetChannel does nothing.
template <class V>
constexpr int channelCount = std::is_arithmetic_v<V> || std::is_enum_v<V>                                     ? 1
                             : std::is_same_v<V, Vec2>                                                        ? 2
                             : std::is_same_v<V, Vec3>                                                        ? 3
                             : std::is_same_v<V, Vec4> || std::is_same_v<V, Color> || std::is_same_v<V, Rect> ? 4
                                                                                                              : 0;

// The array of member pointers is temporary, but the returned reference is to the value itself.
// For vectors the index is clamped, so 5 on a Vec2 means y; for Color and Rect an index beyond 3
// throws std::out_of_range.
template <class V>
auto& Part(V& value, int index) {
    if constexpr (std::is_same_v<std::remove_const_t<V>, Color>) {
        return *std::array{&value.r, &value.g, &value.b, &value.a}.at(index);
    } else if constexpr (std::is_same_v<std::remove_const_t<V>, Rect>) {
        return *std::array{&value.x, &value.y, &value.width, &value.height}.at(index);
    } else {
        return value[std::clamp<int>(index, 0, V::length() - 1)];
    }
}

template <class V>
float GetChannel([[maybe_unused]] const void* value, [[maybe_unused]] int index) {
    if constexpr (channelCount<V> == 1) return static_cast<float>(*static_cast<const V*>(value));
    if constexpr (channelCount<V> > 1) return Part(*static_cast<const V*>(value), index);
    return 0;
}

template <class V>
void SetChannel(void* target, [[maybe_unused]] int index, [[maybe_unused]] float to) {
    [[maybe_unused]] V& value = *static_cast<V*>(target);
    if constexpr (std::is_same_v<V, bool>) {
        // A bool flips halfway, so a channel running from 0 to 1 turns it on at 0.5.
        value = to >= 0.5f;
    } else if constexpr (std::is_floating_point_v<V>) {
        value = to;
    } else if constexpr (channelCount<V> == 1) {
        // Rounds to the nearest whole number, where a plain cast would turn 2.9 into 2. Enums take
        // this path too.
        value = static_cast<V>(std::lrint(to));
    } else if constexpr (channelCount<V> > 1) {
        Part(value, index) = to;
    }
}

// One table per value type, shared by all fields of that type. It erases the type: each function
// casts its void pointers back to V.
template <class V>
inline const ValueType valueType{
    typeid(V),
    [](void* value, const Data& data, const ReadContext& context) {
        Codec<V>::Read(*static_cast<V*>(value), data, context);
    },
    [](void* value, const void* from, const CloneMap& map) {
        CopyValue(*static_cast<V*>(value), *static_cast<const V*>(from), map);
    },
    channelCount<V>,
    GetChannel<V>,
    SetChannel<V>,
};

// The parameter of a member function, or the second one of a free function; void if there is none.
template <class Result, class T, class... Parameter>
auto ParameterOf(Result (T::*)(Parameter...)) -> std::tuple_element_t<0, std::tuple<std::decay_t<Parameter>..., void>>;
// These overloads are only used inside decltype and need no body. The void appended to the pack is
// what element 0 finds when there are no parameters; decay turns const std::string& into the
// std::string that a std::any holds.
template <class Result, class T, class... Parameter>
auto ParameterOf(Result (T::*)(Parameter...) const)
    -> std::tuple_element_t<0, std::tuple<std::decay_t<Parameter>..., void>>;
template <class Result, class T, class... Parameter>
auto ParameterOf(Result (*)(T&, Parameter...)) -> std::tuple_element_t<0, std::tuple<std::decay_t<Parameter>..., void>>;

template <class V>
constexpr bool isRef = false;
template <class T>
constexpr bool isRef<Ref<T>> = true;

// References are kept as Ref<Object>, so that cloning can remap them without knowing their type.
template <class V>
std::any ReadArgument(const Data& data, [[maybe_unused]] const ReadContext& context) {
    if constexpr (isRef<V>) {
        // Reading as V first checks that the item really carries the component, before the type is
        // widened.
        return Ref<Object>::FromId(Read<V>(data, context).Id());
    } else if constexpr (std::is_arithmetic_v<V> || support::DescribedEnum<V> || std::is_same_v<V, std::string>) {
        return Read<V>(data, context);
    } else {
        // Fails only when a template writes such an argument. The operation can still be
        // registered, and called from code with a value of the exact type.
        data.Fail("this operation's argument cannot be written in a template");
    }
}

template <class V>
V ConvertArgument(const std::any& argument, const Component& receiver) {
    // Data is read on demand, relative to the receiver's item; without file roots, paths starting
    // with "/" are not found. A reference comes back as Ref<Object>, not V, and takes one more
    // pass to reach the branch for references below. ReadArgument never returns Data, so the
    // recursion ends.
    if (const auto* data = std::any_cast<Data>(&argument)) {
        const std::any read = ReadArgument<V>(*data, {receiver.sceneItem()});
        return read.type() == typeid(V) ? std::any_cast<V>(read) : ConvertArgument<V>(read, receiver);
    }
    if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
        if (const auto* number = std::any_cast<int>(&argument)) return static_cast<V>(*number);
    }
    if constexpr (std::is_arithmetic_v<V>) {
        // Enums accept an int but not a float. The cast truncates, so 2.9f becomes 2 for an int
        // parameter.
        if (const auto* number = std::any_cast<float>(&argument)) return static_cast<V>(*number);
    }
    if constexpr (std::is_same_v<V, std::string>) {
        if (const auto* text = std::any_cast<const char*>(&argument)) return *text;
    }
    if constexpr (isRef<V>) {
        using Target = std::remove_pointer_t<decltype(V().Get())>;
        if (const auto* object = std::any_cast<Ref<Object>>(&argument)) return object->template As<Target>();
    }
    throw std::invalid_argument("The argument does not fit the operation of " + std::string(receiver.TypeName()));
}

}  // namespace detail

// Holds no state of its own: everything is written to TypeOf<T>(), so the builder can be dropped
// once the description has run.
template <class T>
class TypeBuilder {
public:
    using Described = T;

    // A void Parent marks a type without one. The result is constant and exists only to initialise
    // the static bool.
    template <class Parent>
    static bool Register(std::string_view name, void (*describe)(TypeBuilder&)) {
        if constexpr (std::is_void_v<Parent>) {
            TypeOf<T>().Register(name, nullptr);
        } else {
            static_assert(std::is_base_of_v<Parent, T>);
            TypeOf<T>().Register(name, &TypeOf<Parent>());
        }
        TypeBuilder builder;
        describe(builder);
        return true;
    }

    template <auto member>
    void Field(std::string_view name) {
        using V = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
        TypeOf<T>().fields_.push_back({
            name,
            &detail::valueType<V>,
            [](const Component& self, FunctionRef<void(const void*)> look) {
                look(&(static_cast<const T&>(self).*member));
            },
            [](Component& self, FunctionRef<void(void*)> change) { change(&(static_cast<T&>(self).*member)); },
        });
    }

    // The setter also runs on templates and on clones that are not in the scene yet.
    template <auto getter, auto setter>
    void Property(std::string_view name) {
        using V = std::decay_t<std::invoke_result_t<decltype(getter), const T&>>;
        // Changes work on a copy that starts from the getter's value, so a partial read such as
        // [x, y] into a Vec3 keeps the current z. The setter runs afterwards even if the value did
        // not change.
        TypeOf<T>().fields_.push_back({
            name,
            &detail::valueType<V>,
            [](const Component& self, FunctionRef<void(const void*)> look) {
                const V& value = std::invoke(getter, static_cast<const T&>(self));
                look(&value);
            },
            [](Component& self, FunctionRef<void(void*)> change) {
                V value = std::invoke(getter, static_cast<const T&>(self));
                change(&value);
                std::invoke(setter, static_cast<T&>(self), std::move(value));
            },
        });
    }

    // A member function, or a free one (or +lambda) that takes the component first. A routine is started.
    template <auto function>
    void Operation(std::string_view name) {
        using V = decltype(detail::ParameterOf(function));
        if constexpr (std::is_void_v<V>) {
            // Any argument passed is ignored, and readArgument stays unset, which is how
            // ReadAction knows to refuse one.
            TypeOf<T>().operations_.push_back({name, [](Component& self, const std::any&) { Call<function>(self); }});
        } else {
            const auto call = [](Component& self, const std::any& argument) {
                // An argument of exactly the parameter's type skips conversion. This is also the
                // only way in for types that ConvertArgument does not handle.
                if (const V* exact = std::any_cast<V>(&argument)) return Call<function>(self, *exact);
                Call<function>(self, detail::ConvertArgument<V>(argument, self));
            };
            TypeOf<T>().operations_.push_back({name, call, detail::ReadArgument<V>});
        }
    }

    // This type's frame hooks run before those of `Later`.
    template <class Later>
    void StepsBefore() {
        TypeOf<T>().stepsBefore_.push_back(&TypeOf<Later>());
    }

private:
    template <auto function, class... Argument>
    static void Call(Component& component, const Argument&... argument) {
        T& self = static_cast<T&>(component);
        // The return type is checked at compile time. A Routine is handed to the component to run,
        // while any other result is dropped.
        if constexpr (std::is_same_v<decltype(std::invoke(function, self, argument...)), Routine>) {
            component.StartRoutine(std::invoke(function, self, argument...));
        } else {
            std::invoke(function, self, argument...);
        }
    }
};

}  // namespace engine
