#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ReadingDirection.h"

namespace engine {

// Places the active children one after the other, from the top and from where reading starts. Inside a mask, those
// that lie well out of sight cost nothing to draw. Call MarkDirty after changing a field of a live group.
class LayoutGroup : public LayoutDriver, public ContentSized, public ReadingDirection::Follower {
public:
    Vec4 padding{0};  // Start, bottom, end, top.
    Alignment align;
    bool reverse = false;  // The last child comes first.
    bool mirror = true;    // Without it, the start is on the left in every language.

    float PreferredWidth() const override { return preferred_.x; }
    float PreferredHeight() const override { return preferred_.y; }

    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }
    void OnDirectionChanged() override { MarkDirty(); }

protected:
    // Positions run from the top corner at the start, inside the padding, towards the end and down.
    struct Cell {
        RectTransform* rect = nullptr;
        const LayoutElement* element = nullptr;
        const SizeFitter* fitter = nullptr;
        Vec2 position{0};
        Vec2 size{0};
    };

    // Sets positions and sizes within `room`, and gives the size that the cells need.
    virtual Vec2 Distribute(std::vector<Cell>& cells, Vec2 room) const = 0;
    // Of the spare room, the share that lies before the cells.
    Vec2 Lead() const;
    void Arrange(RectTransform& rect) final;

private:
    bool RunsFromTheRight() const { return mirror && ReadingDirection::IsRightToLeft(); }
    std::vector<Cell> CollectCells() const;

    Vec2 preferred_{0};
};

// What rows and columns share. A child whose anchors stretch across the line fills it, as all do with `stretch`.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}
    Vec2 Distribute(std::vector<Cell>& cells, Vec2 room) const override;

private:
    int axis_;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1) { align.share.y = 1; }
};

// Cells of one size, line by line.
class Grid : public LayoutGroup {
public:
    Grid() { align.share.y = 1; }

    Vec2 cell{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit.
    int rows = 0;     // In place of `columns`: that many rows, filled column by column.

protected:
    Vec2 Distribute(std::vector<Cell>& cells, Vec2 room) const override;
};

}  // namespace engine
