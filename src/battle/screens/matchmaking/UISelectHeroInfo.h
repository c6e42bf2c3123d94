#pragma once

#include "app/widgets/UIDisplayNumber.h"

namespace Lumo::Tarvelund {

class UISelectHeroFace;

// The chosen hero at large: picture, name and ability, and a bar that grows as the hero is played.
class UISelectHeroInfo : public UIDisplayNumber {
public:
    Ref<Image> heroFace;
    Ref<Label> heroName;
    Ref<Image> heroLogo;
    Ref<Label> heroDesc;
    Ref<RectTransform> heroBar;
    Ref<UISelectHeroFace> selectHeroFace;

    void OnSelectFace();
    void DisplayHeroInfo();

private:
    void OnStart() override { barWidth = heroBar->SizeDelta().x; }
    void OnFrame() override;

    float barWidth = 0;
    int barRange = 1;
};

}  // namespace Lumo::Tarvelund
