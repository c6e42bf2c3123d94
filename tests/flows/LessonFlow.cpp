/*
 * Tests hints and training steps that appear during a duel and hold it up. StartOn lays out the
 * cards, then a hint is shown directly or training steps are queued as commands, so that they run
 * one after another. A box closes with its button or, if it has none, with the player's move. The
 * command queue and the board's input are shared with the duel, so the tests also check that both
 * are released again.
 */
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/TransformEM.h"
#include "app/hints/Popup_TrainingBox.h"
#include "battle/board/Draggable.h"
#include "battle/commands/Command_ShowMessageTraining.h"
#include "engine/scene/Scene.h"
#include "social/ticket/TicketLeagueManager.h"
#include "tests/flows/DuelFlow.h"

namespace Lumo::Tarvelund {
namespace {

// Serves as the id of the card and also as a coordinate in a TrainingHint, where it stands for the
// place of that card on the screen.
constexpr int onager = 3;
// Used as a coordinate too: the finger's path ends at the player's side of the desk.
constexpr int ownDesk = -2;

BILINGUAL_FLOW_ON(DuelFlow, Hints, HoldUpACardWhileTheDuelWaits) {
    StartOn({.hand = {{"G006"}}, .energy = 3}, {.desk = {"G002"}});
    const auto card = board().FindCard(onager);
    MessageBoxManager::ShowHint(DialogType::CardAbility_Rush, card);
    Picture("Hint_Card");
    // While the hint is open the card is held up, the command queue stands still and the board
    // takes no input. The move after Ok succeeds only if all this has been undone.
    EXPECT_TRUE(card->GetComponent<Draggable>()->previewMode);
    EXPECT_TRUE(CommandManager::Instance()->stopUpdate);
    EXPECT_FALSE(board().canHandleInput);

    robot.Press("CardHint/Ok");
    Play({.kind = Kind::Place, .card = onager});
    EXPECT_TRUE(card->IsOnDesk());
}

// Each box of a chain holds the caller's card up where the table says so, and only there.
FLOW_ON(DuelFlow, Hints, HoldUpTheCallersCardWhereTheTableSays) {
    StartOn({.hand = {{"G006"}}, .energy = 3}, {.desk = {"G002"}});
    const auto card = board().FindCard(onager);
    // Each box is listed by its text and whether it holds the card. In Dialog_Camp the first two
    // do and the third does not, so the card must be put down in the middle of a chain.
    const std::pair<DialogType, std::vector<std::pair<int, bool>>> cases[]{
        {DialogType::Dialog_Camp, {{103627, true}, {103628, true}, {103640, false}}},
        {DialogType::Dialog_Shop_Packs, {{103633, false}, {103634, false}}},
        {DialogType::Dialog_AfterLevel3, {{103623, false}}},
        {DialogType::Dialog_TournamentOpenned, {{103625, true}}},
    };
    for (const auto& [type, boxes] : cases) {
        SCOPED_TRACE(support::EnumName(type));
        ASSERT_TRUE(MessageBoxManager::ShowHint(type, card));
        for (const auto& [text, holdsTheCard] : boxes) {
            robot.WaitForText(Text(text));
            Frames::Step(2);
            // The card and the queue must change together: a queue left standing after the card is
            // put down would block the duel.
            EXPECT_EQ(card->GetComponent<Draggable>()->previewMode, holdsTheCard) << text;
            EXPECT_EQ(CommandManager::Instance()->stopUpdate, holdsTheCard) << text;
            robot.Back();
        }
        // An open popup here would mean that the chain has more boxes than the table lists.
        EXPECT_FALSE(gui().CurrentPopup());
    }
}

BILINGUAL_FLOW_ON(DuelFlow, Training, StepsWaitForAnOkOrAMove) {
    StartOn({.hand = {{"G006"}}, .energy = 3}, {.desk = {"G002"}});
    Game::matchType = MatchType::Training;
    // Both steps are queued at once, yet the second must not appear until the first has been
    // closed with its Ok.
    CommandManager::Queue<Command_ShowMessageTraining>(TrainingHint{.StringId = 100920,
                                                                    .TextBoxPosition = {310, 0, 340, 190},
                                                                    .HightlightPosition = {0, 40, 200, 270},
                                                                    .TextBoxHasOK = true,
                                                                    .PreviewCardCode = "G006",
                                                                    .TextBoxType = 1});
    // This step has no Ok button, so the move it asks for is what closes it. The arrow gets the
    // card's id as its x and is therefore placed relative to the card.
    CommandManager::Queue<Command_ShowMessageTraining>(TrainingHint{.StringId = 200311,
                                                                    .TextBoxPosition = {onager, -250, 260, 80},
                                                                    .FingerPosition = {onager, -1, ownDesk, -1},
                                                                    .TextBoxType = 2,
                                                                    .ArrowPositionX = onager,
                                                                    .ArrowPositionY = -60,
                                                                    .ArrowDirection = "Left"});
    const auto first = robot.WaitFor("Popup_TrainingBox")->GetComponent<Popup_TrainingBox>();
    EXPECT_FALSE(first->pointer->sceneItem().ActiveSelf()) << "Not before the card has risen";
    Picture("Popup_TrainingBox");
    // Taking the picture lets enough time pass for the card to rise, and the pointer may show only
    // then.
    EXPECT_TRUE(first->pointer->sceneItem().ActiveSelf());
    robot.Press("Popup_TrainingBox/Ok");

    robot.WaitForText(Text(200311));
    Picture("Training_Drag");
    const auto second = Scene::FindFirst<Popup_TrainingBox>();
    const Vec2 onCard = TransformEM::ScreenPosition(board().FindCard(onager)->sceneItem());
    // Compares positions on the screen, since the arrow and the card belong to different parts of
    // the scene. A distance below 3 counts as a match.
    EXPECT_LT(glm::distance(TransformEM::ScreenPosition(second->arrow->sceneItem()), onCard), 3);

    // Carry leaves the card in the hand's grip, and only Lift lets go of it and completes the
    // move.
    duellist->Carry({.kind = Kind::Place, .card = onager});
    robot.Lift();
    // The reference turns false when the box is destroyed, so this waits for the box to go and for
    // the card to arrive.
    robot.WaitUntil([&] { return !second && board().FindCard(onager)->IsOnDesk(); }, "the move to close the step");
}

// The ticket league refreshes its cache every two minutes, also in a lesson; only a move may close the step.
FLOW_ON(DuelFlow, Training, AStepOutlastsARequestThatIsNoMove) {
    StartOn({.hand = {{"G006"}}, .energy = 3}, {.desk = {"G002"}});
    Game::matchType = MatchType::Training;
    CommandManager::Queue<Command_ShowMessageTraining>(TrainingHint{.StringId = 200311,
                                                                    .TextBoxPosition = {onager, -250, 260, 80},
                                                                    .FingerPosition = {onager, -1, ownDesk, -1},
                                                                    .TextBoxType = 2});
    robot.WaitForText(Text(200311));
    bool refreshed = false;
    TicketLeagueManager::RequestTicketLeagueData([&](bool) { refreshed = true; });
    // The box is checked only after the reply has come, because an earlier look could not tell
    // whether the reply closes it.
    robot.WaitUntil([&] { return refreshed; }, "the ticket league's reply");
    EXPECT_TRUE(Scene::FindFirst<Popup_TrainingBox>());

    // The same step must still react to a real move, which shows that the request did not leave it
    // stuck.
    duellist->Carry({.kind = Kind::Place, .card = onager});
    robot.Lift();
    robot.WaitUntil([] { return !Scene::FindFirst<Popup_TrainingBox>(); }, "the move to close the step");
}

}  // namespace
}  // namespace Lumo::Tarvelund
