/*
 * Shows a message with a countdown and closes itself when the sand glass, not the label, reports
 * that the time is up.
 */
#include "social/friends/challenge/Popup_FriendlyWait.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/widgets/UISandGlass.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_FriendlyWait, GUI_Popup) {
    FIELDS(timer, desc, sandGlass);
}

void Popup_FriendlyWait::Setup(int messageId, int waitSeconds, Callback onTimeout) {
    timeOut = waitSeconds;
    timeSource = support::DateTime::Now();
    GeneralEM::SetText(*desc, GameStringTable::Get(messageId, true));
    callback = std::move(onTimeout);
    sandGlass->StartTimer(static_cast<float>(waitSeconds), [popup = Ref(this)] { popup->OnTimeout(); });
}

void Popup_FriendlyWait::OnFrame() {
    const int remaining = GetRemainedSecounds(timeSource, timeOut);
    // Below zero the last text stays, so the label never shows a negative time.
    if (remaining >= 0) timer->SetText(PersianText(GetTimeFromSeconds(remaining, true)));
}

void Popup_FriendlyWait::OnTimeout() {
    // Closes first, because the callback may close popups in its turn, as the one from
    // StartWaiting does.
    CloseMe();
    if (callback) callback();
}

}  // namespace Lumo::Tarvelund
