/*
 * Gives each living object a slot in one table. Freed slots are reused under a new serial, so an
 * old id finds nothing.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {

struct Object::Table {
    std::vector<Slot> slots;
    std::vector<ObjectId> freeSlots;
    ObjectId serial = 0;
};

// Never destroyed, for handles in static storage may be tested while the program ends.
Object::Table& Object::TheTable() {
    static auto& table = *new Table;
    return table;
}

Object::Object() {
    Table& table = TheTable();
    if (table.freeSlots.empty()) {
        if (table.slots.size() > slotMask) throw std::length_error("Too many objects");
        table.freeSlots.push_back(table.slots.size());
        table.slots.emplace_back();
        // Growing may have moved the slots, and Find reads through this pointer.
        slots_ = table.slots.data();
    }
    // Serial 3 in slot 5 gives 3 * 2^24 + 5. Serials start at 1, so no id is 0.
    id_ = ++table.serial << slotBits | table.freeSlots.back();
    table.freeSlots.pop_back();
    slots_[id_ & slotMask] = {id_, this};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor comes here again after an earlier Retire; the slot may have a new owner by
    // then.
    if (!IsAlive()) return;
    slots_[id_ & slotMask] = {};
    TheTable().freeSlots.push_back(id_ & slotMask);
}

void ThrowEmptyRef() {
    throw std::runtime_error("An empty Ref was used: its object was destroyed or never set");
}

}  // namespace engine
