#pragma once

// What every fuzzer here shares: a check that stops the run, a folder of its own, and a watch on the log.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/FormatError.h"
#include "support/Log.h"

namespace fuzzing {

// Stops the run, so that libFuzzer keeps the input, when the code under test breaks what it promises.
[[noreturn]] inline void Broken(std::string_view promise) {
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    __builtin_trap();
}

inline void Expect(bool condition, std::string_view promise) {
    if (!condition) Broken(promise);
}

// Runs a parse that may refuse its input with support::FormatError, and with nothing else.
template <class Parse>
bool Refuses(Parse&& parse) {
    try {
        parse();
        return false;
    } catch (const support::FormatError&) {
        return true;
    } catch (const std::exception& failure) {
        Broken(std::string("threw past its boundary: ") + failure.what());
    }
}

// Which of `count` ways an input goes, by its first byte; a digit stands for itself, so that a seed line can begin with
// the number of its way.
inline std::size_t Choose(char first, std::size_t count) {
    const auto byte = static_cast<unsigned char>(first);
    return (byte >= '0' && byte <= '9' ? byte - '0' : byte) % count;
}

// A fresh folder under the temporary one, for the data and cache folders of the process. It goes when the process ends.
inline std::filesystem::path MakeScratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarvelund-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) Broken("a scratch folder can be made");
    static std::filesystem::path folder;
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return folder;
}

// An exception that something inside caught and logged was thrown where no input should lead: it counts as broken,
// unless it was caught at one of the places given, which log a refusal by design. Errors are what bad input is
// expected to bring.
class LogWatch {
public:
    explicit LogWatch(std::vector<std::string> allowedPlaces = {})
        : listener_([allowed = std::move(allowedPlaces)](const support::Log::Entry& entry) {
              using enum support::Log::Kind;
              if (entry.kind == Exception && std::ranges::find(allowed, entry.trace) != allowed.end()) return;
              if (entry.kind == Exception || entry.kind == Assert)
                  Broken("logged " + entry.message + " " + entry.trace);
          }) {
        support::Log::SetEcho(false);
    }

private:
    support::Log::Listener listener_;
};

}  // namespace fuzzing
