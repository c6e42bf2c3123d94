// Turns blueprints into the items that Assets::LoadTemplate hands out.

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Loop.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/Codec.h"
#include "support/Log.h"

namespace engine {
namespace {

// Minimum and maximum corners, with y growing upward: "top" has y 1 and "bottom" y 0. Where
// minimum and maximum are equal on an axis the anchor is a point there; where they differ the item
// stretches.
struct NamedAnchor {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr std::array<NamedAnchor, 16> namedAnchors{{
    {"center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},
    {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},
    {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},
    {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},
    {"fill-x", 0, 0.5f, 1, 0.5f},
    {"fill-y", 0.5f, 0, 0.5f, 1},
    {"fill-top", 0, 1, 1, 1},
    {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
}};

// Accepts a name from the table, or four numbers in the order min x, min y, max x, max y. An
// unknown name goes to Fail, which must not return, because the result of the search is
// dereferenced right after it.
Vec4 ReadAnchor(const Data& data) {
    if (!data.IsScalar()) return Read<Vec4>(data);
    const auto found = std::ranges::find(namedAnchors, data.text, &NamedAnchor::name);
    if (found == namedAnchors.end()) data.Fail("unknown anchor '" + data.text + "'");
    return {found->minX, found->minY, found->maxX, found->maxY};
}

// The default arrives in `value` and comes back untouched when the key is absent. Its type also
// picks the codec, so T is spelled out where a literal would pick another one, as for the tag.
template <class T>
T Setting(const Blueprint& blueprint, std::string_view key, T value) {
    if (const Data* data = blueprint.settings.Find(key)) Codec<T>::Read(value, *data, {});
    return value;
}

// A layout key or a rectangular parent makes the item a rectangle, but an explicit "rect" setting
// wins over both. With "rect" false, Place takes its plain branch and the layout keys are not
// applied.
bool IsRect(const Blueprint& blueprint, const SceneItem* parent) {
    const auto has = [&](std::string_view key) { return blueprint.settings.Find(key) != nullptr; };
    const bool implied =
        has("size") || has("anchor") || has("pivot") || has("inset") || (parent && parent->rectTransform());
    return Setting(blueprint, "rect", implied);
}

void PlaceRect(RectTransform& rect, const Blueprint& blueprint) {
    const Data* anchorData = blueprint.settings.Find("anchor");
    const Data* inset = blueprint.settings.Find("inset");
    // An inset stretches the item over its whole parent, so "anchor" and "size" are not read when
    // it is present.
    const Vec4 anchor = inset ? Vec4(0, 0, 1, 1) : anchorData ? ReadAnchor(*anchorData) : Vec4(0.5f);
    rect.SetAnchorMin({anchor.x, anchor.y});
    rect.SetAnchorMax({anchor.z, anchor.w});
    if (const Data* pivot = blueprint.settings.Find("pivot")) rect.SetPivot(ReadAnchor(*pivot));

    const Vec3 at = Setting(blueprint, "at", Vec3(0));
    if (inset) {
        const Vec4 margins = Read<Vec4>(*inset);
        // Margins go in the order left, bottom, right, top, and the last two are negated to point
        // inward: 10, 20, 30, 40 gives offsets (10, 20) and (-30, -40).
        rect.SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
        // The offsets have already settled a position, so `at` is added to what is read back.
        // Setting it outright, as below, would undo the margins.
        rect.SetAnchoredPosition3D(Vec3(rect.AnchoredPosition(), 0) + at);
        return;
    }
    // The default is 100 on an axis where the anchors meet and 0 where they stretch: "fill-x"
    // gives (0, 100), which spans the parent's width.
    rect.SetSizeDelta(Setting(blueprint, "size", Vec2(anchor.x == anchor.z ? 100 : 0, anchor.y == anchor.w ? 100 : 0)));
    rect.SetAnchoredPosition3D(at);
}

void Place(SceneItem& item, const Blueprint& blueprint) {
    Transform& transform = item.transform();
    if (RectTransform* rect = transform.AsRect()) {
        PlaceRect(*rect, blueprint);
    } else {
        transform.SetLocalPosition(Setting(blueprint, "at", Vec3(0)));
    }
    if (const Data* rotation = blueprint.settings.Find("rotation")) {
        // A single number turns the item about z, which is what a flat item needs.
        transform.SetLocalEulerAngles(rotation->IsScalar() ? Vec3(0, 0, Read<float>(*rotation))
                                                           : Read<Vec3>(*rotation));
    }
    transform.SetLocalScale(Setting(blueprint, "scale", Vec3(1)));
}

// Items and components come first and fields later, so that a field can refer to anything in the template.
std::unique_ptr<SceneItem> MakeItems(const Blueprint& blueprint, const SceneItem* parent) {
    using enum SceneItem::Shape;
    // The parent comes as an argument because an item is adopted only after its whole subtree is
    // made, while IsRect and the inherited layer need the parent before that.
    auto item = Lifecycle::MakeDetached(blueprint.Name(), IsRect(blueprint, parent) ? Rect : Plain);
    item->SetActive(Setting(blueprint, "active", true));
    item->SetTag(Setting<std::string>(blueprint, "tag", ""));
    const Data* layer = blueprint.settings.Find("layer");
    item->SetLayer(layer ? static_cast<int>(detail::ReadInteger(*layer, 0, 31)) : parent ? parent->Layer() : 0);
    Place(*item, blueprint);
    // ReadFields finds components and children again by position, so both have to be added in the
    // blueprint's order.
    for (const auto& part : blueprint.components) item->AddComponent(*part.type);
    for (const auto& child : blueprint.children) Lifecycle::Adopt(MakeItems(child, item.get()), item.get());
    return item;
}

// The list of file roots is taken by value, so what an item adds reaches its own descendants but
// not its siblings or its parent.
void ReadFields(SceneItem& item, const Blueprint& blueprint,
                std::vector<std::pair<std::string_view, Ref<SceneItem>>> fileRoots) {
    for (const std::string_view file : blueprint.rootOfFiles) fileRoots.emplace_back(file, item);
    int index = 1;  // After the transform.
    for (const auto& part : blueprint.components) {
        Component& component = item.ComponentAt(index++);
        for (const Data& entry : part.fields.children) {
            const Field* field = part.type->FindField(entry.key);
            if (!field) entry.Fail(part.type->Name() + " has no field '" + entry.key + "'");
            field->Read(component, entry, {item, fileRoots});
        }
    }
    index = 0;
    for (const auto& child : blueprint.children) ReadFields(*item.Child(index++), child, fileRoots);
}

std::map<std::string, std::unique_ptr<SceneItem>, std::less<>> templates;

const FrameService releaseTemplates(Phase::Stop, [] { templates.clear(); }, -101);

}  // namespace

Ref<SceneItem> Assets::LoadTemplate(std::string_view path) {
    // A path that was missing or broken keeps a null entry, so later calls return null without
    // parsing or logging again until the map is cleared at Phase::Stop.
    if (const auto found = templates.find(path); found != templates.end()) return found->second.get();
    // Loading a template from inside ReadFields adds entries to the map; std::map keeps this
    // reference valid through that.
    std::unique_ptr<SceneItem>& root = templates[std::string(path)];
    try {
        const Data* file = ParsedFile(path);
        if (!file) return nullptr;
        const Blueprint blueprint = Blueprint::FromFile(*file);
        // Listed before its fields are read, so that two templates may refer to each other.
        root = MakeItems(blueprint, nullptr);
        ReadFields(*root, blueprint, {});
    } catch (const std::exception& failure) {
        support::Log::Error("Broken template " + std::string(path) + ": " + failure.what());
        // ReadFields can throw after the items were listed, so the half-filled tree is dropped
        // here.
        root.reset();
    }
    return root.get();
}

}  // namespace engine
