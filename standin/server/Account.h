#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "support/JsonMapping.h"

namespace standin {

// Also the player's profile id on the wire. Counts from 1.
using AccountId = int;

// A player's account: a set of records, one of each type, which the features define for themselves.
//
//     struct Streak {
//         static constexpr std::string_view key = "streak";
//         int days = 0;
//     };
//     DESCRIBE_RECORD(Streak, days);
//
//     account.Edit<Streak>().days += 1;
//
// A record starts with its defaults and is saved when the request or timer that edited it ends, so do not keep the
// reference beyond that. A reset wipes it, unless it says `static constexpr bool lasting = true`.
// The account itself stays at its address for as long as the server runs.
class Account {
public:
    explicit Account(AccountId id) : id_(id) {}
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    AccountId Id() const { return id_; }

    template <class T>
    const T& Read() const {
        return *static_cast<const T*>(Load<T>().value.get());
    }

    template <class T>
    T& Edit() {
        Slot& slot = Load<T>();
        slot.edited = true;
        return *static_cast<T*>(slot.value.get());
    }

private:
    friend class Store;

    struct Slot {
        std::string saved;  // JSON; empty if the record was never saved.
        bool lasting = false;
        bool edited = false;
        std::shared_ptr<void> value;
        std::string (*write)(const void*) = nullptr;
    };

    template <class T>
    Slot& Load() const {
        Slot& slot = slots_[std::string(T::key)];
        if (slot.value) return slot;
        slot.value = std::make_shared<T>(support::TryFromJson<T>(slot.saved).value_or(T{}));
        slot.write = [](const void* value) { return support::ToJson(*static_cast<const T*>(value)); };
        slot.lasting = requires { requires T::lasting; };
        return slot;
    }

    AccountId id_;
    mutable std::map<std::string, Slot> slots_;
};

}  // namespace standin
