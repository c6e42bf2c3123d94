#include "app/Base.h"
#include "app/helpers/TransformEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/ReadingDirection.h"

namespace Lumo::Tarvelund {

// Lines up its active children from the side where reading starts, and is as wide as they need.
class UIShopContainer : public Base {
public:
    bool setChildSize = true;
    float leftWidth = 63;  // From the start to the first tile's pivot.
    float tileWidth = 320;
    float headWidth = 373;      // From the last tile's pivot to the end.
    Ref<SceneItem> emptyTitle;  // Shows while there is no tile.
    int currChildCount = 0;

private:
    void OnEnable() override {
        TransformEM::SetAnchordWidth(*rectTransform(), 0);
        LayOut();
    }

    // Late, so that a tile which was added in this frame is drawn in its place.
    void OnLateFrame() override { LayOut(); }

    void LayOut() {
        currChildCount = 0;
        for (const auto tile : sceneItem().Children()) {
            if (tile->ActiveSelf()) Place(*tile->rectTransform(), OffsetOf(currChildCount++));
        }
        if (emptyTitle) emptyTitle->SetActive(currChildCount == 0);
        if (currChildCount > 0)
            TransformEM::SetAnchordWidth(*rectTransform(), OffsetOf(currChildCount - 1) + headWidth);
    }

    float OffsetOf(int slot) const { return leftWidth + tileWidth * static_cast<float>(slot); }

    void Place(RectTransform& tile, float offset) const {
        const bool fromRight = ReadingDirection::IsRightToLeft();
        const Vec2 start{fromRight ? 1 : 0, 0.5f};
        tile.SetAnchorMin(start);
        tile.SetAnchorMax(start);
        tile.SetAnchoredPosition({fromRight ? -offset : offset, 0});
        if (setChildSize) TransformEM::SetAnchordWidth(tile, tileWidth);
    }
};

DESCRIBE_COMPONENT(UIShopContainer, Base) {
    FIELDS(setChildSize, leftWidth, tileWidth, headWidth, emptyTitle);
}

}  // namespace Lumo::Tarvelund
