#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/Asset.h"

namespace Lumo::Tarvelund {

// The sticker picker. It shows the free stickers first, and pages through the packs that the player owns.
class Popup_Sticker : public GUI_Popup {
public:
    Ref<SceneItem> nextButton;
    Ref<SceneItem> prevButton;
    Ref<RectTransform> stickerContainer;

    static Ref<Popup_Sticker> Instance();

    void ShowStickers(Asset group);
    void OnNextPrevTouch(int step);
    void OnStickerSelect(int index);

private:
    void OnCreate() override;
    void OnStart() override;

    int currGroupIndex = 0;
};

}  // namespace Lumo::Tarvelund
