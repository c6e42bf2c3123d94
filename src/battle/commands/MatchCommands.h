#pragma once

#include <functional>
#include <vector>

#include "battle/commands/Command_BoardState.h"
#include "engine/core/Loop.h"

// Commands that open and close a match, and that show what the server has to say in between.
namespace Lumo::Tarvelund {

class Popup_MessageBox;

// Loads the battle scene if need be, and sets the board up.
//
// The server sends in order, and neither a board nor an end names its match. So a board belongs to the match that
// follows the last end that came before it, and an end to the match of the last board that came before it. An end, and
// what comes with it, that follows the board of a match that is not on the screen yet (the next match's, held while
// the last result is up) waits with that board, and is taken once the board is laid. So does the board's own setup
// (the kind of match, its players, its switches and its ground): the result on the screen and the way back from it
// read those of their own match.
class Command_WaitForBoard : public Command_BoardState {
public:
    // `takeUp` applies the setup of a board that comes before its match is on the screen; it is done as the board is
    // laid, before the board itself.
    explicit Command_WaitForBoard(GeneralBoardState boardState, std::function<void()> takeUp = {});

    void Do() override;
    void Update() override;

    // The ends of matches that have come, in order: those taken, and those that wait with their boards.
    static int EndsCome();
    // The board that what comes now belongs to while its match is not on the screen yet: the first queued board of the
    // match that follows the last end that came, when no board of that match has been laid. Null when there is none.
    static Command_WaitForBoard* AwaitingItsMatch();
    // Whether a board that comes now comes before its match is on the screen: a result is up, or the board of an
    // earlier match waits in the queue.
    static bool ComesBeforeItsMatch();
    // Done once this board is laid, in the order in which they were held. The end of its match is held with
    // `holdsEnd`.
    void Hold(std::function<void()> step, bool isEnd = false);

private:
    // Whether the match that this board belongs to has ended since the board came.
    bool HasEnded() const;
    void Lay(bool turnIsCounted);

    int endsBefore;  // The ends of matches that had come when it came.
    bool loadsTheBattle = false;
    bool holdsEnd = false;
    std::function<void()> takeUp;
    std::vector<std::function<void()>> held;

    static inline int lastLaid = -1;  // The `endsBefore` of the last board laid: the match on the screen.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { lastLaid = -1; });
};

class Command_ShowVersus : public Command {
public:
    explicit Command_ShowVersus(GeneralBoardState genBoardState) : gbs(std::move(genBoardState)) {}

    void Do() override;
    void Update() override;

private:
    GeneralBoardState gbs;
    float delay = 8;
};

// Offers to swap cards of the opening hand. The popup holds the queue up, so the setup that follows closes it as soon
// as this command is made for it.
class Command_FirstArrange : public Command_BoardState {
public:
    Command_FirstArrange(bool showPage, GeneralBoardState boardState);

    void Do() override;

private:
    bool display = false;
};

// Hands the board to the player, at the start and after each snapshot.
class Command_BeginGame : public Command {
public:
    void Do() override;
    void Update() override;

private:
    Ref<Popup_MessageBox> story_;  // A level's opening story, which the battle waits for.
};

// Waits while the player chooses one of the targets that the server allows.
class Command_SelectTarget : public Command {
public:
    explicit Command_SelectTarget(std::vector<std::string> cardsNum) : cardsNumber(std::move(cardsNum)) {}

    void Do() override;
    void Update() override;

private:
    std::vector<std::string> cardsNumber;
};

// Waits until the box is gone, whoever closed it.
class Command_ShowMessageBox : public Command {
public:
    Command_ShowMessageBox(int messageId, float messageWidth, float messageHeight)
        : messageId(messageId), width(messageWidth), height(messageHeight) {}

    void Do() override;
    void Update() override;

private:
    int messageId;
    float width;
    float height;
    Ref<Popup_MessageBox> box_;
};

// Tells a winner whose opponent still stands why the match is over.
class Command_Surrendered : public Command {
public:
    explicit Command_Surrendered(bool win) : isWinner(win) {}

    void Do() override {}
    void Update() override;

private:
    bool isWinner;
};

// Opens the result, a moment after the last popup has closed.
class Command_GameFinished : public Command {
public:
    // What the end of a match tells the adventure (its stories, and analytics) once that end is taken: as it comes,
    // or, for one that waited with its board, once that board is laid, when the kind of match is its own.
    static void TakeEnd(bool winner);

    void Do() override;
    void Update() override;

private:
    float duration = 2;
};

}  // namespace Lumo::Tarvelund
