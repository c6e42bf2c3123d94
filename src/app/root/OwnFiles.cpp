#include "app/root/OwnFiles.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Storage.h"

namespace Lumo::Tarvelund::OwnFiles {
namespace {

namespace Storage = engine::Storage;

// The box at a start, and the toast later, each for a full disk and for one that refuses.
constexpr int cannotKeepFull = 100950;
constexpr int cannotKeepRefused = 100951;
constexpr int notKeptFull = 100952;
constexpr int notKeptRefused = 100953;

// Refusals up to this count have been answered: by the box, or by the toast.
int answered = 0;
bool isToastShown = false;

const FrameService forgetAtStop(Phase::Stop, [] {
    answered = 0;
    isToastShown = false;
});

bool IsFull() {
    const auto refusal = Storage::LatestRefusal();
    return refusal && refusal->IsFull();
}

// Each is tried, so that whatever the phone refuses is among the refusals that the box speaks of.
bool CanBeKept() {
    const bool settings = Settings::Save();
    const bool key = KeyStore::IsReady();
    const bool device = Device::KeepIdentifier();
    return settings && key && device;
}

}  // namespace

void WhenKept(Base::Callback then) {
    const bool isKept = CanBeKept();
    answered = Storage::Refusals();
    if (isKept) return then();
    Popup_MessageBox::ShowNotice(IsFull() ? cannotKeepFull : cannotKeepRefused, [then] { WhenKept(then); });
}

void Step() {
    if (isToastShown || Storage::Refusals() <= answered) return;
    const auto game = Game::Instance();
    if (!game || !Game::Door().IsOpen() || Game::ShowLoader()) return;
    isToastShown = true;
    UINotificationBox::Show(IsFull() ? notKeptFull : notKeptRefused);
}

}  // namespace Lumo::Tarvelund::OwnFiles
