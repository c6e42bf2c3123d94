#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "standin/server/Clock.h"

namespace standin {

// How a server is set up.
struct Options {
    // The content, pictures and development secrets that lie beside this program; the rest as below.
    static Options Installed();
    // Takes the secrets that a client's deployment file sets.
    void ReadDeployment(const std::filesystem::path& file);

    std::filesystem::path content;   // The catalogues' sources: cards.yaml, strings/ and so on.
    std::filesystem::path pictures;  // One <card code>.dxt for each card. Empty: none are offered.
    std::filesystem::path data;      // Where the accounts are kept. Empty: in memory only.

    std::string masterKey;  // 32 hexadecimal digits, the same as the client's.
    std::string claimSalt;  // Signs the claims of video rewards; the same as the client's.

    int locatorPort = 0;  // 0: any free port.
    int gamePort = 0;

    std::uint32_t seed = 1;
    std::optional<Time> clockStandsAt;  // If set, time passes only through Server::Advance.
};

}  // namespace standin
