#pragma once

#include <optional>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/scene/SceneItem.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class DrawList;
class Graphic;

// A canvas's own list of the active items below it and of what they carry. Only what a walk reaches is looked at
// again after the scene has changed, so inactive items and rows that are out of sight cost next to nothing.
class CanvasTree {
public:
    // Where the ray meets the plane z = 0 of `transform`, in its own space.
    static std::optional<Vec2> Meet(const Transform& transform, const Ray& ray);
    // The upright box around the rectangle's corners in another space.
    static Rect BoxAround(const RectTransform& rect, FunctionRef<Vec2(Vec3)> fromWorld);

    void Draw(SceneItem& top, DrawList& list, float alpha);
    // Reports the frontmost first.
    void Raycast(SceneItem& top, const Ray& ray, FunctionRef<void(SceneItem&)> report);

private:
    // The pointers hold while `version` is the scene's.
    struct Node {
        SceneItem* item = nullptr;
        RectTransform* rect = nullptr;
        std::uint64_t version = 0;
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Control* control = nullptr;
        bool masks = false;
        bool laysOut = false;
        std::vector<Graphic*> graphics;
        std::vector<Node> children;

        void Bind(SceneItem& to);
        void Refresh();
    };
    struct Inherited;

    bool Enter(Node& node) const;
    void Draw(Node& node, DrawList& list, Inherited inherited) const;
    void Raycast(Node& node, const Ray& ray, const RectTransform* mask, FunctionRef<void(SceneItem&)> report) const;
    static void ForChildrenInSight(Node& node, const RectTransform* mask, FunctionRef<void(Node&)> visit);

    Node top_;
};

}  // namespace engine
