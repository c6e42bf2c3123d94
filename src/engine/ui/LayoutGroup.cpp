/*
 * Arranges the children of a row, column or grid. Arrange collects them as cells, lets Distribute
 * set their sizes and positions, and converts these to the rectangle's own space. Cell positions
 * run from the reading start and from the top downwards, within the padding, so Distribute need
 * not know the reading direction except through Lead. The size it returns is kept as the preferred
 * one, and a change of it is reported so that a fitter on the same item can follow.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/templates/DescribeComponent.h"

namespace engine {
namespace {

template <class T>
const T* EnabledOn(const SceneItem& item) {
    const Component* component = item.GetComponent(TypeOf<T>()).Get();
    // A disabled component counts as absent.
    return component && component->Enabled() ? static_cast<const T*>(component) : nullptr;
}

// Leaves the anchors as they are, and ignores differences that only come from rounding.
void Place(RectTransform& rect, Vec2 corner, Vec2 size) {
    const Vec2 change = glm::abs(size - rect.Size());
    if (std::max(change.x, change.y) > 0.001f) rect.SetSize(size);
    // The local position is that of the pivot: a corner at (10, 20), a size of (100, 40) and a
    // centred pivot give (60, 40).
    rect.SetLocalPosition({corner + size * rect.Pivot(), rect.LocalPosition().z});
}

}  // namespace

DESCRIBE_COMPONENT(LayoutGroup, LayoutDriver) {
    FIELDS(padding, align, mirror, reverse);
}

DESCRIBE_COMPONENT(LineLayout, LayoutGroup) {
    FIELDS(stretch);
}

DESCRIBE_COMPONENT(Row, LineLayout) {
    FIELDS(spacing);
}

DESCRIBE_COMPONENT(Column, LineLayout) {
    FIELDS(spacing);
}

DESCRIBE_COMPONENT(Grid, LayoutGroup) {
    FIELDS(cell, spacing, columns, rows);
}

Vec2 LayoutGroup::Lead() const {
    // The share of spare room that goes before the cells. Arrange mirrors positions when running
    // from the right, so an alignment that does not follow reading is turned round here: a share
    // of 0 becomes 1 and the cells still end up at the left.
    const float x = RunsFromTheRight() && !align.followsReading ? 1 - align.share.x : align.share.x;
    return {x, 1 - align.share.y};
}

std::vector<LayoutGroup::Cell> LayoutGroup::CollectCells() const {
    std::vector<Cell> cells;
    for (const auto child : sceneItem().Children()) {
        RectTransform* rect = child->transform().AsRect();
        if (!rect || !child->ActiveSelf()) continue;
        const auto* element = EnabledOn<LayoutElement>(*child);
        if (element && element->Ignored()) continue;
        cells.push_back(
            {.rect = rect, .element = element, .fitter = EnabledOn<SizeFitter>(*child), .size = rect->Size()});
    }
    if (reverse) std::ranges::reverse(cells);
    return cells;
}

void LayoutGroup::Arrange(RectTransform& rect) {
    const Rect area = rect.LocalRect();
    const Vec2 margins(padding.x + padding.z, padding.y + padding.w);
    std::vector<Cell> cells = CollectCells();
    const Vec2 preferred = Distribute(cells, area.Size() - margins) + margins;
    for (const Cell& cell : cells) {
        const float fromStart = padding.x + cell.position.x;
        // In an area from 0 to 300 with a start padding of 10, a first cell 50 wide lies at 10, or
        // at 240 when running from the right.
        const float x = RunsFromTheRight() ? area.Max().x - fromStart - cell.size.x : area.x + fromStart;
        Place(*cell.rect, {x, area.Max().y - padding.w - cell.position.y - cell.size.y}, cell.size);
    }
    if (std::exchange(preferred_, preferred) != preferred) Layout::ContentChanged(*this);
}

Vec2 LineLayout::Distribute(std::vector<Cell>& cells, Vec2 room) const {
    const int along = axis_;
    const int across = 1 - axis_;
    const auto fitsItself = [](const Cell& cell, int axis) { return cell.fitter && cell.fitter->Fits(axis); };
    const auto flexOf = [&](const Cell& cell) {
        // A cell whose fitter sets its length takes no share, or group and fitter would keep
        // overruling each other.
        return cell.element && !fitsItself(cell, along) ? std::max(cell.element->Flex(), 0.f) : 0;
    };

    Vec2 needed(0);
    float flex = 0;
    for (Cell& cell : cells) {
        const Vec2 least = cell.element ? cell.element->MinSize() : Vec2(0);
        for (int axis = 0; axis < 2; ++axis) {
            if (least[axis] > 0 && !fitsItself(cell, axis)) cell.size[axis] = least[axis];
        }
        // A flexible cell starts from its minimum, not its present size, which still holds the
        // share given last time.
        if (flexOf(cell) > 0) cell.size[along] = least[along];
        const bool fills = stretch || cell.rect->AnchorMin()[across] != cell.rect->AnchorMax()[across];
        if (fills && !fitsItself(cell, across)) cell.size[across] = std::max(room[across], least[across]);
        flex += flexOf(cell);
        needed[along] += cell.size[along] + (&cell == cells.data() ? 0 : spacing);
        needed[across] = std::max(needed[across], cell.size[across]);
    }

    const float spare = room[along] - needed[along];
    const bool flexes = flex > 0 && spare > 0;
    // Without flex, the spare room goes around the cells as aligned. It may be negative, and the
    // overhang is then split in the same way.
    float next = flexes ? 0 : spare * Lead()[along];
    for (Cell& cell : cells) {
        // With room for 310, spacing 10 and two cells of at least 50 with flex 1 and 3, 110 is
        // needed and 200 is spare: the cells become 100 and 200 long and start at 0 and 110.
        if (flexes) cell.size[along] += spare * flexOf(cell) / flex;
        cell.position[along] = next;
        cell.position[across] = (room[across] - cell.size[across]) * Lead()[across];
        next += cell.size[along] + spacing;
    }
    return needed;
}

Vec2 Grid::Distribute(std::vector<Cell>& cells, Vec2 room) const {
    if (cells.empty()) return Vec2(0);
    const int count = static_cast<int>(cells.size());
    // At least 1, so that the division below never meets a zero.
    const Vec2 pitch = glm::max(cell + spacing, 1.f);
    // The last cell needs no spacing after it, so one is added to the room: 320 with cells of 100
    // and spacing 10 gives 330 / 110, or 3. The small extra absorbs rounding, and at least one
    // cell counts as fitting.
    const int fitting = static_cast<int>(std::clamp((room.x + spacing.x + 0.01f) / pitch.x, 1.f, 1000.f));
    const int perLine = rows > 0 ? rows : columns > 0 ? columns : fitting;
    // A fixed number of rows wins over columns and fills column by column: with 2 rows, index 5
    // goes to column 2, row 1, counted from 0.
    const auto slot = [&](int inLine, int line) { return rows > 0 ? Vec2(line, inLine) : Vec2(inLine, line); };

    // The number of lines is rounded up: 7 cells at 3 per line take 3 lines.
    const Vec2 needed = slot(perLine, (count + perLine - 1) / perLine) * pitch - spacing;
    const Vec2 origin = (room - needed) * Lead();
    for (int index = 0; index < count; ++index) {
        cells[index].position = origin + slot(index % perLine, index / perLine) * pitch;
        cells[index].size = cell;
    }
    return needed;
}

}  // namespace engine
