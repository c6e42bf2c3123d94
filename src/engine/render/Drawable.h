#pragma once

#include <span>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

class DrawList;

// A component that puts something on the screen while it is enabled. There is no depth buffer: each view draws by
// sorting order, then by render queue, then from far to near, and then in the order of creation.
// A subclass that overrides OnEnable or OnDisable must call these.
class Drawable : public Component {
public:
    // The enabled ones, in no particular order.
    static std::span<Drawable* const> All();
    // Those that the view shows, in the order of drawing.
    static std::vector<Drawable*> SortedFor(const View& view);

    int sortingOrder = 0;
    // Raised in every frame, drawn or not, once for each camera that has it in view.
    Event<> willRender;

    // Must not change the scene. It is not called in a frame that is not drawn.
    virtual void Draw(DrawList& list) = 0;
    // By default, every camera that sees the item's layer does, and the overlay does not.
    virtual bool SeenBy(const View& view) const;
    // False only if the view is sure to show nothing of it.
    virtual bool InView(const View&) { return true; }
    virtual int RenderQueue() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place_ = 0;
};

// Makes all that is drawn at or below its item sort as one thing, so that the parts of overlapping cards never
// interleave. Inside, near and far are judged along the group's own z axis, however it is tilted. Groups nest.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
