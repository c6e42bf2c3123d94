/*
 * Keeps the enabled drawables and sorting groups in two global collections, which OnEnable and
 * OnDisable maintain, and sorts the drawables that a view can see from back to front. Each
 * drawable gets a row of ranks, from its outermost group down to itself, and the rows are compared
 * like words in a dictionary. Members of one group share the ranks before their own, so nothing
 * from outside comes between them.
 */
#include "engine/render/Drawable.h"

#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

std::vector<Drawable*> enabledDrawables;
std::unordered_map<const SceneItem*, const SortingGroup*> groups;

// Where a drawable or a group comes among its peers.
struct Rank {
    // The fields are compared in the order they are declared, so nearness counts only within equal
    // order and queue, and the id settles ties.
    int order;
    int queue;
    float nearness;
    ObjectId id;

    auto operator<=>(const Rank&) const = default;
};

float Nearness(const View& view, Vec3 point) {
    const Vec3 offset = point - view.position;
    // Negated, so that what is 10 away (-10) sorts before, and is drawn behind, what is 2 away
    // (-2).
    return -(view.sortAlongAxis ? glm::dot(offset, view.forward) : glm::length(offset));
}

// Adds the rank of the drawable and those of the groups around it, the outermost first.
void AddRanks(std::vector<Rank>& ranks, const Drawable& drawable, const View& view) {
    const std::size_t first = ranks.size();
    const Component* member = &drawable;
    Rank rank{drawable.sortingOrder, drawable.RenderQueue(), 0, drawable.Id()};
    auto add = [&](float nearness) {
        // A NaN compares as neither less nor greater, which would break the ordering that the sort
        // needs.
        rank.nearness = std::isnan(nearness) ? 0 : nearness;
        ranks.push_back(rank);
    };

    // Summed from local placements, so that parts in one plane are exactly as near as each other.
    Vec3 local(0);
    for (const SceneItem* item = &drawable.sceneItem(); item && !groups.empty(); item = item->Parent().Get()) {
        const Transform& transform = item->transform();
        if (const auto found = groups.find(item); found != groups.end()) {
            const Mat4& toWorld = transform.LocalToWorld();
            // Seen along the group's z axis, a larger z is farther away, so it is negated: z 2
            // becomes -2 and comes before z 0. From the other side the sign turns round.
            const bool fromBehind = glm::dot(Vec3(toWorld[2]), view.DirectionTo(toWorld[3])) < 0;
            add(fromBehind ? local.z : -local.z);
            member = found->second;
            rank = {found->second->sortingOrder, Material::DefaultQueue, 0, member->Id()};
            // From here on it is the group's own origin that is carried up to the next group.
            local = Vec3(0);
        }
        local = transform.LocalPosition() + transform.LocalRotation() * (transform.LocalScale() * local);
    }
    add(Nearness(view, member->transform().Position()));
    // Ranks were added from the inside out; only this drawable's stretch is turned, as the vector
    // holds those of others too.
    std::reverse(ranks.begin() + static_cast<std::ptrdiff_t>(first), ranks.end());
}

}  // namespace

DESCRIBE_COMPONENT(Drawable, Component) {
    FIELDS(sortingOrder);
}

DESCRIBE_COMPONENT(SortingGroup, Component) {
    FIELDS(sortingOrder);
}

std::span<Drawable* const> Drawable::All() {
    return enabledDrawables;
}

std::vector<Drawable*> Drawable::SortedFor(const View& view) {
    struct Entry {
        Drawable* drawable;
        std::size_t firstRank, endRank;
    };
    std::vector<Entry> entries;
    std::vector<Rank> ranks;
    for (Drawable* drawable : enabledDrawables) {
        if (!drawable->SeenBy(view)) continue;
        const std::size_t first = ranks.size();
        AddRanks(ranks, *drawable, view);
        entries.push_back({drawable, first, ranks.size()});
    }
    // The pointer is taken once all ranks are in, since a growing vector may move; until then the
    // entries hold indices.
    std::ranges::sort(entries, [all = ranks.data()](const Entry& a, const Entry& b) {
        return std::lexicographical_compare(all + a.firstRank, all + a.endRank, all + b.firstRank, all + b.endRank);
    });

    std::vector<Drawable*> sorted(entries.size());
    std::ranges::transform(entries, sorted.begin(), &Entry::drawable);
    return sorted;
}

bool Drawable::SeenBy(const View& view) const {
    return view.camera && view.camera->SeesLayer(sceneItem().Layer());
}

int Drawable::RenderQueue() const {
    return Material::DefaultQueue;
}

void Drawable::OnEnable() {
    place_ = enabledDrawables.size();
    enabledDrawables.push_back(this);
}

void Drawable::OnDisable() {
    // Does nothing for a drawable that isn't in the list. Otherwise the last one moves into the
    // gap and learns its new place, so the list keeps no particular order.
    if (place_ >= enabledDrawables.size() || enabledDrawables[place_] != this) return;
    enabledDrawables[place_] = enabledDrawables.back();
    enabledDrawables[place_]->place_ = place_;
    enabledDrawables.pop_back();
}

void SortingGroup::OnEnable() {
    groups[&sceneItem()] = this;
}

void SortingGroup::OnDisable() {
    groups.erase(&sceneItem());
}

}  // namespace engine
