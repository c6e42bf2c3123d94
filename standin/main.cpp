/*
 * Runs the server as a program: blocks the ending signals, reads the options, starts the server,
 * opens the ticket league, reports the addresses and sleeps until a signal comes. A standard
 * exception on the way, such as one for a bad argument, is logged and becomes a failure exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <span>

#include "standin/server/Server.h"
#include "standin/server/World.h"
#include "standin/server/features/TicketLeague.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace {

constexpr std::string_view usage =
    "Usage: tarvelund-standin [--data FOLDER] [--deployment FILE] [--locator-port N] [--game-port N] [--seed N]";

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies under the
    // working folder.
    const auto base = data && *data ? data : std::filesystem::path(home ? home : ".") / ".local" / "share";
    return base / "tarvelund-standin";
}

int ReadNumber(std::string_view name, std::string_view value, int most) {
    // The fallback of -1 is out of range, so text that is no number is refused by the same check
    // as a negative one.
    const int number = support::ToInt(value, -1);
    if (number >= 0 && number <= most) return number;
    throw std::invalid_argument(std::string(name) + ": expected a number from 0 to " + std::to_string(most));
}

standin::Options ReadOptions(std::span<char*> arguments) {
    standin::Options options = standin::Options::Installed();
    options.data = DefaultDataFolder();
    options.locatorPort = 47810;
    options.gamePort = 47811;
    options.seed = std::random_device()();

    // Arguments are taken in pairs, so a last name without a value ends in the usage text. If an
    // option comes twice, the later one wins.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        if (arguments.size() < 2) throw std::invalid_argument(std::string(usage));
        const std::string_view name = arguments[0];
        const std::string_view value = arguments[1];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--deployment") {
            // Replaces just the secrets that this file sets; Installed has already read those
            // beside the program.
            options.ReadDeployment(value);
        } else if (name == "--locator-port") {
            options.locatorPort = ReadNumber(name, value, UINT16_MAX);
        } else if (name == "--game-port") {
            options.gamePort = ReadNumber(name, value, UINT16_MAX);
        } else if (name == "--seed") {
            // ReadNumber returns an int, so a seed given here ends at 2147483647, while a random
            // one may use all 32 bits.
            options.seed = ReadNumber(name, value, INT32_MAX);
        } else {
            throw std::invalid_argument(std::string(usage));
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) try {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    standin::Server server(ReadOptions(std::span(arguments, count).subspan(1)));
    // The ticket league keeps to one calendar, whenever the server is started.
    server.Do([](standin::World& world) {
        world.Get<standin::TicketLeague>().Open(std::chrono::sys_days(std::chrono::January / 1 / 2025));
    });
    // Flushed, since output to a pipe is buffered and a program waiting for this line would not
    // see it while main sleeps.
    std::cout << "Ready: locator " << server.locator().Address() << "/, game server 127.0.0.1:" << server.GamePort()
              << '\n'
              << std::flush;
    int received = 0;
    // Takes whichever signal comes first. Returning then destroys the server, which stops its
    // link.
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    support::Log::Error(failure.what());
    return EXIT_FAILURE;
}
