#pragma once

#include "battle/commands/Command_BoardState.h"

// Commands that open and close a match, and that show what the server has to say in between.
namespace Lumo::Tarvelund {

class Popup_MessageBox;

// Loads the battle scene if need be, and sets the board up.
class Command_WaitForBoard : public Command_BoardState {
public:
    explicit Command_WaitForBoard(GeneralBoardState boardState);

    void Do() override;
    void Update() override;

private:
    // Whether the match that this board belongs to has ended since the board came.
    bool HasEnded() const;

    int endsBefore;  // The ends of matches that had been taken when it came.
    bool loadsTheBattle = false;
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
    explicit Command_GameFinished(bool winner);

    void Do() override;
    void Update() override;

private:
    float duration = 2;
};

}  // namespace Lumo::Tarvelund
