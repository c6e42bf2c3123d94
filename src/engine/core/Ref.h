#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

// An object's identity. Never reused; 0 is no object.
using ObjectId = std::uint64_t;

// What scene items and components have in common: an identity that a Ref can follow. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // False from the end of its destroyed hook on. Its memory stays until the frame is over.
    bool IsAlive() const { return Find(id_) != nullptr; }

    static Object* Find(ObjectId id) {
        if (id == 0) return nullptr;
        const Slot& slot = slots_[id & slotMask];
        return slot.id == id ? slot.object : nullptr;
    }

protected:
    // Turns every Ref to this object empty.
    void Retire();

private:
    // An id is a serial number above the index of a slot, which is reused.
    struct Slot {
        ObjectId id = 0;
        Object* object = nullptr;
    };
    struct Table;
    static constexpr int slotBits = 24;
    static constexpr ObjectId slotMask = (ObjectId{1} << slotBits) - 1;
    static Table& TheTable();
    static inline Slot* slots_ = nullptr;

    ObjectId id_;
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle to an item or component, and the only way to keep one: it tests false once its object is
// destroyed, and throws when used then. T may be forward-declared wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? IdOf(*object) : 0) {}
    Ref(T& object) : id_(IdOf(object)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(Ref<Derived> other) : id_(other.Id()) {}

    // For code that knows from elsewhere that `id` names a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    // Stays the same after the object is gone.
    ObjectId Id() const { return id_; }

    explicit operator bool() const { return Object::Find(id_) != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmptyRef();
        return *object;
    }

    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Object::Find(id_));
        } else {
            return dynamic_cast<T*>(Object::Find(id_));
        }
    }

    // Empty unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(id_));
    }

    // All empty handles are equal.
    friend bool operator==(Ref a, Ref b) { return Object::Find(a.id_) == Object::Find(b.id_); }

private:
    static ObjectId IdOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(object).Id();
        } else {
            return dynamic_cast<const Object&>(object).Id();
        }
    }

    ObjectId id_ = 0;
};

}  // namespace engine
