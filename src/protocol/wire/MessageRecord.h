#pragma once

#include <array>
#include <optional>
#include <string>

#include "protocol/wire/Field.h"

namespace Lumo::Tarvelund::GameClient {

// The twelve texts of one message. A field that is unset or empty is absent, and is not written.
class MessageRecord {
public:
    static constexpr int Size = 12;

    std::optional<std::string>& operator[](Field field) { return fields_.at(static_cast<std::size_t>(field)); }
    const std::optional<std::string>& operator[](Field field) const {
        return fields_.at(static_cast<std::size_t>(field));
    }

    bool Has(Field field) const { return (*this)[field] && !(*this)[field]->empty(); }

    // Empty for an absent field.
    std::string Text(Field field) const { return (*this)[field].value_or(""); }

    bool operator==(const MessageRecord&) const = default;

private:
    std::array<std::optional<std::string>, Size> fields_;
};

inline MessageRecord CreateEmptyMessage() {
    return {};
}

}  // namespace Lumo::Tarvelund::GameClient
