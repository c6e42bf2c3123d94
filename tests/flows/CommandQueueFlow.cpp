/*
 * Drives the command queue frame by frame and reads its order from a diary string that the
 * commands write to. A command starts in Do, may go on in Update, and holds back those behind it
 * until it calls Done or fails. The flow also covers a paused queue, the removal of commands by
 * type and a finger on the screen.
 */
#include "battle/commands/CommandManager.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

// Writes its capital when it starts, and its small letter for each of its updates.
class Note : public Command {
public:
    Note(std::string& diary, char letter, int updates) : diary_(diary), letter_(letter), updates_(updates) {}

    void Do() override {
        diary_ += letter_;
        // With 0 updates the command ends within Do, so 'B' with 0 leaves just "B", while 'A' with
        // 2 leaves "Aaa" in all.
        if (updates_ == 0) Done();
    }
    void Update() override {
        diary_ += static_cast<char>(letter_ - 'A' + 'a');
        if (--updates_ == 0) Done();
    }

private:
    std::string& diary_;
    char letter_;
    int updates_;
};

// A type of its own, so that ClearAllCommands can be asked for these and leave a plain Note
// queued.
struct OtherNote : Note {
    using Note::Note;
};

struct Failure : Command {
    void Do() override { throw std::runtime_error("out of joint"); }
};

FLOW(CommandQueue, PlaysOneAtATimeWhateverBefallsThem) {
    SignIn();
    const auto queue = CommandManager::Instance();
    std::string diary;
    const auto play = [&](int frames) {
        Frames::Step(frames);
        // Hands over the text and empties the diary, so each expectation sees just what its own
        // frames added.
        return std::exchange(diary, "");
    };

    tests::ExpectError("out of joint");
    CommandManager::Queue<Note>(diary, 'A', 2);
    CommandManager::Queue<Failure>();
    CommandManager::Queue<Note>(diary, 'B', 0);
    EXPECT_EQ(play(2), "Aa");
    queue->stopUpdate = true;
    EXPECT_EQ(play(5), "");
    queue->stopUpdate = false;
    EXPECT_EQ(play(6), "aB");

    CommandManager::Queue<OtherNote>(diary, 'C', 99);
    CommandManager::Queue<Note>(diary, 'D', 0);
    CommandManager::Queue<OtherNote>(diary, 'E', 0);
    EXPECT_EQ(play(2), "Cc");
    // Takes out both C, which is running with most of its 99 updates left, and E, which still
    // waits; D stays and plays.
    queue->ClearAllCommands<OtherNote>();
    EXPECT_EQ(play(5), "D");

    robot.PutDown({5, 300});
    Frames::Step(2);
    CommandManager::Queue<Note>(diary, 'F', 0);
    EXPECT_EQ(play(5), "") << "Nothing starts under a finger";
    robot.Lift();
    EXPECT_EQ(play(5), "F");
    EXPECT_EQ(queue->Count(), 0);
}

}  // namespace
}  // namespace Lumo::Tarvelund
