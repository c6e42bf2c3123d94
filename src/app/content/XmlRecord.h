#pragma once

#include <map>

#include "app/Tarvelund.h"

namespace engine {
class XmlReader;
}

namespace Lumo::Tarvelund {

// One entry of a catalogue's document: an element whose children hold one text each.
class XmlRecord {
public:
    // Every element of that name that has an end tag, in order. None without a reader.
    static std::vector<XmlRecord> ReadAll(std::optional<XmlReader> reader, std::string_view element);

    // The attribute "id" as a number, or 0.
    int Id() const { return id_; }
    // None when the child is missing or empty.
    std::optional<std::string> Find(std::string_view child) const;
    std::string Text(std::string_view child) const { return Find(child).value_or(""); }
    // With a line feed for each "_".
    std::string Lines(std::string_view child) const;

private:
    int id_ = 0;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Lumo::Tarvelund
