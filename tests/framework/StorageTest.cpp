/*
 * Checks how settings, objects and timers are stored, read back and cleared. Settings and object
 * files both hide their key through the same name encryption. An object becomes JSON, is encrypted
 * and lands in the data folder; two helpers here follow that path backwards to show the raw text.
 * The timer tests drive the engine loop by hand, because starting it reads the timer file and
 * pausing it writes the timers out, and they move a test clock instead of waiting.
 */
#include <gmock/gmock.h>

#include "engine/core/Loop.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Settings.h"
#include "framework/storage/Core.h"
#include "framework/storage/JsonUtilityEx.h"
#include "framework/storage/SettingsStoreEx.h"
#include "framework/storage/Timer.h"
#include "support/Text.h"
#include "tests/common/LogWatch.h"
#include "tests/common/Scratch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RefusingStorage.h"

namespace {

using namespace Quorix;
using namespace testing;
using namespace tests;
using engine::DataFolder;
namespace Loop = engine::Loop;
namespace Store = SettingsStoreEx;

struct Note {
    std::string text;
    int count = 0;

    bool operator==(const Note&) const = default;
};
DESCRIBE_RECORD(Note, text, count);

std::string FileOf(std::string_view key) {
    return Store::EncryptName(key) + ".quorix";
}

// Goes around the store's own readers, so a test sees the exact text on disk, wrapper included,
// and not what a reader makes of it.
std::string StoredJson(std::string_view key) {
    return std::string(support::AsText(Core::Decrypt(DataFolder().Read(FileOf(key)).value())));
}

using Storage = EngineTest;

TEST_F(Storage, DerivesItsKeyFromTheDeployment) {
    engine::Deployment::Override("cryptokey", "ké");
    engine::Deployment::Override("salt", "a");
    EXPECT_EQ(Core::Salt(), "4124BC0A9335C27F086F24BA207A4912");  // The digest of "aa".
    // The key is the configured text followed by the salt, and a character outside ASCII counts as
    // one question mark, so "ké" gives "k?".
    EXPECT_EQ(support::AsText(Core::CryptoKey()), "k?" + Core::Salt());
    // Each byte is added to the key byte at its place and wraps at 256: 1 + 'k', then 255 + '?'
    // which is '?' - 1, then 0 + '4', the first character of the salt.
    EXPECT_THAT(Core::Encrypt(support::Bytes{1, 255, 0}), ElementsAre('k' + 1, '?' - 1, '4'));
    // 'A' + 'k' is 0xAC, in Base64 "rA==", and the padding turns into "nn".
    EXPECT_EQ(Store::EncryptName("A"), "rAnn");
    EXPECT_EQ(Core::GameName(), "tarvelund");
    EXPECT_EQ(Core::GetGameName("..", "Big Game"), "biggame");
}

TEST_F(Storage, KeepsSettingsAndObjectsOutOfPlainSight) {
    // The default comes back untouched; it does not pass through the decoding that a stored value
    // needs.
    EXPECT_EQ(Store::GetString("name", "not Base64!"), "not Base64!");
    Store::SetString("name", "سهراب");
    // The same key may name a setting and a file at once, which the two deletions below rely on.
    Store::SetInt("note", 7);
    EXPECT_EQ(Store::GetString("name"), "سهراب");
    EXPECT_THAT(engine::Settings::GetString(Store::EncryptName("name")), AllOf(Not(IsEmpty()), Ne("سهراب")));

    const Note note{"hello", 2};
    Store::SetObject("note", note);
    Store::SetObject("bare", Store::unwrapped, note);
    EXPECT_EQ(StoredJson("note"), R"({"obj":{"text":"hello","count":2}})");
    EXPECT_EQ(StoredJson("bare"), R"({"text":"hello","count":2})");
    EXPECT_EQ(Store::GetObject<Note>("note"), note);
    EXPECT_EQ(Store::GetObject<Note>("bare", Store::unwrapped), note);

    // The file goes first, and the setting of the same key after it.
    Store::Delete("note");
    EXPECT_EQ(Store::GetObject("note", Note{"none"}).text, "none");
    EXPECT_EQ(Store::GetInt("note"), 7);
    // With the file gone, this second call reaches the setting, so the default of -1 is returned
    // afterwards.
    Store::Delete("note");
    EXPECT_EQ(Store::GetInt("note", -1), -1);
}

TEST_F(Storage, ReportsDamageAndStaysInsideItsFolder) {
    DataFolder().WriteText(FileOf("note"), "damaged");
    // Without a default, a damaged file throws. With one, as below, the error is logged and the
    // default is returned.
    EXPECT_THROW(Store::GetObject<Note>("note"), support::FormatError);
    ExpectError("Malformed JSON");
    EXPECT_EQ(Store::GetObject("note", Store::unwrapped, Note{"none"}).text, "none");

    ExpectError("Can't save the file: ");
    Store::SaveData("../outside", support::AsBytes("x"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder().Path() / "../outside"));
}

TEST_F(Storage, ClearingSparesThePlatformsFilesAndWhatLinksLeadTo) {
    const auto elsewhere = ScratchFolder() / "elsewhere";
    engine::Folder(elsewhere).WriteText("precious", "x");
    // The link sits inside the folder being cleared but leads out of it, so clearing must not
    // follow it and delete the target's contents.
    std::filesystem::create_directory_symlink(elsewhere, DataFolder().Path() / "link");
    DataFolder().WriteText("deployment.yaml", "{}");
    DataFolder().WriteText("pictures/1.dxt", "x");
    engine::CacheFolder().WriteText("log1.txt", "x");
    Store::SetInt("kept", 1);
    engine::Settings::Close();

    Store::ClearData();
    EXPECT_FALSE(DataFolder().Exists("pictures/1.dxt") || engine::CacheFolder().Exists("log1.txt"));
    EXPECT_TRUE(DataFolder().Exists("deployment.yaml") && std::filesystem::exists(elsewhere / "precious"));
    EXPECT_EQ(Store::GetInt("kept"), 1);
}

TEST_F(Storage, ASignatureNoticesEveryChange) {
    using namespace JsonUtilityEx;
    const Note note{"سنگ?", 5};
    const std::string json = ToSafeJson(note);
    EXPECT_EQ(FromSafeJson<Note>(json), note);
    EXPECT_EQ(FromSafeJson<Note>(ToSafeJson(note, true)), note);

    // The letter U+0633 is stored as an escape, so altering the escape changes the signed text.
    // The question mark is swapped for a letter outside ASCII because hashing reduces such letters
    // to question marks, and the two notes would otherwise look alike. The last two texts carry no
    // signature.
    const std::string changed[]{support::Replace(json, ":5}", ":9}"), support::Replace(json, "u0633", "u0631"),
                                support::Replace(json, "?", "ر"), "{}", "{ }"};
    for (const std::string& text : changed) EXPECT_EQ(FromSafeJson<Note>(text), std::nullopt) << text;
    // Passing false skips the signature check, so the altered count is read as it stands.
    EXPECT_EQ(FromSafeJson<Note>(changed[0], false)->count, 9);
    EXPECT_THROW(FromSafeJson<Note>("not JSON"), support::FormatError);

    EXPECT_EQ(ListToJson<int>({1, 2}), R"({"list":[1,2]})");
    EXPECT_THAT(ListFromJson<int>(ArrayToJson(std::array{3, 4})), ElementsAre(3, 4));
}

using Timers = EngineTest;

TEST_F(Timers, CountDownByTheClockAndBeyondZero) {
    Timer::Set(1, 10);
    // Asking for an unknown timer with a duration starts it. Its 2.5 seconds read as 2, and three
    // seconds later as -1. For a timer that exists, the duration is ignored, as the 99 below
    // shows.
    EXPECT_EQ(Timer::GetRemainSeconds(2, 2.5f), 2);
    Frames::Clock().Advance(3);
    EXPECT_EQ(Timer::GetRemainSeconds(1, 99), 7);
    EXPECT_EQ(Timer::GetRemainSeconds(2), -1);

    // A start 15 seconds ago with a length of 10 leaves 10 - 15 = -5. Setting timer 1 again
    // replaces it, so two entries are stored, not three.
    Timer::Set(1, 10, Timer::CurrentSeconds() - 15);
    EXPECT_EQ(Timer::GetRemainSeconds(1), -5);
    const auto stored = support::Json::Parse(StoredJson("Quorix.Timer"))["obj"].Items();
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_EQ(stored[0]["startTime"].AsLong(), Timer::CurrentSeconds() - 15);
}

TEST_F(Timers, SurviveARestart) {
    Loop::Start("");
    Timer::Set(1000, 100);
    Timer::Set(1010, 100);
    Timer::Remove(1010);
    Loop::Stop();
    Timer::Remove(1000);  // As a new process would not have it.

    // Time goes on while the loop is stopped: 100 - 40 leaves 60 after the restart.
    Frames::Clock().Advance(40);
    Loop::Start("");
    EXPECT_FALSE(Timer::Exist(1010));
    EXPECT_EQ(Timer::GetRemainSeconds(1000), 60);
}

TEST_F(Timers, StartAfreshFromADamagedFile) {
    DataFolder().WriteText(FileOf("Quorix.Timer"), "damaged");
    ExpectError("Malformed JSON");
    Loop::Start("");
    Loop::SetPaused(true);
    EXPECT_EQ(StoredJson("Quorix.Timer"), R"({"obj":[]})");
}

TEST_F(Timers, ThatCannotBeReadAreNotWrittenOverButReadInOnceTheyCan) {
    ExpectError("Can't read file");
    Loop::Start("");
    Timer::Set(1000, 100);
    Loop::Stop();

    RefusingStorage storage;
    storage.Forbid(FileOf("Quorix.Timer"));
    Loop::Start("");
    EXPECT_FALSE(Timer::Exist(1000));
    // This change must stay in memory: writing now would replace the unread file and lose timer
    // 1000. Once reading works again, pausing merges both, with the timer from memory first.
    Timer::Set(1010, 50);
    storage.Lift();
    Loop::SetPaused(true);
    EXPECT_EQ(Timer::GetRemainSeconds(1000), 100);
    const auto stored = support::Json::Parse(StoredJson("Quorix.Timer"))["obj"].Items();
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_EQ(stored[0]["id"].AsInt(), 1010);
}

TEST_F(Timers, FollowOnlyAPlausibleClock) {
    Timer::Set(1, 100);
    // Neither this nor the next value is near the current time, so both are ignored. A time 30
    // seconds ahead is accepted, and 100 drops to 70.
    Timer::SyncTimer(1646141461);
    Timer::SyncTimer(INT64_MAX);
    EXPECT_EQ(Timer::GetRemainSeconds(1), 100);
    Timer::SyncTimer(support::DateTime::UtcNow().ToUnixSeconds() + 30);
    EXPECT_EQ(Timer::GetRemainSeconds(1), 70);
}

}  // namespace
