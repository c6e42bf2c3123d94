// Opening a page must not stall the game, not even when its templates and pictures are still to be loaded.

#include "app/navigation/GUIManager.h"
#include "runner/Bench.h"
#include "runner/ClientStage.h"

namespace bench {
namespace {

using Lumo::Tarvelund::Base;

void OpenTwice(std::string_view pageType, void (*open)()) {
    ClientStage client;
    for (const char* label : {"longest frame, the first time", "longest frame, again"}) {
        open();
        Report(label, client.LongestFrameUntil(pageType), "ms", GetReference().frame, 5);
        Base::guiManager().ClosePage();
        client.LongestFrameUntil("GUI_MainMenu");
    }
}

const Scenario deckEditor("opening the deck editor",
                          [] { OpenTwice("GUI_Camp", [] { Base::guiManager().GoToCamp(); }); });
const Scenario shop("opening the shop", [] { OpenTwice("GUI_Shop", [] { Base::guiManager().GotoShop(0); }); });

}  // namespace
}  // namespace bench
