#include "battle/commands/MatchCommands.h"

#include "app/content/CardManager.h"
#include "app/content/HeroManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/commands/CommandManager.h"
#include "battle/gestures/GestureManager.h"
#include "battle/screens/hud/GUI_SelectTarget.h"
#include "battle/screens/opening/Popup_FirstArrangement.h"
#include "battle/screens/opening/Popup_VersusScreen.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/scene/Scene.h"
#include "meta/adventure/GUI_Adventure.h"

namespace Lumo::Tarvelund {
namespace {

using AudioType = SoundPlayer::AudioType;

std::shared_ptr<Sprite> VersusImage(const Player& player, int forcedPicture) {
    if (forcedPicture > 0) return HeroManager::GetAltVersusImage(forcedPicture);
    return HeroManager::GetHeroVersusImage(player.CurrentHero(), player.CurrentHeroFace());
}

std::span<const CardStatus> HandOf(const Status& side) {
    return side.OnTheHandCardStatus ? *side.OnTheHandCardStatus : std::span<const CardStatus>();
}

void Hush() {
    for (const AudioType type : {AudioType::Sound, AudioType::Music, AudioType::Ambient})
        SoundManager::StopPlayers(type);
}

// Opens the story that is due, if one is, and clears it.
Ref<Popup_StoryBox> TellStory(int& dueStory) {
    const int id = std::exchange(dueStory, 0);
    return id > 0 ? Base::guiManager().OpenPopup<Popup_StoryBox>()->Setup(id) : nullptr;
}

}  // namespace

Command_WaitForBoard::Command_WaitForBoard(GeneralBoardState boardState, std::function<void()> takeUp)
    : Command_BoardState(std::move(boardState)), endsBefore(EndsCome()), takeUp(std::move(takeUp)) {}

int Command_WaitForBoard::EndsCome() {
    int ends = Game::EndsTaken();
    if (const auto queue = CommandManager::Instance()) {
        queue->ForEach<Command_WaitForBoard>([&](const Command_WaitForBoard& board) { ends += board.holdsEnd; });
    }
    return ends;
}

Command_WaitForBoard* Command_WaitForBoard::AwaitingItsMatch() {
    const int ends = EndsCome();
    if (lastLaid >= ends) return nullptr;
    Command_WaitForBoard* found = nullptr;
    if (const auto queue = CommandManager::Instance()) {
        queue->ForEach<Command_WaitForBoard>([&](Command_WaitForBoard& board) {
            if (!found && board.endsBefore == ends && board.state != CommandState::Done) found = &board;
        });
    }
    return found;
}

bool Command_WaitForBoard::ComesBeforeItsMatch() {
    if (Game::IsFinishing()) return true;
    bool waits = false;
    if (const auto queue = CommandManager::Instance()) {
        queue->ForEach<Command_WaitForBoard>(
            [&](const Command_WaitForBoard& board) { waits |= board.state != CommandState::Done; });
    }
    return waits;
}

void Command_WaitForBoard::Hold(std::function<void()> step, bool isEnd) {
    held.push_back(std::move(step));
    holdsEnd |= isEnd;
}

bool Command_WaitForBoard::HasEnded() const {
    return Game::EndsTaken() > endsBefore;
}

// While a match is finishing, the battle scene stays as it is: the board is either the ending match's or the next
// one's.
void Command_WaitForBoard::Do() {
    loadsTheBattle = Scene::Name() != "main" && !Game::IsFinishing();
    if (loadsTheBattle) Game::LoadGame();
}

// A board that came while the last match's result was up is the next match's, as when a tournament's final begins
// before the player is back at the bracket. The board on the screen is the old one, so this one waits until the
// player has left that result, and then brings the battle back for itself. A board that came before its match ended
// (the answer to a request, just before the winning blow) is that match's: it is shown on the battle that is there or
// on its way, and never waits for anything else, so that the result behind it follows.
void Command_WaitForBoard::Update() {
    const bool hasEnded = HasEnded();
    if (!hasEnded && Game::IsFinishing()) return;
    if (!hasEnded && Game::IsInMenu()) {
        const auto gui = GUIManager::Instance();
        // Not before the way back from that result has reached its page, or the two scene changes would cross.
        if (Scene::Name() == "menu" && gui && !gui->IsSwitching() && !Game::LoadsTheMenu()) Game::LoadGame();
        return;
    }
    const auto board = Board::Instance();
    if (hasEnded && !board && !loadsTheBattle) return Done();
    if (!board || !GUIManager::Instance() || !CardManager::Instance()) return;
    Lay(IsCountedTurn(*board));
}

// Its match is now the one on the screen, and what waited with it is taken: its end above all, which makes the
// match finishing before the opening hand could be offered.
void Command_WaitForBoard::Lay(bool turnIsCounted) {
    Game::Door().Open(1);
    if (takeUp) std::exchange(takeUp, {})();
    ParseBoardStatus(turnIsCounted);
    lastLaid = std::max(lastLaid, endsBefore);
    Done();
    holdsEnd = false;
    for (const auto& step : std::exchange(held, {})) step();
}

void Command_ShowVersus::Do() {
    if (!gbs.ShowVs) return Done();
    GUIManager& gui = Base::guiManager();
    if (gui.CurrentPopup().As<Popup_VersusScreen>()) return;
    gui.OpenPopup<Popup_VersusScreen>()->Setup(VersusImage(Base::game().player, gbs.ForcedOurCommanderPic),
                                               VersusImage(Base::game().opponent, gbs.ForcedOppCommanderPic));
    SoundManager::StopPlayers(AudioType::Music);
    SoundManager::PlaySound("Sounds/OppFound", 2);
    SoundManager::PlaySound("Sounds/Versus", 3);
}

void Command_ShowVersus::Update() {
    delay -= Time::Delta();
    if (delay <= 0) Done();
}

Command_FirstArrange::Command_FirstArrange(bool showPage, GeneralBoardState boardState)
    : Command_BoardState(std::move(boardState)) {
    if (const auto popup = Scene::Single<Popup_FirstArrangement>()) {
        popup->Dismiss();
        Done();
    } else {
        display = showPage;
    }
}

void Command_FirstArrange::Do() {
    Done();
    if (!display || Game::IsFinishing()) return;
    const BoardState& board = currState.State.value();
    Base::guiManager().OpenPopup<Popup_FirstArrangement>()->Setup(HandOf(board.OpponentStatus), HandOf(board.MyStatus));
}

void Command_BeginGame::Do() {
    const auto board = Board::Instance();
    if (!board) return Done();
    Game::BeginGame();
    board->canHandleInput = true;
    board->waitForRespond = false;
    board->VerifyCardsEnergy();
    SoundManager::StopPlayers(AudioType::Music);
    SoundManager::PlayAmbient(0);
    story_ = TellStory(GUI_Adventure::StoryId_GameBoardStart);
    Update();
}

void Command_BeginGame::Update() {
    if (!story_) Done();
}

void Command_SelectTarget::Do() {
    if (Board::Instance() && GUI_SelectTarget::SetCards(cardsNumber)) {
        return Base::guiManager().OpenPage<GUI_SelectTarget>([](Ref<GUI_SelectTarget> page) { page->Begin(); }, false);
    }
    UINotificationBox::Show(102710);
    Done();
}

void Command_SelectTarget::Update() {
    const auto gui = GUIManager::Instance();
    if (gui && gui->IsSwitching()) return;
    const auto page = gui ? gui->CurrentPage<GUI_SelectTarget>() : nullptr;
    if (!page || !page->IsOpen()) Done();
}

void Command_ShowMessageBox::Do() {
    box_ = Popup_MessageBox::Show(messageId, width, height);
}

void Command_ShowMessageBox::Update() {
    if (!box_) Done();
}

void Command_Surrendered::Update() {
    Done();
    const auto board = Board::Instance();
    if (!board || !isWinner || board->oppHero->health.Cur() <= 0) return;
    // Closing the box lets the queue go on.
    CommandManager::Instance()->stopUpdate = true;
    Popup_MessageBox::Show(100986, 500, 200)->SetCloseTime(5);
}

void Command_GameFinished::TakeEnd(bool winner) {
    if (!Game::IsInAdventure()) return;
    if (winner) {
        for (const StoryTime time :
             {StoryTime::GameBoardFinish, StoryTime::AfterFinish, StoryTime::ArrivedToAdventure}) {
            GUI_Adventure::ActiveStory(time);
        }
    }
    AnalyticsManager::Adventure::SendEnd(GUI_Adventure::AdventureId, winner);
}

void Command_GameFinished::Do() {
    Base::guiManager().ClosePopup(true);
    const auto story = TellStory(GUI_Adventure::StoryId_GameBoardFinish);
    story ? void(story->SetCallback([](bool) { Hush(); })) : Hush();
}

void Command_GameFinished::Update() {
    if (Base::guiManager().CurrentPopup()) return;
    Base::gesture()->ReleaseAllTouchs();
    duration -= Time::Delta();
    if (duration >= 0) return;
    // A match that ends while it is being rejoined has no board, and the curtain is still closed.
    if (!Board::Instance()) Game::Door().Open(0);
    Base::guiManager().OpenPage<GUI_WinLoss>({}, false);
    Done();
}

}  // namespace Lumo::Tarvelund
