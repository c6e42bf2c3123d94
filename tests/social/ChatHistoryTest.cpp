/*
 * Checks that a friend's chat file survives both damage to its content and a phone that refuses to
 * read or write it. Both tests walk through a table of cases: a case starts from a fresh file,
 * spoils or blocks it behind the back of ChatHistory, and compares what Read returns with what the
 * file holds. Logged errors pile up over the cases, so a count taken beforehand is the base for
 * those that follow.
 */
#include <filesystem>
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "engine/platform/Folder.h"
#include "social/friends/chat/ChatHistory.h"
#include "support/JsonMapping.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RefusingStorage.h"

namespace Lumo::Tarvelund {
namespace {

using engine::DataFolder;
using testing::ElementsAreArray;
using ChatData = Popup_FriendlyChat::ChatData;
using Access = tests::RefusingStorage::Access;

constexpr int friendId = 7;
const std::string file = "Chats/0123456789abcdef/ChatData.7.chat";

class ChatHistoryTest : public tests::EngineTest {
protected:
    static ChatElement Line(std::int64_t number, std::string text) {
        return {
            .number = number, .senderProfileID = friendId, .DT = "now", .message = std::move(text), .chatid = number};
    }

    static std::vector<std::string> Texts(const ChatData& data) {
        std::vector<std::string> texts;
        texts.reserve(data.list.size());
        for (const ChatElement& line : data.list) texts.push_back(line.message);
        return texts;
    }

    // What the file itself holds, read whole as the format has it.
    static std::vector<std::string> OnDisk() {
        // Goes past ChatHistory::Read, so neither its repair nor lines held in memory can hide
        // what is stored.
        return Texts(support::FromJson<ChatData>(DataFolder().ReadText(file).value()));
    }

    static int ErrorsWith(std::string_view fragment) {
        return static_cast<int>(std::ranges::count_if(tests::LoggedLines(), [&](const support::Log::Entry& entry) {
            return entry.kind == support::Log::Kind::Error && entry.message.find(fragment) != std::string::npos;
        }));
    }
};

std::string RandomBytes(size_t count) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(35);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// One way to spoil a file: spoil turns its whole text into the damaged text, and readable lists
// the messages that must survive, in order.
struct Damage {
    std::string name;
    std::function<std::string(const std::string&)> spoil;
    std::vector<std::string> readable;
};

// A file that does not read whole keeps the lines before its damage; the damaged file is named in the log and set
// aside, and what could be read takes its place.
TEST_F(ChatHistoryTest, ADamagedFileKeepsWhatCanBeReadAndIsSetAside) {
    tests::ExpectError("The chat history " + file + " is damaged");
    // Reading stops at the first damage. A cut before Three leaves One and Two whole. In the third
    // case the letter T, 40 random bytes and a proper ending follow One, and still nothing after
    // One is taken. A cut before "list" leaves no line at all.
    const std::vector<Damage> damages = {
        {"cut in the last line",
         [](const std::string& text) { return text.substr(0, text.rfind("Three")); },
         {"One", "Two"}},
        {"cut in half", [](const std::string& text) { return text.substr(0, text.size() / 2); }, {"One"}},
        {"spoiled part way",
         [](const std::string& text) { return text.substr(0, text.find("Two") + 1) + RandomBytes(40) + "\"}]}"; },
         {"One"}},
        {"random bytes", [](const std::string& text) { return RandomBytes(text.size()); }, {}},
        {"emptied", [](const std::string&) { return std::string(); }, {}},
        {"cut in its head", [](const std::string& text) { return text.substr(0, text.find("\"list\"")); }, {}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Clears away the .damaged file of the previous case too, so the one checked below comes
        // from this case.
        std::filesystem::remove_all(DataFolder().Resolve("Chats"));
        ChatHistory::Write(file, {friendId, 2, {Line(1, "One"), Line(2, "Two"), Line(3, "Three")}});
        const std::string damaged = damage.spoil(DataFolder().ReadText(file).value());
        DataFolder().WriteText(file, damaged);
        const int logged = ErrorsWith(file);

        const ChatData read = ChatHistory::Read(file, friendId);
        EXPECT_THAT(Texts(read), ElementsAreArray(damage.readable));
        // Holds for the emptied file as well, so the id cannot depend on what the file says.
        EXPECT_EQ(read.profileId, friendId);
        // The base counts errors of whatever sort that name the file, so this sum is right only
        // while damage reports are the only ones among them.
        EXPECT_EQ(ErrorsWith("The chat history " + file + " is damaged"), logged + 1);
        EXPECT_EQ(DataFolder().ReadText(file + ".damaged"), damaged);
        EXPECT_THAT(OnDisk(), ElementsAreArray(damage.readable));
        // What took the file's place reads whole, so a second Read gives the same lines and logs
        // nothing more.
        EXPECT_THAT(Texts(ChatHistory::Read(file, friendId)), ElementsAreArray(damage.readable));
        EXPECT_EQ(ErrorsWith(file), logged + 1);
    }
}

// One way to block the file: hinder is called once the file holds Before, and mend after Meanwhile
// and Later have been handed to Write.
struct Hindrance {
    std::string name;
    std::function<void(tests::RefusingStorage&)> hinder;
    std::function<void(tests::RefusingStorage&)> mend;
    std::vector<std::string> mended;  // What the file holds once it is mended.
};

// While the phone will not let the file be read or written, the lines of the run are kept in memory and shown; once
// it is mended they are written with what the file held, whether or not another line comes.
TEST_F(ChatHistoryTest, LinesThatCannotBeKeptWaitInMemoryUntilTheyCan) {
    tests::AllowError("Can't read file");
    tests::AllowError("Can't save the file");
    const auto folderInPlace = [](tests::RefusingStorage&) {
        // Before goes with the file, which is why this case expects only the other two lines. The
        // inner folder keeps the outer one from being empty, and a plain delete does not remove a
        // folder that has content.
        DataFolder().Delete(file);
        std::filesystem::create_directories(DataFolder().Resolve(file) / "inside");
    };
    const auto removeFolder = [](tests::RefusingStorage&) { std::filesystem::remove_all(DataFolder().Resolve(file)); };
    const auto lift = [](tests::RefusingStorage& storage) { storage.Lift(); };
    // In the first case writing is still allowed, so saving just the lines in memory would wipe
    // out Before. The expected lists demand that lines which could not be read are kept and come
    // first.
    const std::vector<Hindrance> hindrances = {
        {"may not be read",
         [](tests::RefusingStorage& storage) {
             storage.Refuse("ChatData.", Access::Read, std::errc::permission_denied);
         },
         lift,
         {"Before", "Meanwhile", "Later"}},
        {"may be neither read nor written",
         [](tests::RefusingStorage& storage) { storage.Forbid("ChatData."); },
         lift,
         {"Before", "Meanwhile", "Later"}},
        {"may not be written",
         [](tests::RefusingStorage& storage) {
             storage.Refuse("ChatData.", Access::Write, std::errc::permission_denied);
         },
         lift,
         {"Before", "Meanwhile", "Later"}},
        {"on a full disk",
         [](tests::RefusingStorage& storage) { storage.FillUp(); },
         lift,
         {"Before", "Meanwhile", "Later"}},
        {"a folder in its place", folderInPlace, removeFolder, {"Meanwhile", "Later"}},
    };
    for (const Hindrance& hindrance : hindrances) {
        SCOPED_TRACE(hindrance.name);
        std::filesystem::remove_all(DataFolder().Resolve("Chats"));
        ChatHistory::Write(file, {friendId, 0, {Line(1, "Before")}});
        // Lives inside the loop, so each case begins with a storage of its own that refuses
        // nothing yet.
        tests::RefusingStorage storage;
        hindrance.hinder(storage);
        const int logged = ErrorsWith(file);

        ChatData data = ChatHistory::Read(file, friendId);
        data.list.push_back(Line(2, "Meanwhile"));
        data.news = 1;
        ChatHistory::Write(file, data);
        data = ChatHistory::Read(file, friendId);
        // Asks only for Meanwhile, because Before cannot be expected while the file is unreadable
        // or gone.
        EXPECT_THAT(Texts(data), testing::Contains("Meanwhile"));
        data.list.push_back(Line(3, "Later"));
        data.news = 2;
        ChatHistory::Write(file, data);
        tests::Frames::StepSeconds(6);
        EXPECT_EQ(ErrorsWith(file), logged + 1) << "A streak of refusals is logged once";

        hindrance.mend(storage);
        // No Write follows the mending: the passing seconds alone must bring the waiting lines to
        // the file.
        tests::Frames::StepSeconds(6);
        EXPECT_THAT(OnDisk(), ElementsAreArray(hindrance.mended));
        const ChatData mended = ChatHistory::Read(file, friendId);
        EXPECT_THAT(Texts(mended), ElementsAreArray(hindrance.mended));
        // The count given with the last Write waits in memory along with the lines; it is neither
        // the 0 from the file nor the 1 in between.
        EXPECT_EQ(mended.news, 2);
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
