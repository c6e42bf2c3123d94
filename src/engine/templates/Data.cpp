/*
 * Builds a tree of Data from YAML text and offers checked access to it. Parse converts the
 * library's nodes recursively and stamps each value with its file and line, which Fail later puts
 * in front of its message. The accessors rely on kind being set correctly, since that alone
 * decides whether they return or throw.
 */
#include "engine/templates/Data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// The set is never destroyed and its elements never move, so the returned view stays valid even
// during shutdown.
std::string_view Intern(std::string_view fileName) {
    static auto& names = *new std::set<std::string, std::less<>>;
    return *names.emplace(fileName).first;
}

Data Convert(const YAML::Node& node, std::string_view file) {
    // The parser counts lines from 0. A node that matches no branch below keeps the default kind,
    // Null.
    Data data{.file = file, .line = node.Mark().line + 1};
    if (node.IsScalar()) {
        data.kind = Data::Kind::Scalar;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const auto& element : node) data.children.push_back(Convert(element, file));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& pair : node) {
            Data entry = Convert(pair.second, file);
            entry.key = pair.first.Scalar();
            // Blames the line of the key, as a nested value may start further down.
            entry.line = pair.first.Mark().line + 1;
            // Find works here only because kind was set to Map before the loop.
            if (data.Find(entry.key)) entry.Fail("'" + entry.key + "' is given twice");
            data.children.push_back(std::move(entry));
        }
    }
    return data;
}

}  // namespace

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    try {
        return Convert(YAML::Load(std::string(yaml)), Intern(fileName));
    } catch (const YAML::Exception& failure) {
        // The name need not be interned, as Fail copies it into the message at once. A DataError
        // from Convert is not a YAML::Exception and passes through.
        Data{.file = fileName, .line = failure.mark.line + 1}.Fail(failure.msg);
    }
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

const std::vector<Data>& Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return children;
}

const Data& Data::At(std::string_view entryKey) const {
    const Data* entry = Find(entryKey);
    if (!entry) Fail(fmt::format("'{}' is missing", entryKey));
    return *entry;
}

// The pointer goes into children, so adding entries can invalidate it.
const Data* Data::Find(std::string_view entryKey) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(children, entryKey, &Data::key);
    return found == children.end() ? nullptr : &*found;
}

// Null becomes a map here. A replaced entry keeps its position.
void Data::Set(Data entry) {
    kind = Kind::Map;
    const auto found = std::ranges::find(children, entry.key, &Data::key);
    if (found == children.end()) return children.push_back(std::move(entry));
    *found = std::move(entry);
}

// The key is kept too, because some messages name it.
Data Data::WithText(std::string_view scalar) const {
    return {.kind = Kind::Scalar, .key = key, .text = std::string(scalar), .file = file, .line = line};
}

void Data::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}", file, line, problem));
}

}  // namespace engine
