#pragma once

#include <gmock/gmock.h>

#include "protocol/payloads/HandleMessage.h"
#include "support/Text.h"

// Payloads are tested as the dispatcher gets them, and compared by their dumps, which name every field.
namespace Lumo::Tarvelund::GameClient {

inline ParseResult Receive(int code, std::optional<std::string> desc, std::optional<std::string> error = "0") {
    MessageRecord record;
    record[Field::Code] = std::to_string(code);
    record[Field::Desc] = std::move(desc);
    record[Field::Erro] = std::move(error);
    return HandleMessage::HandleReceiveMessage(record);
}

// A reply that succeeds, and whose dump holds `shows`. "..." in it passes over anything.
inline void ExpectReads(int code, const std::string& desc, std::string_view shows) {
    const ParseResult reply = Receive(code, desc);
    EXPECT_EQ(reply.ErrorType, Error::NoError) << code << ' ' << desc;
    const std::string dump = support::Replace(reply.Dump(), "\n", "");
    std::size_t at = dump.find("ObjectValue");
    for (const std::string& part : support::Split(shows, "...")) {
        at = dump.find(part, at);
        ASSERT_NE(at, std::string::npos) << code << ' ' << desc << "\nlacks " << part << "\nin " << dump;
        at += part.size();
    }
}

// Each gives this error and no payload.
inline void ExpectRefused(int code, std::initializer_list<std::string> descs, Error error = Error::FormatError) {
    for (const std::string& desc : descs) {
        const ParseResult reply = Receive(code, desc);
        EXPECT_EQ(reply.ErrorType, error) << code << ' ' << desc;
        EXPECT_EQ(reply.ObjectValue, nullptr) << code << ' ' << desc;
    }
}

// "0#1#2": fields that show where each one lands. Some may be given other texts.
inline std::string Numbered(int count, const std::map<int, std::string>& others = {}) {
    std::vector<std::string> fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) fields.push_back(others.contains(i) ? others.at(i) : std::to_string(i));
    return support::Join(fields, "#");
}

}  // namespace Lumo::Tarvelund::GameClient
