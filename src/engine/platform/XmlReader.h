#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/FormatError.h"

namespace engine {

// Walks forward through the tags and texts of an XML document. Comments, declarations and texts of nothing but white
// space are passed over. No entity of a document type is expanded, and nothing is fetched.
class XmlReader {
public:
    enum class NodeKind { Outside, Element, EndElement, Text, CData };

    // Checks the whole document first, and throws support::FormatError when it is malformed.
    explicit XmlReader(std::string_view document);

    // Moves to the next node; false after the last. An element written as <a/> has no end node.
    bool Read();

    NodeKind Kind() const { return Current().kind; }
    bool IsStart(std::string_view name) const { return Kind() == NodeKind::Element && Name() == name; }
    bool IsEnd(std::string_view name) const { return Kind() == NodeKind::EndElement && Name() == name; }
    bool IsText() const { return Kind() == NodeKind::Text || Kind() == NodeKind::CData; }
    bool IsEmptyElement() const { return Current().isEmpty; }

    // Empty for a text.
    const std::string& Name() const { return Current().name; }
    // Empty for a tag.
    const std::string& Value() const { return Current().value; }
    std::optional<std::string> Attribute(std::string_view name) const;

    // At a start tag: the texts that follow it, up to the next tag. The reader does not move.
    std::string ElementText() const;

    // The kind of each "Comment", "ProcessingInstruction" and "DocumentType" that reading passes over.
    const std::vector<std::string_view>& PassedOver() const { return passedOver_; }

private:
    struct Node {
        NodeKind kind = NodeKind::Outside;
        std::string name;
        std::string value;
        std::vector<std::pair<std::string, std::string>> attributes;
        bool isEmpty = false;
    };
    class Flattener;

    const Node& Current() const { return nodes_[position_]; }

    std::vector<Node> nodes_;  // Begins and ends with a node that is Outside.
    std::vector<std::string_view> passedOver_;
    size_t position_ = 0;
};

}  // namespace engine
