/*
 * Turns a curve's path and property text into the component channels it drives, and measures how
 * long a clip lasts. Resolve splits the text with PropertyName and then searches the item's
 * components for a matching field.
 */
#include "engine/animation/AnimationClip.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

struct PropertyName {
    // "m_LocalPosition.x" gives the field "localPosition" and the part "x". The part is a view
    // into the text passed in, which must outlive this object.
    explicit PropertyName(std::string_view property) : field(property.substr(0, property.find('.'))) {
        if (field.size() < property.size()) part = property.substr(field.size() + 1);
        if (field.size() > 2 && field.starts_with("m_")) {
            field.erase(0, 2);
            field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        }
    }

    // Beyond every field's channels for a part that has no such name.
    int PartIndex() const {
        // Two sets of names share the indices: "g" is found at 5 and "a" at 7, which give 1 and 3.
        const std::size_t found = part.size() == 1 ? std::string_view("xyzwrgba").find(part) : std::string_view::npos;
        return found == std::string_view::npos ? 4 : static_cast<int>(found % 4);
    }

    std::string field;
    std::string_view part;
};

}  // namespace

std::vector<ClipChannel> ClipCurve::Resolve(const SceneItem& root) const {
    const Ref<SceneItem> item = root.Find(path);
    if (!item) return {};
    const PropertyName name(property);
    for (int i = 0; i < item->ComponentCount(); ++i) {
        Component& component = item->ComponentAt(i);
        if (type && !component.DescribedType().IsA(*type)) continue;
        const Field* field = component.DescribedType().FindField(name.field);
        if (!field) continue;

        std::vector<ClipChannel> channels;
        for (int index = 0; index < field->value->channels; ++index) {
            if (name.part.empty() || index == name.PartIndex()) channels.push_back({component, field, index});
        }
        // A component with the field but not the part does not end the search; a later one may
        // have both.
        if (!channels.empty()) return channels;
    }
    throw std::invalid_argument(
        fmt::format("'{}' has no {}{} to animate", item->Name(), type ? type->Name() + "." : "", property));
}

float AnimationClip::Length() const {
    float length = shortestLength;
    for (const ClipCurve& bound : curves) length = std::max(length, bound.curve.EndTime());
    for (const ClipEvent& event : events) length = std::max(length, event.time);
    return length;
}

}  // namespace engine
