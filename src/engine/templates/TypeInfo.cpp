/*
 * Keeps the descriptions of component types by name, and reads, animates and copies fields without
 * knowing their C++ types. A type has to go through Register before Find or All can return it.
 * Lookups of fields and operations try the type itself and then climb through its parents, so a
 * derived entry hides a base one of the same name. Field reaches the value through inspect or
 * modify, and its ValueType does the typed work inside the callback.
 */
#include "engine/templates/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Never freed, so it works whatever the order in which static objects are built and destroyed.
auto& Registry() {
    static auto& types = *new std::map<std::string, const TypeInfo*, std::less<>>;
    return types;
}

}  // namespace

void Field::Read(Component& component, const Data& data, const ReadContext& context) const {
    modify(component, [&](void* target) { value->read(target, data, context); });
}

float Field::Channel(const Component& component, int index) const {
    float result = 0;
    inspect(component, [&](const void* source) { result = value->channel(source, index); });
    return result;
}

void Field::SetChannel(Component& component, int index, float to) const {
    modify(component, [&](void* target) { value->setChannel(target, index, to); });
}

void TypeInfo::Register(std::string_view name, const TypeInfo* parent) {
    name_ = name;
    // The search resumes at the last replacement: "a::b::C" becomes "a.b::C", then "a.b.C".
    for (size_t at = 0; (at = name_.find("::")) != std::string::npos;) name_.replace(at, 2, ".");
    parent_ = parent;
    if (!Registry().emplace(name_, this).second) throw std::logic_error("Two components are described as " + name_);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    if (IsAbstract()) throw std::logic_error(name_ + " is abstract");
    return factory_();
}

const Field* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    if (found != fields_.end()) return &*found;
    return parent_ ? parent_->FindField(name) : nullptr;
}

const Field* TypeInfo::MainField() const {
    if (!fields_.empty()) return &fields_.front();
    return parent_ ? parent_->MainField() : nullptr;
}

const Operation* TypeInfo::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations_, name, &Operation::name);
    if (found != operations_.end()) return &*found;
    return parent_ ? parent_->FindOperation(name) : nullptr;
}

// Base fields are copied first, and both components must be of this type or derived from it.
void TypeInfo::CopyFields(const Component& from, Component& to, const CloneMap& map) const {
    if (parent_) parent_->CopyFields(from, to, map);
    for (const Field& field : fields_) {
        field.inspect(from, [&](const void* source) {
            field.modify(to, [&](void* target) { field.value->copy(target, source, map); });
        });
    }
}

int TypeInfo::StepOrder() const {
    int order = parent_ ? parent_->StepOrder() : 0;
    // If A steps before B, whose order is 0, A gets -1, and a type that steps before A gets -2.
    // The lists must not form a loop, or the recursion would not end.
    for (const TypeInfo* later : stepsBefore_) order = std::min(order, later->StepOrder() - 1);
    return order;
}

}  // namespace engine
