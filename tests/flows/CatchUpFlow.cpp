// A player who puts the phone away in a duel misses turns, which the server plays on meanwhile. When the game comes
// back, what was missed plays quickly up to the board of now, and no first-time hint opens over it: the player's own
// turn is the player's to play.

#include <chrono>

#include "app/content/HeroManager.h"
#include "app/dialogs/MessageBoxManager.h"
#include "battle/board/Hero.h"
#include "battle/commands/CommandManager.h"
#include "engine/core/Loop.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;

// Two turns of the player run out while the phone is away, the link stalled with it, and the bot plays its own in
// between; the third turn is on when the game comes back. The hero's ability becomes usable in each of the missed
// turns, which is the moment of its first-time hint.
FLOW_ON(DuelFlow, Duel, CatchesUpQuicklyAndWithNoHintAfterAPause) {
    showsHints = true;
    StartOn({}, {}, [](standin::MatchSetup& setup) { setup.timed = true; });
    const auto heroType = static_cast<int>(HeroManager::GetHeroTypeFromCode(board().ownHero->code));
    const auto* abilityHint = MessageBoxManager::GetDialogByType(static_cast<MessageBoxManager::DialogType>(
        static_cast<int>(MessageBoxManager::DialogType::HeroAbility_Hunter) + heroType - 1));
    ASSERT_NE(abilityHint, nullptr);
    ASSERT_TRUE(abilityHint->CanShow());

    Loop::SetPaused(true);
    server.SetStalled(true);
    SkipTime(170s);
    server.SetStalled(false);
    Loop::SetPaused(false);

    // Every frame from here on, the gestures' and waits' own too.
    int mostQueued = 0;
    std::string firstPopup;
    WatchEachFrame([&] {
        mostQueued = std::max(mostQueued, CommandManager::Instance()->Count());
        const auto popup = GUIManager::Instance() ? gui().CurrentPopup() : nullptr;
        if (popup && firstPopup.empty()) firstPopup = popup->sceneItem().Name();
    });
    const std::int64_t resumed = Time::FrameCount();
    robot.WaitUntil([&] { return mostQueued > 0; }, "the missed turns");
    robot.WaitUntil([] { return CommandManager::Instance()->Count() == 0 && board().IsPlayerTurn(); },
                    "the board to catch up in the player's turn");
    const auto played = Time::FrameCount() - resumed;
    ASSERT_GE(mostQueued, 10) << "The missed turns did not come at once";
    // Played at the pace of a board in sight, they take over five seconds.
    EXPECT_LT(played, 2 / Frames::duration) << "frames to catch up";
    EXPECT_EQ(Time::Scale(), 1) << "The pace after it";

    // The turn of now has its time, unhindered, and the hint has not been spent on what was missed.
    Frames::StepSeconds(3);
    EXPECT_EQ(firstPopup, "");
    EXPECT_TRUE(abilityHint->CanShow());
    EXPECT_TRUE(tests::Duellist::CanMove());
}

}  // namespace
}  // namespace Lumo::Tarvelund
