#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// The curtain: panels that slide shut while pages or scenes change.
class GUI_Loading : public Component {
public:
    Ref<RectTransform> topSide;
    Ref<RectTransform> bottomSide;
    Ref<RectTransform> leftSide;
    Ref<RectTransform> rightSide;
    Ref<RectTransform> rightExtention;
    Ref<RectTransform> logo;
    Ref<SceneItem> connectionObject;  // Shows until the curtain first opens.
    float openingSpeed = 1.5f;        // On the timeline, per second.
    float closingSpeed = 1.3f;
    // Where the panels are when it is open; shut, they are all at the origin.
    Vec2 endTop;
    Vec2 endBottom;
    Vec2 endLeft;
    Vec2 endRight;

    // Both give the seconds to wait for it.
    float Open(float delay);
    float Close();
    bool IsOpen() const { return timedest > 0 && timeline == timedest; }
    // Whether it has been opened since the start, by the first page.
    bool HasOpened() const { return hasOpened; }

    bool EnableTopBottom() const { return topSide->sceneItem().ActiveSelf(); }
    void SetEnableTopBottom(bool enable);
    void SetEnableLeftRightLogo(bool enable);

private:
    static constexpr float fullyOpen = 10;

    void OnStart() override;
    void OnFrame() override;

    float timeline = 0;
    float timedest = 0;
    float delayOpening = 0;
    bool hasOpened = false;
};

}  // namespace Lumo::Tarvelund
