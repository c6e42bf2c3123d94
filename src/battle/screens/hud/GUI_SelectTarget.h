#pragma once

#include <span>

#include "app/navigation/GUI_Page.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

class BoardItem;

// Marks the targets that the server allows for a move, and sends the move again with the one that the player touches.
// Any other way out asks for the board afresh, which puts the card back.
class GUI_SelectTarget : public GUI_Page {
public:
    Ref<SceneItem> targetVisual;  // The marker's template. Its own position is its offset from a card.
    float durationTime = 10;

    // Call before sending a move that may turn out to need a target.
    static void SetCaller(Ref<BoardItem> boardItem, int location);
    // False when no move is waiting for a target, or none of the numbers is on the board.
    static bool SetCards(std::span<const std::string> cardsNumber);

    // Gives the page, or none when no move is waiting.
    Ref<GUI_SelectTarget> Begin();
    // 0 cancels.
    void End(int targetId);
    void Back() override { End(0); }

private:
    struct TargetItem {
        Ref<BoardItem> boardItem;
        Ref<SceneItem> visual;
        Ref<Image> visualTimer;
    };

    void OnFrame() override;
    bool FollowTargets();
    void ChooseTouchedTarget();
    void RunTimer();
    static void PresentCaller();
    static void ClearTargets();

    static inline std::vector<TargetItem> targets;
    static inline int callerNumber = 0;
    static inline int callerLocation = 0;
    static inline bool callerIsMagic = false;
    static inline Ref<BoardItem> callerItem;
    // A new run of the game starts without what the last one left here.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        targets.clear();
        callerNumber = 0;
        callerLocation = 0;
        callerIsMagic = false;
        callerItem = {};
    });

    float duration = 0;
};

}  // namespace Lumo::Tarvelund
