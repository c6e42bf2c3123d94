#pragma once

#include "app/dialogs/Popup_MessageBox.h"

namespace Lumo::Tarvelund {

// A toast: a short text that stacks below the others and leaves by itself. It is no popup, and blocks nothing.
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

    static inline std::vector<Ref<UINotificationBox>> allBox;

    std::string currMessage;
    Vec2 destPosition;
};

}  // namespace Lumo::Tarvelund
