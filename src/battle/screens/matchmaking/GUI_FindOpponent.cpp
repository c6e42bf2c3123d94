#include "battle/screens/matchmaking/GUI_FindOpponent.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/root/WaitWatch.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/payloads/PayloadText.h"
#include "protocol/session/NetResultParser.h"
#include "social/friends/challenge/UIFriendRequestFight.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_FindOpponent, GUI_Page) {
    FIELDS(title, hintLabel, hintBaseStringId, hintCount);
}

void GUI_FindOpponent::Open(int titleStringId) {
    guiManager().OpenPage<GUI_FindOpponent>(
        [titleStringId](Ref<GUI_FindOpponent> page) { page->Setup(titleStringId); });
}

void GUI_FindOpponent::Setup(int titleStringId) {
    UIFriendRequestFight::RemoveAllRequests();
    title->SetText(GameStringTable::Get(titleStringId, true));
}

// A friend has the time to prepare that an accepted challenge gives, and then the server starts the match, whose board
// follows. A match against anyone comes within seconds, and the wait is held to what the shut curtain may last.
std::optional<float> GUI_FindOpponent::LongestWait() const {
    if (!Game::IsInFriendly()) return WaitWatch::screenBound;
    return static_cast<float>(ConstantVariables::FriendFightPrepareTime()) + WaitWatch::boardBound;
}

void GUI_FindOpponent::OnStart() {
    // An opponent who was waiting already has the battle loading by now, behind the curtain.
    if (Game::IsInMenu()) Game::Door().Open(0);
    const int hint = hintBaseStringId + Random::Range(1, hintCount);
    GeneralEM::SetText(*hintLabel,
                       StringUtilities::Digit::ReplaceArabicIndicWithEnglish(GameStringTable::Get(hint, true)));
    SoundManager::StopPlayers(SoundPlayer::AudioType::Music);
    soundPlayer = SoundManager::PlaySound("Sounds/FindingOpp", 1, 1, true);
}

// Nothing may stand in the way of the match, except the news that the server is going down.
void GUI_FindOpponent::OnFrame() {
    const bool serverIsUpdating = NetResultParser::LastMessage.ProcessCode == ProcessCode::ServerUpdating;
    if (!serverIsUpdating && guiManager().CurrentPopup()) guiManager().ClosePopup(true);
}

void GUI_FindOpponent::OnDestroy() {
    SoundManager::StopPlayer(soundPlayer);
}

}  // namespace Lumo::Tarvelund
