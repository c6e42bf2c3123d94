/*
 * Checks what the engine keeps on disk: settings, the device id, the key file, deployment values
 * and plain files in a folder. Settings change in memory first and reach their SQLite file on
 * Save, at a frame's end, on a pause or on Close, and OnDisk then reads that file apart from the
 * Settings in memory. Failures are brought about with an SQL trigger, a RefusingStorage or damaged
 * files, and the errors they log are announced beforehand. Most of these tests then lift the
 * obstacle and check that nothing was lost.
 */
#include <chrono>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/Loop.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folder.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Storage.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/RefusingStorage.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

using Storage = tests::EngineTest;

fs::path SettingsPath() {
    return DataFolder().Resolve(PlatformFiles::Settings);
}

SettingsFile::Values OnDisk() {
    // Opens the file anew each time, so it shows what was committed and not what Settings still
    // holds in memory.
    return SettingsFile(SettingsPath()).Load();
}

// Counts by the start of the message, so "The settings" takes in both the failures to read and the
// failures to save.
size_t LinesThatBegin(std::string_view start) {
    const auto lines = tests::LoggedLines();
    return std::ranges::count_if(lines, [&](const auto& line) { return line.message.starts_with(start); });
}

// Uses a connection of its own. A trigger becomes part of the database file, so it also binds the
// connection that the settings use.
void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(SettingsPath().c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(Storage, SettingsReachTheDiskWhenTheFrameEndsAndKeepTheirTypes) {
    // The length is given because a zero byte would otherwise end the text: six single bytes and
    // four letters of two bytes each make 14.
    const std::string text("12\0'; سلام", 14);
    Settings::SetInt("count", -3);
    Settings::SetFloat("volume", 1);
    Settings::SetString("it's", text);
    Settings::SetString("empty", "");
    EXPECT_THAT(OnDisk(), IsEmpty());
    tests::Frames::Step();
    EXPECT_EQ(OnDisk().size(), 4u);

    Settings::DeleteKey("count");
    // Closing makes the reads below come from the file and not from memory, and the deletion just
    // before has to be written with it.
    Settings::Close();
    EXPECT_FALSE(Settings::HasKey("count"));
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    // The value is stored as a float, and a read as another type gives the fallback instead of
    // converting.
    EXPECT_EQ(Settings::GetInt("volume", 9), 9);
    EXPECT_EQ(Settings::GetString("it's"), text);
    // An empty string is a value, so the fallback is not used.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
}

TEST_F(Storage, WhatIsSetAfterAWipeSurvivesIt) {
    Settings::SetInt("old", 1);
    Settings::SetInt("same", 2);
    Settings::Save();
    // Never saved, so the wipe has to drop it from memory as well as clearing what is on disk.
    Settings::SetInt("pending", 3);
    Settings::DeleteAll();
    // The same value that the disk held before the wipe: comparing it with the old one and
    // skipping the write would lose it.
    Settings::SetInt("same", 2);
    // Pausing saves the settings, so no frame has to end first.
    Loop::SetPaused(true);
    EXPECT_EQ(OnDisk(), (SettingsFile::Values{{"same", 2}}));
}

TEST_F(Storage, AFailedCommitWritesNothingAndLosesNothing) {
    tests::ExpectError("The settings cannot be saved");
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    // Refuses only 'b', so 'a' would reach the disk if the two were not written in one
    // transaction.
    RunSql("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(Settings::Save());
    tests::Frames::Step(3);
    // The explicit save and the three frames after it all meet the same refusal, yet only one line
    // is logged.
    EXPECT_EQ(tests::LoggedLines().size(), 1u);
    EXPECT_THAT(OnDisk(), IsEmpty());

    RunSql("DROP TRIGGER refuse");
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(OnDisk().size(), 2u);
}

// A full disk, or a file that may not be read, refuses every commit: the log hears of it once, and nothing is lost.
TEST_F(Storage, SettingsThatCannotBeReadAreReadInOnceTheyCanUnderWhatChangedMeanwhile) {
    tests::ExpectError("The settings cannot be read");
    tests::ExpectError("The settings cannot be saved");
    Settings::SetInt("kept", 1);
    Settings::SetInt("changed", 1);
    // Closing puts both values on disk and makes the next read open the file again, which is where
    // the refusal strikes.
    Settings::Close();
    {
        tests::RefusingStorage storage;
        storage.Forbid(std::string(PlatformFiles::Settings));
        // The stored 1 cannot be reached, so the fallback comes back.
        EXPECT_EQ(Settings::GetInt("kept", 9), 9);
        Settings::SetInt("changed", 2);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(Settings::Save());
        EXPECT_EQ(LinesThatBegin("The settings"), 1u);
        // Written with its namespace because Storage alone names the test fixture here.
        const auto refusal = engine::Storage::LatestRefusal();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->file, SettingsPath());
        EXPECT_FALSE(refusal->IsFull());
    }
    // The refusing storage ended with its block, so the file can be opened now. The stored values
    // go in beneath the pending change: "kept" comes from the disk, while "changed" stays 2.
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("kept"), 1);
    EXPECT_EQ(OnDisk(), (SettingsFile::Values{{"changed", 2}, {"kept", 1}}));

    tests::RefusingStorage storage;
    storage.FillUp();
    // Three frames fail with 3, 4 and 5. This is a new run of refusals, so it earns one new line
    // in the log, and after the lift only the last value is written.
    for (int value = 3; value < 6; ++value) {
        Settings::SetInt("changed", value);
        tests::Frames::Step();
    }
    EXPECT_EQ(LinesThatBegin("The settings cannot be saved"), 1u);
    EXPECT_TRUE(engine::Storage::LatestRefusal()->IsFull());
    storage.Lift();
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(OnDisk().at("changed"), SettingsFile::Value(5));
}

// A full disk refuses what opening the settings writes, not what they hold: the player's language and account are
// read as they stand, and what changes meanwhile goes over them once the disk takes it.
TEST_F(Storage, SettingsOnAFullDiskAreReadAsTheyStand) {
    tests::ExpectError("The settings cannot be read");
    Settings::SetInt("kept", 1);
    Settings::SetInt("changed", 1);
    Settings::Close();
    tests::RefusingStorage storage;
    storage.FillUp();
    // Unlike a forbidden file, one on a full disk can still be read, so this is the stored value.
    EXPECT_EQ(Settings::GetInt("kept"), 1);
    Settings::SetInt("changed", 2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Settings::Save());
    // One line covers the trouble on opening and the three refused saves together.
    ASSERT_EQ(LinesThatBegin("The settings"), 1u);
    EXPECT_THAT(tests::LoggedLines().front().message, HasSubstr(SettingsPath().string()));

    storage.Lift();
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(OnDisk(), (SettingsFile::Values{{"changed", 2}, {"kept", 1}}));
}

// The disk's own refusal, for the log names the file that failed, which SQLite's words do not.
TEST_F(Storage, SettingsThatTheDiskRefusesAreNamedAndKept) {
    tests::ExpectError("The settings cannot be read");
    Settings::SetInt("kept", 1);
    Settings::Close();
    // SQLite keeps its write-ahead log in a file of this name, so a folder in that place stops it
    // from opening the database. The += appends to the name itself, where /= would start a new
    // path element.
    const fs::path journal = fs::path(SettingsPath()) += "-wal";
    fs::create_directory(journal);
    EXPECT_EQ(Settings::GetInt("kept", 9), 9);
    ASSERT_EQ(LinesThatBegin("The settings cannot be read"), 1u);
    EXPECT_THAT(tests::LoggedLines().front().message, HasSubstr(SettingsPath().string()));

    fs::remove(journal);
    EXPECT_TRUE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("kept"), 1);
}

// What waits in the journal counts, and a name that a URI would read otherwise is the file's own.
TEST_F(Storage, AFileReadAsItStandsHasWhatWaitsInItsJournal) {
    // In a URI the ? would begin a query, the # a fragment, and %20 would turn into a space.
    for (const fs::path& file : {SettingsPath(), DataFolder().Resolve("odd ?#%20.db")}) {
        SettingsFile(file).Commit(false, {{"old", 1}});
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
        // With automatic checkpoints off, the new row stays in the journal and is not copied into
        // the main file.
        EXPECT_EQ(sqlite3_exec(writer, "PRAGMA wal_autocheckpoint = 0; INSERT INTO settings VALUES('new', 2)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        // The writer is still open here on purpose: closing the last connection would move the
        // journal into the main file and leave nothing to test.
        EXPECT_EQ(SettingsFile::Peek(file), (SettingsFile::Values{{"new", 2}, {"old", 1}})) << file;
        sqlite3_close(writer);
    }
}

// The id serves the run that could not keep it, and is kept once it can be; one that cannot be read is left as it is.
TEST_F(Storage, TheDeviceIdIsKeptOnceItCanBeAndNeverWrittenOver) {
    tests::ExpectError("device.id: No space left on device");
    tests::ExpectError("device.id: Permission denied");
    tests::RefusingStorage storage;
    storage.FillUp();
    // The disk is full, so the id is made but cannot be stored; it must still be the one kept
    // after the lift.
    const std::string made = Device::UniqueIdentifier();
    EXPECT_FALSE(Device::KeepIdentifier());
    storage.Lift();
    EXPECT_TRUE(Device::KeepIdentifier());
    EXPECT_EQ(DataFolder().ReadText(PlatformFiles::DeviceId), made);

    // After a stop the id is looked up afresh, so the next call has to go to the file.
    Loop::Stop();
    storage.Forbid(std::string(PlatformFiles::DeviceId));
    // The file exists but may not be read, so this run gets another id for the time being.
    EXPECT_NE(Device::UniqueIdentifier(), made);
    EXPECT_FALSE(Device::KeepIdentifier());
    storage.Lift();
    EXPECT_TRUE(Device::KeepIdentifier());
    // Keeping succeeds by going back to the stored id; the passing one must not replace it.
    EXPECT_EQ(DataFolder().ReadText(PlatformFiles::DeviceId), made);
    Loop::Stop();
    EXPECT_EQ(Device::UniqueIdentifier(), made);
}

TEST_F(Storage, ADamagedSettingsFileIsSetAside) {
    tests::ExpectError("settings.db.damaged-2");
    tests::AllowError("The settings file is damaged");
    // Reads a setting from inside the logging, so the damage must be reported at a point where the
    // settings can be entered again.
    const support::Log::Listener reader([](const auto&) { Settings::GetInt("read while logging"); });
    const std::string rubbish(5000, 'x');
    DataFolder().WriteText(PlatformFiles::Settings, rubbish);
    // The long value goes into a new file, while the damaged one is set aside with its bytes
    // unchanged.
    Settings::SetString("long", rubbish);
    Settings::Close();
    EXPECT_EQ(DataFolder().ReadText("settings.db.damaged"), rubbish);
    EXPECT_EQ(OnDisk().size(), 1u);

    // Half a file is damaged too. The name ending in .damaged is already taken, so this one gets
    // the ending -2 that the expected error names.
    fs::resize_file(SettingsPath(), fs::file_size(SettingsPath()) / 2);
    EXPECT_FALSE(Settings::HasKey("long"));
    Settings::SetInt("fresh", 1);
    EXPECT_TRUE(Settings::Save());
}

TEST_F(Storage, FilesAreReplacedWholeAndStayPrivate) {
    const Folder& folder = DataFolder();
    EXPECT_EQ(folder.Read("a/b.bin"), std::nullopt);
    folder.WriteText("a/b.bin", "a longer first text");
    // Opened before the second write. The old text must stay readable through it, which holds when
    // the file is replaced by another and not overwritten in place.
    std::ifstream reader(folder.Resolve("a/b.bin"));
    // A full path is accepted as long as it lies inside the folder.
    folder.WriteText((folder.Path() / "a/b.bin").string(), "second");

    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "a longer first text");
    EXPECT_EQ(folder.ReadText("a/b.bin"), "second");
    EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
    EXPECT_THROW(folder.WriteText("a", "over a folder"), std::system_error);
    // Only the folder "a" is left, so the failed write has not left a draft behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_TRUE(folder.Delete("a/b.bin"));
    EXPECT_FALSE(folder.Delete("a/b.bin"));
}

TEST_F(Storage, ADraftThatAKilledWriterLeftGoesAtTheNextStart) {
    const Folder& folder = DataFolder();
    folder.WriteText("pictures/A001", "whole");
    const fs::path abandoned = folder.Path() / "pictures/.draft-Xy12ab";
    const fs::path fresh = folder.Path() / ".draft-Cd34ef";
    std::ofstream(abandoned) << "half";
    std::ofstream(fresh) << "being written";
    // Age decides which draft goes: this one looks five minutes old, while the other was written a
    // moment ago.
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::minutes(5));

    // Opening a folder does the sweeping, in its subfolders as well.
    const Folder reopened(folder.Path());
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(fresh)) << "Another writer may be about to rename it";
    EXPECT_EQ(reopened.ReadText("pictures/A001"), "whole");
}

TEST_F(Storage, NoPathLeavesTheFolder) {
    // The neighbour's path begins with the folder's own path, so a plain comparison of prefixes
    // would take it for something inside.
    const Folder outside(DataFolder().Path().string() + "-neighbour");
    outside.WriteText("file", "theirs");
    fs::create_directory_symlink(outside.Path(), DataFolder().Path() / "link");

    // Covers a climb out, a full path elsewhere, a symbolic link to an existing and to a new file,
    // a link behind a missing folder, an empty path, and a zero byte at which system calls would
    // cut the name to "a".
    const std::string paths[]{
        "../tarvelund-neighbour/file", outside.Resolve("file"), "link/file", "link/new", "missing/../link/file", "",
        std::string("a\0b", 3)};
    for (const std::string& path : paths) {
        EXPECT_THROW(DataFolder().Read(path), std::invalid_argument) << path;
        EXPECT_THROW(DataFolder().WriteText(path, "ours"), std::invalid_argument) << path;
        EXPECT_THROW(DataFolder().Delete(path), std::invalid_argument) << path;
    }
    // Clearing must remove the link itself and not follow it to the neighbour's files.
    DataFolder().Clear();
    EXPECT_EQ(outside.ReadText("file"), "theirs");
}

TEST_F(Storage, ClearingSparesWhatThePlatformKeeps) {
    DataFolder().WriteText("content/cards", "x");
    DataFolder().WriteText(PlatformFiles::Deployment, "");
    // Protecting a text also brings the key file into being, just as asking for the device id
    // below creates its file, so both exist before the clearing.
    Settings::SetString("password", KeyStore::Protect("hunter2"));
    Settings::Save();
    const std::string device = Device::UniqueIdentifier();

    DataFolder().Clear();
    EXPECT_FALSE(fs::exists(DataFolder().Path() / "content"));
    EXPECT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(DataFolder().ReadText(PlatformFiles::DeviceId), device);
    EXPECT_TRUE(DataFolder().Exists(PlatformFiles::Key));
    EXPECT_TRUE(DataFolder().Exists(PlatformFiles::Deployment));
}

TEST_F(Storage, TheKeyStoreReplacesADamagedKeyAndOpensOnlyItsOwnTexts) {
    tests::ExpectError("The key file is damaged");
    // A damaged key cannot be used, so Protect must put a new one in its place before it can seal
    // anything.
    DataFolder().WriteText(PlatformFiles::Key, "short");
    std::string stored = KeyStore::Protect("hunter2");
    EXPECT_EQ(KeyStore::Unprotect(stored), "hunter2");
    EXPECT_EQ(fs::status(DataFolder().Resolve(PlatformFiles::Key)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_FALSE(KeyStore::IsProtected("hunter2"));
    EXPECT_EQ(KeyStore::Unprotect("hunter2"), std::nullopt);
    // Changes one character for certain: an A becomes B, and anything else becomes A. The altered
    // text must be refused, not opened to something else.
    stored[20] = stored[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(KeyStore::Unprotect(stored), std::nullopt);
}

TEST_F(Storage, DeploymentSettingsAreOverriddenKeyByKey) {
    const Deployment::Key host("hostAddress_ir", Deployment::WebAddress());
    const Deployment::Key masterKey("masterKey", Deployment::HexBytes(16));
    // The 32 digits make 16 bytes, the last of them 1. The second key is misspelt, so the address
    // keeps its built-in value and the log names the unknown key.
    DataFolder().WriteText(PlatformFiles::Deployment, "masterKey: 00000000000000000000000000000001\nhostAdress: x");
    Deployment::Validate();
    EXPECT_EQ(host.Value(), "http://127.0.0.1:47810/");
    EXPECT_EQ(masterKey.Value().back(), 1);
    EXPECT_TRUE(tests::WasLogged("unknown key hostAdress"));

    // An override given in code replaces the value from then on.
    Deployment::Override("hostAddress_ir", "https://example.org");
    EXPECT_EQ(host.Value(), "https://example.org");
}

TEST_F(Storage, ABadDeploymentSettingStopsStartUpWithoutBeingQuoted) {
    // These keys are passed to nobody, so declaring them is what makes Loop::Start check them;
    // they must exist before it runs.
    const Deployment::Key host("hostAddress_ir", Deployment::WebAddress());
    const Deployment::Key masterKey("masterKey", Deployment::HexBytes(16));
    const Deployment::Key port("testPort", Deployment::Integer(1, 65535));
    // Wherever a case gives a wrong value, it holds the word "hunter2", which the message must not
    // repeat. 65536 is one above the allowed range, and the empty file fails because testPort has
    // no value at all.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"masterKey: hunter2", "masterKey: expected 32 hexadecimal digits"},
        {"masterKey: [hunter2]", "deployment.yaml:1: masterKey: expected a single value"},
        {"a: 1\na: hunter2", "deployment.yaml:2: a: expected a single value"},
        {"hostAddress_ir: file:///hunter2", "hostAddress_ir: expected an address"},
        {"testPort: 65536", "testPort: expected a whole number from 1 to 65535"},
        {"", "testPort: expected"},
        {"a: 1\nb: *hunter2", "deployment.yaml:2: expected"},
        {"hunter2", "deployment.yaml: expected"},
    };
    for (const auto& [file, message] : cases) {
        DataFolder().WriteText(PlatformFiles::Deployment, file);
        EXPECT_THAT([] { Loop::Start(""); },
                    testing::ThrowsMessage<Deployment::Error>(AllOf(HasSubstr(message), Not(HasSubstr("hunter2")))));
    }
}

}  // namespace
