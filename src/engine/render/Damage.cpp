#include "engine/render/Damage.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

// Of the patches of two pictures, which can be left as they are: the longest row of patches that both have in the same
// order. A look that several share pairs its first in one picture with its first in the other, and so on. Returns, for
// each new patch, whether it is kept, and the same for each old one.
std::pair<std::vector<bool>, std::vector<bool>> Kept(std::span<const Batcher::Patch> older,
                                                     std::span<const Batcher::Patch> newer) {
    std::unordered_map<std::uint64_t, std::vector<int>> byLook;
    for (int index = static_cast<int>(older.size()) - 1; index >= 0; --index)
        byLook[older[index].look].push_back(index);
    std::vector<int> partner(newer.size(), -1);
    for (std::size_t index = 0; index < newer.size(); ++index) {
        auto found = byLook.find(newer[index].look);
        if (found == byLook.end() || found->second.empty()) continue;
        const int candidate = found->second.back();
        found->second.pop_back();
        const bool alike = older[candidate].area == newer[index].area && older[candidate].clip == newer[index].clip;
        if (alike) partner[index] = candidate;
    }

    // The longest rising run of partners: `ends[n]` is the new patch that ends the best run of n + 1 found so far.
    std::vector<int> ends;
    std::vector<int> before(newer.size(), -1);
    for (int index = 0; index < std::ssize(partner); ++index) {
        if (partner[index] < 0) continue;
        const auto at = std::ranges::lower_bound(ends, partner[index], {}, [&](int patch) { return partner[patch]; });
        if (at != ends.begin()) before[index] = *std::prev(at);
        if (at == ends.end()) {
            ends.push_back(index);
        } else {
            *at = index;
        }
    }
    std::vector<bool> keptNew(newer.size()), keptOld(older.size());
    for (int index = ends.empty() ? -1 : ends.back(); index >= 0; index = before[index]) {
        keptNew[index] = true;
        keptOld[partner[index]] = true;
    }
    return {std::move(keptNew), std::move(keptOld)};
}

int Area(const PixelBox& box) {
    const glm::ivec2 size = glm::max(glm::ivec2(box.max - box.min), 0);
    return size.x * size.y;
}

// The two boxes that join with least waste become one, which swallows whatever it then overlaps.
void JoinClosest(std::vector<PixelBox>& boxes) {
    std::size_t best = 0, other = 1;
    int waste = std::numeric_limits<int>::max();
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t two = one + 1; two < boxes.size(); ++two) {
            const int extra = Area(boxes[one].Joined(boxes[two])) - Area(boxes[one]) - Area(boxes[two]);
            if (extra < waste) std::tie(waste, best, other) = std::tuple(extra, one, two);
        }
    }
    PixelBox joined = boxes[best].Joined(boxes[other]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best));
    for (bool swallowed = true; swallowed;) {
        const auto overlapped = std::ranges::find_if(boxes, [&](const PixelBox& box) { return box.Overlaps(joined); });
        swallowed = overlapped != boxes.end();
        if (swallowed) {
            joined = joined.Joined(*overlapped);
            boxes.erase(overlapped);
        }
    }
    boxes.push_back(joined);
}

}  // namespace

std::vector<PixelBox> Damage::Compare(std::span<const Batcher::Patch> patches, const Setting& setting,
                                      const PixelBox& spoilt) {
    const bool whole = !known_ || setting != setting_;
    known_ = true;
    setting_ = setting;
    tiles_ = (setting.size + Tile - 1) / Tile;
    marked_.assign(static_cast<std::size_t>(tiles_.x) * static_cast<std::size_t>(tiles_.y), false);
    if (!whole) {
        Mark(spoilt);
        const auto [keptNew, keptOld] = Kept(last_, patches);
        for (std::size_t index = 0; index < patches.size(); ++index) {
            if (!keptNew[index]) Mark(patches[index]);
        }
        for (std::size_t index = 0; index < last_.size(); ++index) {
            if (!keptOld[index]) Mark(last_[index]);
        }
    }
    last_.assign(patches.begin(), patches.end());
    if (whole) return {Whole()};
    return Regions();
}

std::vector<PixelBox> Damage::Compare(const Batcher& batcher, const Setting& setting, const PixelBox& spoilt) {
    std::vector<PixelBox> boxes = Compare(batcher.Patches(), setting, spoilt);
    const PixelBox whole = Whole();
    const int most = MostDrawCalls(DrawCalls(std::span(&whole, 1), batcher.Batches(), whole));
    // One box takes at most one call more than the whole picture, which is within the allowance.
    while (boxes.size() > 1 && DrawCalls(boxes, batcher.Batches(), whole) > most) JoinClosest(boxes);
    return boxes;
}

int Damage::DrawCalls(std::span<const PixelBox> boxes, std::span<const Batcher::Batch> batches, const PixelBox& whole) {
    int calls = 0;
    for (const PixelBox& box : boxes) {
        calls += box.Contains(whole) ? 0 : 1;
        calls +=
            static_cast<int>(std::ranges::count_if(batches, [&](const auto& batch) { return batch.Reaches(box); }));
    }
    return calls;
}

void Damage::Mark(const Batcher::Patch& patch) {
    const Vec2 size(setting_.size);
    Mark(PixelBox{(patch.area.min + 1.f) * 0.5f * size, (patch.area.max + 1.f) * 0.5f * size}.Within(patch.clip));
}

void Damage::Mark(const PixelBox& box) {
    const PixelBox seen = box.Within(Whole());
    if (!(seen.min.x < seen.max.x && seen.min.y < seen.max.y)) return;
    const glm::ivec2 first(glm::floor(seen.min / float(Tile)));
    const glm::ivec2 last(glm::ceil(seen.max / float(Tile)));
    for (int y = first.y; y < last.y; ++y) {
        std::fill_n(marked_.begin() + std::ptrdiff_t{y} * tiles_.x + first.x, std::max(last.x - first.x, 0), true);
    }
}

PixelBox Damage::Whole() const {
    return {Vec2(0), Vec2(setting_.size)};
}

// Runs of marked tiles in a row become boxes, which grow upwards while the row above has the same run.
std::vector<PixelBox> Damage::Regions() const {
    std::vector<PixelBox> boxes;
    std::vector<std::size_t> open;  // Boxes that reach the row below.
    for (int y = 0; y < tiles_.y; ++y) {
        std::vector<std::size_t> grown;
        for (int x = 0; x < tiles_.x;) {
            if (!marked_[y * tiles_.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles_.x && marked_[y * tiles_.x + x]) ++x;
            const PixelBox run{Vec2(start, y) * float(Tile), Vec2(x, y + 1) * float(Tile)};
            const auto below = std::ranges::find_if(
                open, [&](std::size_t box) { return boxes[box].min.x == run.min.x && boxes[box].max.x == run.max.x; });
            if (below != open.end()) {
                boxes[*below].max.y = run.max.y;
                grown.push_back(*below);
            } else {
                grown.push_back(boxes.size());
                boxes.push_back(run);
            }
        }
        open = std::move(grown);
    }

    // Too many boxes cost more in draw calls than they spare.
    while (boxes.size() > MostRegions) JoinClosest(boxes);

    const PixelBox whole = Whole();
    int area = 0;
    for (PixelBox& box : boxes) {
        box = box.Within(whole);
        area += Area(box);
    }
    // Nearly all of it is drawn at one go.
    if (area * 4 >= Area(whole) * 3) return {whole};
    return boxes;
}

}  // namespace engine
