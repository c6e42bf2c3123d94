#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/SceneItem.h"
#include "support/Describe.h"

namespace engine {

class CanvasTree;
struct UiHit;

// Draws the graphics at and below its item, in the order of the tree, and lets the pointer find them.
//
// The topmost canvas of a tree is its root. Unless it lies in the world, its rectangle is kept over the whole screen:
// at least `reference` in size, and larger along one side where the screen has another shape. A canvas below another
// takes mode and camera from the root. With a sorting order of 0 it is drawn in its place in the tree; with any other
// it is sorted like a root, and the masks above it do not apply.
class Canvas : public Drawable {
public:
    enum class Mode {
        Camera,   // `distance` in front of `camera`, where depth shows; without a camera, like Overlay.
        Overlay,  // Over all cameras. A world unit is a screen pixel.
        World,    // Wherever its transform is. The pointer looks through `camera`, or the main one.
    };
    static constexpr Vec2 StandardReference{1024, 576};

    // The nearest at or above the item; it may be empty.
    static Ref<Canvas> Of(const SceneItem& item);
    // Pixels per unit of a canvas that has the standard reference.
    static float ScreenScale();
    static void FitAllToScreen();
    // Those that are sorted by themselves.
    static std::vector<Ref<Canvas>> FrontToBack();

    Canvas();
    ~Canvas() override;

    Mode mode = Mode::Camera;
    Ref<Camera> camera;
    float distance = 10;
    Vec2 reference = StandardReference;

    const Canvas& Root() const;
    bool IsOverlay() const;
    // Pixels per unit; 1 in the world.
    float ScaleFactor() const;
    // The camera that it is seen through. Empty for an overlay.
    Ref<Camera> ViewCamera() const;
    bool SortsByItself() const { return !above_ || sortingOrder != 0; }

    // Adds what catches the pointer at a screen position, the frontmost first.
    void Raycast(Vec2 position, std::vector<UiHit>& hits);

    void Draw(DrawList& list) override;
    bool SeenBy(const View& view) const override;
    void OnCreate() override { OnParentChanged(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    struct Placement {
        Vec3 position, angles, scale;
        Vec2 size;
    };

    bool IsShown() const;
    void FitToScreen();
    void RestorePlacement();

    Ref<Canvas> above_;
    std::optional<Placement> ownPlacement_;  // From before it was fitted to the screen.
    std::unique_ptr<CanvasTree> tree_;
};
DESCRIBE_ENUM(Canvas::Mode, Camera, Overlay, World);

// Fades, locks or lets the pointer through everything at and below its item.
class CanvasGroup : public Component {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool touchable = true;
    };
    // Of all enabled groups at and above the item.
    static Effect Combined(const SceneItem& item);

    float alpha = 1;
    bool interactable = true;  // Without it, controls ignore the pointer but still catch it.
    bool touchable = true;     // Without it, the pointer reaches what lies behind.
};

// What is below its item shows, and catches the pointer, only inside the item's rectangle.
class Mask : public Component {};

// Without a camera, these take world units for screen pixels, as an overlay does.
Vec2 WorldToScreen(Vec3 world, Ref<Camera> camera);
// Where the line of sight through a screen position meets the plane z = 0 of `transform`, in its own space.
std::optional<Vec2> ScreenToLocal(const Transform& transform, Vec2 position, Ref<Camera> camera);
// The upright box that a rectangle takes on the screen, as its canvas is seen.
Rect ScreenRectOf(const RectTransform& rect);

}  // namespace engine
