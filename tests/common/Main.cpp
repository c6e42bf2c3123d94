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

// CTest runs each test in a process of its own, so tests may leave static state behind.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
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
