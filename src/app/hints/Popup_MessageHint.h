#pragma once

#include <variant>

#include "app/dialogs/Popup_MessageBox.h"
#include "app/hints/CardHold.h"
#include "engine/core/Loop.h"

namespace engine {
class Animation;
}

namespace Lumo::Tarvelund {

// What a hint is about: nothing that shows, a card of the board, or the tag of an item on the page.
using HintPreview = std::variant<std::monostate, Ref<Card>, std::string>;

// A box in which the guide explains something, while the rest of the screen is dimmed.
class Popup_MessageHint : public Popup_MessageBox {
public:
    Ref<SceneItem> background;
    Ref<RectTransform> pointer;  // Frames what is meant.
    Ref<Animation> VozeroAnima;  // The guide's entrance.
    Vec3 previewShift{0};        // Moves a previewed card out of the panel's way.

    using Popup_MessageBox::Setup;
    virtual Ref<Popup_MessageHint> Setup(int stringId, const HintPreview& preview, MessageBoxCallback callback,
                                         float width, float height);
    Ref<Popup_MessageHint> MovePanel(float dx, float dy);
    // From the centre of the screen. The panel makes way for it.
    Ref<Popup_MessageHint> SetPointer(float x, float y, float width, float height);
    // The pointer follows the first item with that tag, and the panel makes way for it. Without one nothing changes.
    Ref<Popup_MessageHint> PointAt(std::string_view tag);

    void Back() override;

private:
    void OnFrame() override;
    void OnDestroy() override { previewCard.End(); }
    void ShowPointer(const Rect& area);
    void MakeWay();
    // In the popup's own space.
    Rect AreaOf(const RectTransform& rect) const;

    static inline std::optional<double> LastAppear;
    // A new run of the game has shown no hint yet.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { LastAppear.reset(); });

    CardHold previewCard;
    Ref<RectTransform> framed_;
};

}  // namespace Lumo::Tarvelund
