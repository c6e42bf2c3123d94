#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "tests/common/LogWatch.h"
#include "tests/common/Scratch.h"

const std::filesystem::path& tests::ScratchFolder() {
    static const std::filesystem::path folder = [] {
        // A process that a test starts shares that test's folder.
        if (const char* inherited = std::getenv("TESTS_SCRATCH")) return std::string(inherited);
        std::string pattern = std::filesystem::temp_directory_path() / "tarvelund-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a scratch folder");
        return pattern;
    }();
    return folder;
}

// Keeps the GL driver loaded, so that the leak checker can still tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}

namespace {

// The files that one test leaves are not the next one's: each test starts with empty data, cache and asset folders,
// as it would in a process of its own. The application's own folders stay, for the engine keeps their paths. A process
// that a test starts runs on in that test's folders.
void Empty(const std::filesystem::path& folder, std::string_view kept = {}) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename() == kept) {
            Empty(entry.path());
        } else {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

class FreshFolders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (std::getenv("TESTS_SCRATCH")) return;
        Empty(tests::ScratchFolder() / "data", "tarvelund");
        Empty(tests::ScratchFolder() / "cache", "tarvelund");
        Empty(tests::ScratchFolder() / "assets");
    }
};

}  // namespace

// A test program passes whether CTest runs each test in a process of its own or one process runs them all, in any
// order: what a test leaves behind is reset, by the listeners here and, where the engine runs, by its stop.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
    setenv("XDG_DATA_HOME", (tests::ScratchFolder() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (tests::ScratchFolder() / "cache").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tests::InstallLogWatch();

    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!std::getenv("TESTS_SCRATCH")) std::filesystem::remove_all(tests::ScratchFolder(), ignored);
    return result;
}
