#include "support/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/Numbers.h"

namespace support {
namespace {

using Document = nlohmann::ordered_json;

template <class T, class Variant>
auto& Expect(Variant& value, std::string_view kind) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw FormatError(fmt::format("The JSON value is not {}", kind));
    return *held;
}

void RequireFits(bool fits) {
    if (!fits) throw FormatError("The JSON number is out of range");
}

// Stops the parser, which needs no stack itself, before it builds a tree that is too deep to walk.
bool LimitDepth(int depth, Document::parse_event_t, const Document&) {
    constexpr int deepest = 100;
    if (depth > deepest) throw FormatError("The JSON text is nested too deeply");
    return true;
}

}  // namespace

struct Json::Conversion {
    static Json Read(const Document& document) {
        if (document.is_boolean()) return document.get<bool>();
        if (document.is_string()) return document.get<std::string>();
        if (document.is_number_unsigned() && document.get<std::uint64_t>() > INT64_MAX) return document.get<double>();
        if (document.is_number_integer()) return document.get<std::int64_t>();
        if (document.is_number()) return document.get<double>();
        if (document.is_array()) {
            Array items;
            for (const Document& item : document) items.push_back(Read(item));
            return items;
        }
        if (!document.is_object()) return {};
        Object members;
        for (const auto& [name, value] : document.get_ref<const Document::object_t&>()) {
            members.emplace_back(name, Read(value));
        }
        return members;
    }

    static Document Write(const Json& json) { return std::visit(Conversion(), json.value_); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Array& items) const {
        Document document = Document::array();
        for (const Json& item : items) document.push_back(Write(item));
        return document;
    }

    Document operator()(const Object& members) const {
        Document document = Document::object();
        for (const auto& [name, value] : members) document[name] = Write(value);
        return document;
    }
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(support::TryParse<double>(FormatReal(value, "R")).value_or(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}

// The library's own messages quote the text, so they are not passed on.
Json Json::Parse(std::string_view text) {
    // The library takes a NUL for the end of the text and ignores what follows. JSON has no place for one, not even
    // inside a string, where a control character must be escaped.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw FormatError(fmt::format("Malformed JSON at byte {}", nul + 1));
    }
    try {
        return Conversion::Read(Document::parse(text, LimitDepth));
    } catch (const Document::parse_error& error) {
        throw FormatError(fmt::format("Malformed JSON at byte {}", error.byte));
    } catch (const Document::exception&) {
        throw FormatError("Malformed JSON");
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string Json::ToString(JsonStyle style) const {
    return Conversion::Write(*this).dump(style.indented ? 4 : -1, ' ', style.asciiOnly,
                                         Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(value_);
}

bool Json::AsBool() const {
    return Expect<bool>(value_, "a flag");
}

int Json::AsInt() const {
    const std::int64_t number = AsLong();
    RequireFits(std::in_range<int>(number));
    return static_cast<int>(number);
}

std::int64_t Json::AsLong() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    const double number = AsDouble();
    RequireFits(std::abs(number) < 0x1p63);
    return static_cast<std::int64_t>(number);
}

float Json::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    RequireFits(!std::isinf(number));
    return number;
}

double Json::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    return Expect<double>(value_, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value_, "a text");
}

const Json::Array& Json::Items() const {
    return Expect<Array>(value_, "an array");
}

const Json::Object& Json::Members() const {
    return Expect<Object>(value_, "an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
    return found == Members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) value_ = Object();
    Object& members = Expect<Object>(value_, "an object");
    const auto found = std::ranges::find(members, name, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    Expect<Array>(value_, "an array").push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const = default;

}  // namespace support
