/*
 * Turns an XML document into flat records in one forward pass, finishing each at its end tag, and
 * looks up the children's texts by name.
 */
#include "app/content/XmlRecord.h"

#include "engine/platform/XmlReader.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

std::vector<XmlRecord> XmlRecord::ReadAll(std::optional<XmlReader> reader, std::string_view element) {
    std::vector<XmlRecord> records;
    XmlRecord current;
    while (reader && reader->Read()) {
        if (reader->IsStart(element)) {
            // Starts empty, so that no text of the previous record carries over into this one.
            current = {};
            current.id_ = support::ToInt(reader->Attribute("id").value_or(""));
        } else if (reader->IsEnd(element)) {
            records.push_back(current);
        } else if (reader->Kind() == XmlReader::NodeKind::Element && !reader->IsEmptyElement()) {
            // Empty texts are left out, which lets callers' defaults apply to them as to missing
            // children. Of two children with the same name, the later non-empty one stays.
            if (auto text = reader->ElementText(); !text.empty()) current.texts_[reader->Name()] = std::move(text);
        }
    }
    return records;
}

std::optional<std::string> XmlRecord::Find(std::string_view child) const {
    const auto found = texts_.find(child);
    return found == texts_.end() ? std::nullopt : std::optional(found->second);
}

std::string XmlRecord::Lines(std::string_view child) const {
    return support::Replace(Text(child), "_", "\n");
}

}  // namespace Lumo::Tarvelund
