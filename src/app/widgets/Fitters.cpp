// Widgets that size their rectangle.

#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

// Stacks its active children, downwards if it hangs from the top and else upwards, and takes their height.
class UIContentSizeFitter : public Component {
public:
    bool automatic = false;  // Whether it keeps fitting while it is shown.
    float space = 0;

    void Fit() {
        RectTransform& rectTrans = *rectTransform();
        const float direction = rectTrans.AnchorMax().y > 0.5f ? -1 : 1;
        float total = 0;
        for (const auto child : sceneItem().Children()) {
            if (!child->ActiveSelf()) continue;
            child->rectTransform()->SetAnchoredPosition3D({0, direction * total, 0});
            total += child->rectTransform()->Size().y + space;
        }
        TransformEM::SetAnchordHeight(rectTrans, std::max(total - space, 0.0f));
    }

private:
    void OnEnable() override {
        if (!automatic) return;
        Fit();
        ScheduleRepeating("Fit", 0.1f, 0.1f, [this] { Fit(); });
    }

    void OnDisable() override { CancelScheduled(); }
};

DESCRIBE_COMPONENT(UIContentSizeFitter, Component) {
    FIELDS(automatic, space);
    OPERATIONS(Fit);
}

// Rounds its rectangle to a whole number of its image's tiles.
class UITileSizeFitter : public Component {
private:
    static float Fitted(float length, float whole, float tile) {
        return tile > 0 ? whole + tile * support::Round((length - whole) / tile) : length;
    }

    void OnStart() override {
        const auto picture = GetComponent<Image>()->sprite;
        if (!picture) return;
        const Sprite& sprite = *picture;
        RectTransform& rect = *rectTransform();
        rect.SetSize({Fitted(rect.Size().x, sprite.Size().x, GeneralEM::GetTileWidth(sprite)),
                      Fitted(rect.Size().y, sprite.Size().y, GeneralEM::GetTileHeight(sprite))});
    }
};

DESCRIBE_COMPONENT(UITileSizeFitter, Component) {}

}  // namespace Lumo::Tarvelund
