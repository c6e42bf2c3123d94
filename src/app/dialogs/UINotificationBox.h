#pragma once

#include "app/dialogs/Popup_MessageBox.h"

namespace Lumo::Tarvelund {

// A toast: a short text that stacks beside the others and leaves by itself. It is no popup, and blocks nothing. One
// anchored to the top of the screen stacks downwards and leaves upwards; one anchored lower, as the game's are, so that
// they cover no title or counter, stacks upwards and leaves downwards.
class UINotificationBox : public Base {
public:
    // Of the newest toast, while that is showing.
    static inline std::string LastMessage;

    float lifeTime = 3;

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
    // 1 when the stack grows upwards, else -1.
    float Upwards() const;

    static inline std::vector<Ref<UINotificationBox>> allBox;

    std::string currMessage;
    Vec2 destPosition;
};

}  // namespace Lumo::Tarvelund
