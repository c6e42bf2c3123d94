#pragma once

#include <list>

#include "social/friends/FriendsManager.h"
#include "tests/flows/Flow.h"
#include "tests/standin/TestClient.h"

namespace Lumo::Tarvelund {

// A flow with other players on the server, whose clients are the protocol alone.
class FriendsFlow : public Flow {
protected:
    struct Other : standin::TestClient {
        using TestClient::TestClient;

        standin::AccountId id = 0;

        // The payloads that were pushed under that code since the last look.
        std::vector<std::string> Heard(ProcessCode pushed);
    };

    // Logs another player in.
    Other& Stranger(const std::string& name);
    Other& Befriended(const std::string& name);
    void Say(Other& writer, const std::string& text);
    // Gives the challenge's number.
    std::string ChallengeBy(Other& challenger);

    void OpenFriends();
    void OpenChat(const std::string& name);
    // Of either list. Waits for it.
    Ref<SceneItem> RowOf(const std::string& name);
    void Press(const std::string& name, std::string_view control) { robot.Press(RowOf(name)->Find(control)); }
    std::vector<std::string> Sent(ProcessCode code);

private:
    std::list<Other> others_;
};

}  // namespace Lumo::Tarvelund
