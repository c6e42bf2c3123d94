#pragma once

#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

class SoundPlayer;

// The wait for an opponent, with a hint to read. Only the loading of the battle ends it.
class GUI_FindOpponent : public GUI_Page {
public:
    Ref<Label> title;
    Ref<Label> hintLabel;
    int hintBaseStringId = 4000;
    int hintCount = 33;

    // Opens the page behind the curtain, with that title.
    static void Open(int titleStringId);

    void Setup(int titleStringId);
    void Back() override {}
    std::optional<float> LongestWait() const override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<SoundPlayer> soundPlayer;
};

}  // namespace Lumo::Tarvelund
