#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// Eases its rectangle to an anchored position, and rests once it is there.
class UIPosition : public Base {
public:
    using OnReached = std::function<void(UIPosition&)>;

    float speed = 5;
    Vec3 position{0};  // The target.

    Vec3 Position() const { return position; }
    void SetPosition(Vec3 target);
    // Puts it there at once.
    void Init(Vec3 target);
    void SetPositionAndCall(Vec3 target, OnReached callback);

private:
    void OnFrame() override;

    OnReached callback_once;
};

// A panel that slides in and out. Of those below one parent, only one is open.
class UIDropDown : public Component {
public:
    using Callback = std::function<void(UIDropDown&)>;

    Vec3 showPosition{0};
    Vec3 hidePosition{0};
    Ref<UIPosition> positioner;        // Its own, unless one is named.
    Ref<SceneItem> backgroundBlocker;  // Shown while any of the group is.

    // The callback is for the panel's OK button.
    void Show(Callback callback = {});
    void Hide();
    void OnOK();

    void OnStart() override;

private:
    UIPosition& Positioner();
    void Stow();
    std::vector<Ref<UIDropDown>> Group() const;
    void UpdateBlocker() const;

    Callback userCallback;
    bool wasShown_ = false;
};

}  // namespace Lumo::Tarvelund
