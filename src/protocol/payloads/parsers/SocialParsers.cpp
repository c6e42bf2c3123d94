#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// The ten fields that every long form of a friend starts with.
Friend ReadDescription(Fields& fields) {
    Friend f;
    fields.Read(f.profileID, f.NickName, f.LeagueNumber, f.SubLeagueNumber, f.PeriodicScore, f.Rank, f.Level,
                f.ProfileStatus, f.FRStatus, f.CountryCode);
    return f;
}

Friend ReadFullFriend(Fields& fields) {
    Friend f = ReadDescription(fields);
    fields.Read(f.numOfWin, f.numOfLose);
    return f;
}

std::optional<ChatElement> TryReadChatElement(std::string_view text) {
    ChatElement e;
    const bool whole = Fields(text, "#").TryRead(e.number, e.senderProfileID, e.DT, e.message, e.CT, e.chatid);
    return whole ? std::optional(std::move(e)) : std::nullopt;
}

PlayerMessage ReadPlayerMessage(std::string_view text) {
    PlayerMessage m;
    Fields(text, "#").Read(m.ID, m.Type, m.Date, m.Title, m.Body, m.Picture, m.URL);
    return m;
}

}  // namespace

std::vector<Friend> GetFriends(std::string_view desc) {
    return ReadEach(desc, "^", [](std::string_view text) {
        Fields fields(text, "@");
        if (fields.Count() != 3) return ReadFullFriend(fields);
        Friend f;
        fields.Read(f.profileID, f.NickName, f.ProfileStatus);
        return f;
    });
}

Friend RequestFriendShipStateResponse(std::string_view desc) {
    Require(!desc.empty(), "There is no friend");
    Fields fields(desc, "@");
    return fields.Count() < 4 ? Friend{} : ReadDescription(fields);
}

std::vector<Friend> GetprofileAvailibilityStatusResponse(std::string_view desc) {
    Fields pieces(desc, "^");
    pieces.Next();  // Not a player.
    std::vector<Friend> players;
    while (!pieces.AtEnd()) {
        Fields fields(pieces.Next(), "@");
        Friend& player = players.emplace_back();
        if (fields.Count() == 2)
            fields.Read(player.profileID, player.ProfileStatus);
        else
            player = ReadFullFriend(fields);
    }
    return players;
}

AcceptOrDecline GetAcceptOrDecline(std::string_view desc) {
    TextCursor cursor(desc);
    return {.Accept = cursor.Text(1) == "0", .Username = cursor.Rest()};
}

Challenge Challenged(std::string_view desc) {
    Challenge challenge;
    Fields(desc, "#").Read(challenge.ChallengeID, challenge.EnemyNickName);
    return challenge;
}

Challenge SetChallengeResponseResponse(std::string_view desc) {
    Challenge challenge;
    Fields(desc, "#").Read(challenge.ChallengeID, challenge.State, challenge.EnemyNickName);
    return challenge;
}

FriendlyChipInfo GetFriendlyChipInfo(std::string_view desc) {
    FriendlyChipInfo chips;
    Fields(desc, "#").Read(chips.CurrentChips, chips.MaxChips, chips.RemainingSeconds);
    return chips;
}

ChatMessage GetChatMessage(std::string_view desc) {
    return {.Username = ReadSubTag(desc, "pusr"), .Message = ReadSubTag(desc, "pmsg")};
}

ChatElement getChatElement(std::string_view desc) {
    auto element = TryReadChatElement(desc);
    Require(element.has_value(), "A chat line is malformed");
    return std::move(*element);
}

// The first line that cannot be read ends the history.
std::vector<ChatElement> getChatElements(std::string_view desc) {
    std::vector<ChatElement> history;
    for (const std::string& piece : support::Split(desc, '@')) {
        auto element = TryReadChatElement(piece);
        if (!element) break;
        history.push_back(std::move(*element));
    }
    return history;
}

UnreadCounts GetAllChatNotif(std::string_view desc) {
    UnreadCounts counts;
    for (const std::string& piece : support::Split(desc, '@')) {
        if (support::IsBlank(piece)) break;
        Fields fields(piece, "#");
        const int count = fields.Next<int>();
        Require(counts.emplace(fields.Next<std::int64_t>(), count).second, "A friend is counted twice");
    }
    return counts;
}

RecentMessageResponse GetRecentMessages(std::string_view desc) {
    Fields pieces(desc, "^");
    RecentMessageResponse inbox;
    const std::string messages = pieces.Next();
    if (!messages.empty() && !messages.starts_with('$'))
        inbox.RecentMessages = ReadEach(messages, "$", ReadPlayerMessage);
    inbox.DiscardedMessageIDs = ReadList<int>(pieces.Next(), "#", DropEmpty);
    return inbox;
}

std::vector<PlayerScore> UserScores(std::string_view desc) {
    std::vector<PlayerScore> scores;
    for (TextCursor cursor(desc); cursor.Remaining() > 0;)
        scores.push_back({.Username = cursor.Prefixed(3), .Score = cursor.Prefixed(3)});
    return scores;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
