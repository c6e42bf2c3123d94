#pragma once

#include "engine/scene/SceneItem.h"
#include "support/Describe.h"

namespace engine {

// Rectangles are laid out late in a frame, and only where something changed.
namespace Layout {

// Does now what is waiting to be laid out, and fits the canvases to the screen.
void Update();
// What `content` would like to measure may have changed.
void ContentChanged(const Component& content);

}  // namespace Layout

// A component that knows how much room its content takes.
class ContentSized {
public:
    virtual float PreferredWidth() const = 0;
    // At the present width.
    virtual float PreferredHeight() const = 0;

protected:
    ~ContentSized() = default;
};

// A component that sets rectangles whenever it was marked.
class LayoutDriver : public Component {
public:
    void MarkDirty();

    void OnEnable() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }

protected:
    virtual void Arrange(RectTransform& rect) = 0;

private:
    friend void Layout::Update();

    bool isDirty_ = false;
    bool isArranging_ = false;
};

// Keeps the rectangle as large as the label, row, column or grid on the same item needs. It grows from its pivot.
class SizeFitter : public LayoutDriver {
public:
    enum class Sides { Height, Width, Both };

    Sides sides = Sides::Height;

    bool Fits(int axis) const { return Enabled() && sides != (axis == 0 ? Sides::Height : Sides::Width); }

protected:
    void Arrange(RectTransform& rect) override;
};
DESCRIBE_ENUM(SizeFitter::Sides, Height, Width, Both);

// What a child asks of the row, column or grid above it. Without one it keeps the size that it has.
class LayoutElement : public Component {
public:
    // Its size, unless flex, stretching or a fitter make it larger. A side of 0 asks for nothing.
    Vec2 MinSize() const { return minSize_; }
    void SetMinSize(Vec2 size);
    float MinWidth() const { return minSize_.x; }
    void SetMinWidth(float width) { SetMinSize({width, minSize_.y}); }
    float MinHeight() const { return minSize_.y; }
    void SetMinHeight(float height) { SetMinSize({minSize_.x, height}); }
    // Its share of the room that is left along a row or column.
    float Flex() const { return flex_; }
    void SetFlex(float flex);
    // It stays where it is, like a background.
    bool Ignored() const { return ignored_; }
    void SetIgnored(bool ignored);

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    Vec2 minSize_{0};
    float flex_ = 0;
    bool ignored_ = false;
};

}  // namespace engine
