#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneItem.h"
#include "engine/templates/Assets.h"
#include "engine/templates/Data.h"
#include "support/Describe.h"

// How each kind of value is read from a template and copied into a clone.
namespace engine {

// Where a value is being read. Outside a template there is no item, and only other templates can be referred to.
struct ReadContext {
    Ref<SceneItem> item;
    // The item that each template file starts at, innermost last.
    std::span<const std::pair<std::string_view, Ref<SceneItem>>> fileRoots;

    // "." and "./Child" and "../Sibling" start at the item, "/Child" at the top of the file that says so, and
    // anything else is the path of another template. Throws DataError when there is no such item.
    Ref<SceneItem> FindItem(const Data& path) const;
};

// Specialise this for a type with a notation of its own. It needs
//     static void Read(T& value, const Data& data, const ReadContext& context);
// and, only if the value holds Refs or must not simply be assigned,
//     static void Copy(T& value, const T& from, const CloneMap& map);
template <class T>
struct Codec;

template <class T>
concept Readable =
    requires(T& value, const Data& data, const ReadContext& context) { Codec<T>::Read(value, data, context); };

template <class T>
T Read(const Data& data, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, data, context);
    return value;
}

template <class T>
void CopyValue(T& value, const T& from, const CloneMap& map) {
    if constexpr (requires { Codec<T>::Copy(value, from, map); }) {
        Codec<T>::Copy(value, from, map);
    } else {
        value = from;
    }
}

namespace detail {
std::int64_t ReadInteger(const Data& data, std::int64_t lowest, std::int64_t highest);
double ReadReal(const Data& data);
[[noreturn]] void FailEnum(const Data& data, std::span<const support::EnumMember> members);
std::vector<BoundAction> ReadActions(const Data& data, const ReadContext& context);
std::vector<BoundAction> CopyActions(std::vector<BoundAction> actions, const CloneMap& map);
}  // namespace detail

#define ENGINE_DECLARE_CODEC(Type)                                                   \
    template <>                                                                      \
    struct Codec<Type> {                                                             \
        static void Read(Type& value, const Data& data, const ReadContext& context); \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Data);
ENGINE_DECLARE_CODEC(Vec2);   // [x, y], or one number for both.
ENGINE_DECLARE_CODEC(Vec3);   // [x, y, z]; [x, y] leaves z as it is; or one number for all.
ENGINE_DECLARE_CODEC(Vec4);   // [x, y, z, w]; [x, y] repeats; or one number for all.
ENGINE_DECLARE_CODEC(Rect);   // [x, y, width, height]
ENGINE_DECLARE_CODEC(Color);  // "#rrggbb", "#rrggbbaa", [r, g, b], [r, g, b, a], or [colour, alpha].

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) {
        using Limits = std::numeric_limits<T>;
        value =
            static_cast<T>(detail::ReadInteger(data, Limits::min(), std::min<std::uint64_t>(Limits::max(), INT64_MAX)));
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) { value = static_cast<T>(detail::ReadReal(data)); }
};

template <support::DescribedEnum T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) {
        const auto member = support::ParseEnum<T>(data.Text());
        if (!member) detail::FailEnum(data, DescribeEnum(value));
        value = *member;
    }
};

template <support::DescribedRecord T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) {
        for (const Data& entry : data.Entries()) {
            bool isKnown = false;
            support::ForEachField(value, [&]<class V>(std::string_view name, V& field) {
                if (name != entry.key) return;
                Codec<V>::Read(field, entry, context);
                isKnown = true;
            });
            if (!isKnown) entry.Fail("unknown field '" + entry.key + "'");
        }
    }
    static void Copy(T& value, const T& from, const CloneMap& map) {
        DescribeRecord(&from, [&](std::string_view, auto member) { CopyValue(value.*member, from.*member, map); });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        value = data.IsNull() ? std::nullopt : std::optional(engine::Read<T>(data, context));
    }
    static void Copy(std::optional<T>& value, const std::optional<T>& from, const CloneMap& map) {
        value.reset();
        if (from) CopyValue(value.emplace(), *from, map);
    }
};

// A list. A list of references can also be written "./Row/*" for all children of an item.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& value, const Data& data, const ReadContext& context) {
        value.clear();
        if (data.IsScalar() && data.text.ends_with("/*")) {
            const auto parent = context.FindItem(data.WithText(data.text.substr(0, data.text.size() - 1)));
            for (const auto child : parent->Children()) value.push_back(engine::Read<T>(data.WithText("."), {child}));
            return;
        }
        for (const Data& element : data.Items()) value.push_back(engine::Read<T>(element, context));
    }
    static void Copy(std::vector<T>& value, const std::vector<T>& from, const CloneMap& map)
        requires(!std::is_arithmetic_v<T>)
    {
        value.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(value[i], from[i], map);
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> {
    static void Read(std::array<T, count>& value, const Data& data, const ReadContext& context) {
        auto elements = engine::Read<std::vector<T>>(data, context);
        if (elements.size() != count) data.Fail("expected " + std::to_string(count) + " values");
        std::ranges::move(elements, value.begin());
    }
    static void Copy(std::array<T, count>& value, const std::array<T, count>& from, const CloneMap& map) {
        for (size_t i = 0; i < count; ++i) CopyValue(value[i], from[i], map);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(std::map<Key, T, Less>& value, const Data& data, const ReadContext& context) {
        value.clear();
        for (const Data& entry : data.Entries()) {
            Codec<T>::Read(value[engine::Read<Key>(entry.WithText(entry.key))], entry, context);
        }
    }
    static void Copy(std::map<Key, T, Less>& value, const std::map<Key, T, Less>& from, const CloneMap& map) {
        value.clear();
        for (const auto& [key, element] : from) CopyValue(value[key], element, map);
    }
};

// The path of an item (see ReadContext::FindItem); for a component, that of the item that carries it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const ReadContext& context) {
        value = nullptr;
        if (data.IsNull()) return;
        const Ref<SceneItem> item = context.FindItem(data);
        if constexpr (std::is_same_v<T, SceneItem>) {
            value = item;
        } else {
            value = item->template GetComponent<T>();
            if (!value) data.Fail("'" + data.text + "' lacks the component that '" + data.key + "' refers to");
        }
    }
    static void Copy(Ref<T>& value, Ref<T> from, const CloneMap& map) { value = Ref<T>::FromId(map(from.Id())); }
};

// An asset that is a YAML file holding one readable value.
template <class T>
std::shared_ptr<T> LoadRecord(std::string_view path) {
    return std::static_pointer_cast<T>(Assets::Cached(typeid(T), path, [path] {
        using Mutable = std::remove_const_t<T>;
        const auto data = Assets::ReadData(path);
        return data ? std::make_shared<Mutable>(Read<Mutable>(*data)) : nullptr;
    }));
}

// The path of an asset; or, if the type is readable, the asset itself written in place. Clones share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, const ReadContext& context) {
        using Mutable = std::remove_const_t<T>;
        value = nullptr;
        if (data.IsNull()) return;
        if constexpr (Readable<Mutable>) {
            if (!data.IsScalar()) {
                const auto made = std::make_shared<Mutable>();
                Codec<Mutable>::Read(*made, data, context);
                value = made;
                return;
            }
        }
        if constexpr (requires { Mutable::Load(data.text); }) {
            value = Assets::Load<T>(data.Text());
        } else {
            value = LoadRecord<T>(data.Text());
        }
        if (!value) data.Fail("there is no asset '" + data.text + "' for '" + data.key + "'");
    }
};

// One bound action or a list of them.
template <class... Value>
struct Codec<Event<Value...>> {
    static void Read(Event<Value...>& value, const Data& data, const ReadContext& context) {
        value.bound = detail::ReadActions(data, context);
    }
    static void Copy(Event<Value...>& value, const Event<Value...>& from, const CloneMap& map) {
        value.bound = detail::CopyActions(from.bound, map);
    }
};

}  // namespace engine
