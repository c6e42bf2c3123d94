/*
 * Parses a whole document with pugixml in the constructor and flattens it into a list of nodes,
 * which Read then steps through. Comments, processing instructions and document types are first
 * cut from the tree and noted by kind. What remains must be one root element; Flattener lists it
 * between two Outside nodes. The nodes own their strings, so neither the tree nor the source is
 * needed afterwards.
 */
#include "engine/platform/XmlReader.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "support/Text.h"

namespace engine {
namespace {

// Takes what is neither tag nor text out of the tree, and gives the kinds.
std::vector<std::string_view> RemoveAsides(pugi::xml_document& tree) {
    struct Finder : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> asides;
        bool for_each(pugi::xml_node& node) override {
            using namespace pugi;
            if (node.type() == node_comment || node.type() == node_pi || node.type() == node_doctype)
                asides.push_back(node);
            return true;
        }
    } finder;
    // Collected first and removed afterwards, as removing a node during the walk would cut the
    // walker off from its next one.
    tree.traverse(finder);

    std::vector<std::string_view> kinds;
    for (const pugi::xml_node node : finder.asides) {
        kinds.emplace_back(node.type() == pugi::node_comment ? "Comment"
                           : node.type() == pugi::node_pi    ? "ProcessingInstruction"
                                                             : "DocumentType");
        node.parent().remove_child(node);
    }
    return kinds;
}

}  // namespace

// Lists a parsed tree's nodes in document order, without recursion, so that any depth is safe.
class XmlReader::Flattener {
public:
    Flattener(std::string_view source, std::vector<Node>& nodes) : source_(source), nodes_(nodes) {}

    // Goes down to first children, then climbs until a node has a next sibling, leaving each node
    // on the way. <r><a>x</a><b/></r> gives r, a, the text x, end of a, b, end of r. Reaching the
    // root ends the walk before its siblings are asked for.
    void Walk(pugi::xml_node root) {
        pugi::xml_node node = root;
        while (true) {
            Enter(node);
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            for (Leave(node); node != root && !node.next_sibling(); Leave(node)) node = node.parent();
            if (node == root) return;
            node = node.next_sibling();
        }
    }

private:
    void Enter(pugi::xml_node node) {
        if (node.type() != pugi::node_element) {
            nodes_.push_back(
                {.kind = node.type() == pugi::node_cdata ? NodeKind::CData : NodeKind::Text, .value = node.value()});
            return;
        }
        Node element{.kind = NodeKind::Element, .name = node.name(), .isEmpty = ClosesItself(node)};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        nodes_.push_back(std::move(element));
    }

    // Texts and self-closing elements add nothing here; every other element gets its end node,
    // which ElementText relies on.
    void Leave(pugi::xml_node node) {
        if (node.type() == pugi::node_element && !ClosesItself(node))
            nodes_.push_back({NodeKind::EndElement, node.name()});
    }

    // The tree does not tell <a/> from <a></a>, so this looks at the tag as it was written.
    bool ClosesItself(pugi::xml_node element) const {
        // No children is not enough: <a><!-- c --></a> has lost its comment by now but still has
        // an end tag.
        if (element.first_child()) return false;
        // An offset into the parsed buffer, so source_ must hold the very bytes that the parser
        // was given.
        size_t place = element.offset_debug();
        while ((place = source_.find_first_of("\"'>", place)) != std::string_view::npos) {
            if (source_[place] == '>') return source_[place - 1] == '/';
            // Jumps over a quoted value, in which '>' is allowed: <a b="x>y"/> is judged by its
            // last '>'. Without a closing quote, min keeps npos + 1 from wrapping round to 0 and
            // starting over.
            place = std::min(source_.find(source_[place], place + 1), source_.size()) + 1;
        }
        return false;
    }

    std::string_view source_;
    std::vector<Node>& nodes_;
};

XmlReader::XmlReader(std::string_view document) {
    // The parser stops at a NUL as at the end of the document, and would pass over what follows. XML allows none.
    if (const size_t nul = document.find('\0'); nul != std::string_view::npos) {
        const auto line = std::ranges::count(document.substr(0, nul), '\n') + 1;
        throw support::FormatError(fmt::format("A NUL character in line {}", line));
    }
    const std::string source = support::ValidUtf8(support::WithoutBom(document));
    pugi::xml_document tree;
    // As a fragment, so that text outside the root element is kept and can be refused.
    constexpr unsigned options =
        pugi::parse_default | pugi::parse_fragment | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
    const pugi::xml_parse_result result = tree.load_buffer(source.data(), source.size(), options, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(source.substr(0, result.offset), '\n') + 1;
        throw support::FormatError(fmt::format("{} in line {}", result.description(), line));
    }
    // Comes before the check of the root, so that comments around the root element are allowed.
    passedOver_ = RemoveAsides(tree);
    const pugi::xml_node root = tree.first_child();
    // An empty document fails here too, as its missing first child is a null node and not an
    // element.
    if (root.type() != pugi::node_element || root.next_sibling()) {
        throw support::FormatError("The document must be a single root element");
    }
    // The reader stands on this node until the first Read.
    nodes_.emplace_back();
    Flattener(source, nodes_).Walk(root);
    nodes_.emplace_back();
}

bool XmlReader::Read() {
    // Stops at the closing Outside node, so further calls keep returning false.
    position_ = std::min(position_ + 1, nodes_.size() - 1);
    return Kind() != NodeKind::Outside;
}

// Tells a missing attribute, which gives nothing, from an empty one, which gives an empty string.
std::optional<std::string> XmlReader::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Current().attributes) {
        if (key == name) return value;
    }
    return std::nullopt;
}

std::string XmlReader::ElementText() const {
    std::string text;
    if (Kind() != NodeKind::Element || IsEmptyElement()) return text;
    // Texts are the nodes without a name, and the element's own end node stops the loop at the
    // latest. <a>x<!-- c -->y</a> gives "xy", and <a>x<b/>y</a> gives "x".
    for (size_t next = position_ + 1; nodes_[next].name.empty(); ++next) text += nodes_[next].value;
    return text;
}

}  // namespace engine
