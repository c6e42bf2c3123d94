// Opening the shop must not stall the game, not even when its templates and pictures are still to be loaded.

#include "app/navigation/GUIManager.h"
#include "runner/Bench.h"
#include "runner/ClientStage.h"

namespace bench {
namespace {

using Lumo::Tarvelund::Base;

void Run() {
    ClientStage client;
    for (const char* label : {"longest frame, the first time", "longest frame, again"}) {
        Base::guiManager().GotoShop(0);
        Report(label, client.LongestFrameUntil("GUI_Shop"), "ms", GetReference().frame, 5);
        Base::guiManager().ClosePage();
        client.LongestFrameUntil("GUI_MainMenu");
    }
}

const Scenario scenario("opening the shop", Run);

}  // namespace
}  // namespace bench
