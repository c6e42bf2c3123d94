#include "engine/templates/DescribeComponent.h"
#include "framework/core/Base.h"
#include "framework/utility/TransformEx.h"

namespace Quorix {

using namespace engine;

// On the content of a scrolled list: switches off the rows that lie outside the viewport. Rows and content hang from
// the top left corner.
class UIScrollOptimizer : public Base {
public:
    enum class ScrollDirection { Horisontal, Vertical };

    Vec2 extraOffset{0};      // Lengthens the viewport.
    bool manageChild = true;  // Switches what a row holds and not the row, which so keeps its place in a layout.
    ScrollDirection scrollDirection = ScrollDirection::Vertical;

    void UpdateChilderen() const {
        if (!rectTransform() || !parentRectTransform()) return;
        for (const auto row : sceneItem().Children()) {
            const bool visible = IsInView(*row->rectTransform());
            if (manageChild) {
                TransformEx::SetChilderenActive(row->transform(), visible);
            } else {
                row->SetActive(visible);
            }
        }
    }

private:
    static constexpr float Interval = 0.25f;

    void OnEnable() override {
        ScheduleRepeating("UpdateChilderen", Interval, Interval, [this] { UpdateChilderen(); });
        UpdateChilderen();
    }

    void OnDisable() override { CancelScheduled(); }

    bool IsInView(const RectTransform& row) const {
        const Vec2 corner = row.AnchoredPosition() + rectTransform()->AnchoredPosition();
        const Vec2 view = parentRectTransform()->Size() + extraOffset;
        if (scrollDirection == ScrollDirection::Vertical) return corner.y < row.Size().y && corner.y > -view.y;
        return corner.x > -row.Size().x && corner.x < view.x;
    }
};
DESCRIBE_ENUM(UIScrollOptimizer::ScrollDirection, Horisontal, Vertical);

DESCRIBE_COMPONENT(Quorix::UIScrollOptimizer, Base) {
    FIELDS(extraOffset, manageChild, scrollDirection);
    OPERATIONS(UpdateChilderen);
}

}  // namespace Quorix
