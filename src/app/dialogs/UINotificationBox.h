#pragma once

#include "app/dialogs/Popup_MessageBox.h"

namespace Lumo::Tarvelund {

// A toast: a short text that stacks beside the others and leaves by itself. It is no popup, and blocks nothing: the
// pointer goes through it. The stack stands over the middle of its area's foot, the newest on top. When that would hide
// a control or a text of a page or popup that is in sight, the stack moves to the nearest place on the screen where it
// hides none, or else the least; it comes back when its place is free again.
class UINotificationBox : public Base {
public:
    // Of the newest toast, while that is showing.
    static inline std::string LastMessage;

    float lifeTime = 3;
    float footGap = 0;  // From the foot of its area to the lowest toast, where the stack stands if it may.

    static Ref<UINotificationBox> Show(const BoxText& text);
    static Ref<UINotificationBox> Show(Error error) { return Show(BoxText::IfWorded(error)); }

    void Open(const std::string& text);
    void GoAway();

private:
    void OnEnable() override { allBox.emplace_back(this); }
    void OnFrame() override;
    void OnDisable() override { LeaveStack(); }
    void LeaveStack();
    static void Restack();
    // Where the lowest toast stands, from the middle of the area's foot.
    Vec2 ChoosePlace() const;
    // Where the stack would be on the screen with its lowest toast there.
    Rect ScreenRectAt(Vec2 place) const;

    static inline std::vector<Ref<UINotificationBox>> allBox;
    static inline Vec2 stackPlace{0};
    static inline float nextLook = 0;  // Seconds until the stack looks again at what lies below it.

    std::string currMessage;
    Vec2 destPosition;
};

}  // namespace Lumo::Tarvelund
