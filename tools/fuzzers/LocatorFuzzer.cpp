// Takes its input for the configuration that the locator serves, and applies it as the start of a run does.

#include "GameHarness.h"
#include "Promise.h"
#include "app/content/NetContent.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

using namespace Lumo::Tarvelund;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const fuzzing::LogWatch watch;
    const std::string document(data, size);
    Network& network = Base::network();

    std::optional<bool> mayConnect;
    // The caller logs a refusal and fetches the document again.
    const bool refused = fuzzing::Refuses([&] { mayConnect = network.ParseConfigString(document); });
    // A document that is only a byte-order mark is no XML, and is refused.
    if (support::WithoutBom(document).empty()) {
        fuzzing::Expect(refused || mayConnect == false, "an empty document connects nothing");
    }

    // Only a notice that blocks the client keeps it from connecting, and such a notice reaches the player.
    int notices = 0;
    while (const auto message = network.PeekMessage()) {
        fuzzing::Expect(message->ProcessCode == GameClient::ProcessCode::ServerUpdating, "the locator sends notices");
        ++notices;
    }
    if (mayConnect == false && !document.empty()) fuzzing::Expect(notices > 0, "a blocked client is told why");
    fuzzing::SettleGame();
    return 0;
}
