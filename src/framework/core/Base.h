#pragma once

#include <functional>

#include "engine/scene/SceneItem.h"

namespace Quorix {

// The base of the framework's own components. The game has a base of its own.
class Base : public engine::Component {
public:
    // Empty at the top of the scene, and under an item that is no UI rectangle.
    engine::Ref<engine::RectTransform> parentRectTransform() const;

    // The item's own flag, whatever its parents do.
    virtual bool Visible() const { return sceneItem().ActiveSelf(); }
    virtual void SetVisible(bool visible) { sceneItem().SetActive(visible); }

    void DestroySceneItem(float delay = 0) { engine::Destroy(sceneItem(), delay); }
    void DestroyScript(float delay = 0) { engine::Destroy(this, delay); }

    // Calls at once for a millisecond or less. A longer wait is in game time, and is given up when this component is
    // destroyed or its item deactivated.
    void DelayCall(float seconds, std::function<void()> callback);
};

}  // namespace Quorix
