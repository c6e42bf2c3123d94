#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/scene/Component.h"

namespace engine {

struct Data;
struct ReadContext;

// Which object of a clone stands for which of the original.
class CloneMap {
public:
    void Add(ObjectId original, ObjectId copy) { copies_.emplace(original, copy); }

    // An object outside the cloned tree stands for itself.
    ObjectId operator()(ObjectId original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }

private:
    std::unordered_map<ObjectId, ObjectId> copies_;
};

// What can be done with a value whose type is known only at run time.
struct ValueType {
    const std::type_info& type;
    void (*read)(void* value, const Data& data, const ReadContext& context);
    void (*copy)(void* value, const void* from, const CloneMap& map);
    // A number or flag has one channel that clips can animate, a vector or colour one per part, anything else none.
    int channels;
    float (*channel)(const void* value, int index);
    void (*setChannel)(void* value, int index, float to);
};

// A data member of a component, or a getter with its setter.
struct Field {
    std::string_view name;
    const ValueType* value;
    void (*inspect)(const Component& component, FunctionRef<void(const void*)> look);
    void (*modify)(Component& component, FunctionRef<void(void*)> change);

    void Read(Component& component, const Data& data, const ReadContext& context) const;
    float Channel(const Component& component, int index) const;
    void SetChannel(Component& component, int index, float to) const;
};

// A function of a component that messages, bound actions and clip events can call by name.
struct Operation {
    std::string_view name;
    // The argument is the parameter's own type, another kind of number, or Data to be read as the parameter.
    // An operation without a parameter ignores it. Throws if it does not fit.
    void (*call)(Component& component, const std::any& argument);
    // Null for an operation without a parameter.
    std::any (*readArgument)(const Data& data, const ReadContext& context);
};

// Which of the hooks that cost something every frame a type overrides.
struct Hooks {
    bool start = false;
    bool frame = false;
    bool lateFrame = false;
};

// The description of a component type. Fields and operations include those of its base types.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Component> (*)();
    TypeInfo(Factory factory, Hooks hooks) : factory_(factory), hooks_(hooks) {}

    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    const std::string& Name() const { return name_; }
    const TypeInfo* Parent() const { return parent_; }
    bool IsA(const TypeInfo& other) const { return this == &other || (parent_ && parent_->IsA(other)); }
    bool IsAbstract() const { return factory_ == nullptr; }
    std::unique_ptr<Component> Create() const;

    const Field* FindField(std::string_view name) const;
    // The first field that the type itself describes; a template may give just its value.
    const Field* MainField() const;
    const Operation* FindOperation(std::string_view name) const;
    void CopyFields(const Component& from, Component& to, const CloneMap& map) const;

    Hooks OverriddenHooks() const { return hooks_; }
    // Lower steps earlier in a frame.
    int StepOrder() const;

private:
    template <class T>
    friend class TypeBuilder;
    void Register(std::string_view name, const TypeInfo* parent);

    std::string name_ = "(undescribed)";
    const TypeInfo* parent_ = nullptr;
    Factory factory_;
    Hooks hooks_;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    std::vector<const TypeInfo*> stepsBefore_;
};

template <class T>
TypeInfo& TypeOf() {
    // A hook that is not Component's own, or that cannot be named from here, is overridden.
    using Inherited = void (Component::*)();
    constexpr Hooks hooks{.start = !requires {requires std::is_same_v<decltype(&T::OnStart), Inherited>;
}
, .frame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; },
    .lateFrame = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; },
};  // namespace engine
TypeInfo::Factory factory = nullptr;
if constexpr (std::is_default_constructible_v<T>) factory = [] { return std::unique_ptr<Component>(new T()); };
static auto& type = *new TypeInfo(factory, hooks);
return type;
}

}  // namespace engine
