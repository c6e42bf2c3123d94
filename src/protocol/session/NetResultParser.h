#pragma once

#include "app/Base.h"
#include "protocol/payloads/ParseResult.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct GameAction;
}

// The dispatcher. Each frame it takes one server message, offers it to whoever waits for it, gives errors their
// standard reaction, and acts on what nobody asked for. While it is disabled, messages stay in their queue.
class NetResultParser : public Base {
public:
    static ParseResult LastMessage;
    static ParseResult LoginRespondData;

    void ConvertToCommand(const ParseResult& data);
    // Turns one battle event into its commands.
    static void ProcessAction(const GameAction& event);
    // Applies the standard reaction. True when the message is to go no further. A refusal that is not the player's
    // doing is reacted to all the same, but only logged: its words would come up with nobody touching anything.
    static bool ThereIsError(std::optional<Error> error, bool isPlayersDoing = true);
    // What a screen that has told the player of a refusal itself still passes on, so that the refusal is said once:
    // only an error that ends the session, which the dispatcher has to act upon whoever asked.
    static std::optional<Error> LeftToSay(std::optional<Error> error);

private:
    void OnFrame() override;
    // For the messages that count even when they carry an error. True when that is all there is to them.
    bool ProcessPush(const ParseResult& data);
    void ProcessReply(const ParseResult& data);
    void TakeLateAnswer(const ParseResult& data);

    void ProcessNewVersionReleased(const ParseResult& data);
    void ProcessServerUpdating(const ParseResult& data);
    static void ProcessForceLogout();
    static void ProcessMyShopConsumeAcknowledgment();
    void OfferUpdate(bool quitInDebugMode);

    void ProcessLoginReponse(const ParseResult& data);
    void ProcessGetProfileResponse(const ParseResult& data);
    void OpenFirstPage();
    static bool IsMatchRefused(std::optional<Error> error);
    void LeadOutOfRefusal(const ParseResult& data);
    static void ProcessReadyToPlayResponse(const ParseResult& data);
    static void ProcessGetConstantVariablesResponse(const ParseResult& data);

    static void ProcessGeneralBoardArrangement(const ParseResult& data);
    static void ProcessLastEvent(const ParseResult& data);
    static void ProcessTargetList(const ParseResult& data);

    // What the last login found the player in the middle of; the next profile leads back there.
    bool loginResponseUserWasPlaying = false;
    bool loginResponsePlayerInTournament = false;
    bool loginResponsePlayerInFriendlyFight = false;
};

}  // namespace Lumo::Tarvelund
