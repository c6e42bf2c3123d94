#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// A speech bubble: a button in the picker, or for a while above a hero.
class Sticker : public Component {
public:
    float lifeTime = 10;
    int index = -1;  // In the catalogue. Below 0 it cannot be chosen.

    Ref<Sticker> SetText(std::string text);
    void OnTouch();
    // Opens it where it has been put, and closes it when its time is up.
    void Use();
    void CloseMe();
};

}  // namespace Lumo::Tarvelund
