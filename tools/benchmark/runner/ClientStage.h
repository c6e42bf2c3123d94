#pragma once

#include <filesystem>
#include <optional>

#include "Stage.h"
#include "standin/android/Phone.h"
#include "standin/server/Server.h"

namespace bench {

// The whole client in real time, on a fresh device and against the stand-ins, at rest in the main menu.
class ClientStage {
public:
    ClientStage();

    // Runs frames until that page has been open for a moment, and gives the time that the longest one took.
    double LongestFrameUntil(std::string_view pageType);
    Stage& stage() { return *stage_; }
    standin::Server& server() { return server_; }

private:
    // The data and cache folders lie in it for as long as it lives.
    struct Device {
        Device();
        ~Device();

        std::filesystem::path folder;
    };

    void StoreAccount();

    Device device_;
    standin::Server server_;
    standin::Phone phone_;
    std::optional<Stage> stage_;
};

}  // namespace bench
