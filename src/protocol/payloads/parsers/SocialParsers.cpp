/*
 * Turns the text of friend, challenge, chat and inbox answers into records. Lists are mostly cut
 * into entries by '^', '@' or '$', and the entries into fields by '@' or '#'. The helpers at the
 * top read one entry and are shared by the functions below. Those differ in what a bad entry
 * costs: single records pass the failure on, while several lists log the entry through LeaveOut
 * and keep the others.
 */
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
    // The reader is passed by reference, so this goes on at the eleventh field, where
    // ReadDescription stopped.
    fields.Read(f.numOfWin, f.numOfLose);
    return f;
}

// Reports a bad line by an empty result instead of a failure, so that getChatElement can refuse it
// and getChatElements can skip it.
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

// An empty list is no list: the friends that the client knows stay as they are.
std::vector<Friend> GetFriends(std::string_view desc) {
    Require(!desc.empty(), "There are no friends");
    return ReadEntries(
        desc, "^",
        [](std::string_view text) {
            Fields fields(text, "@");
            // The number of fields tells the form: exactly three is the short one, and any other
            // number is read as the full one.
            if (fields.Count() != 3) return ReadFullFriend(fields);
            Friend f;
            fields.Read(f.profileID, f.NickName, f.ProfileStatus);
            return f;
        },
        "a friend");
}

Friend RequestFriendShipStateResponse(std::string_view desc) {
    Require(!desc.empty(), "There is no friend");
    Fields fields(desc, "@");
    // Fewer than four fields hold no description. The caller then gets a Friend as built, not a
    // failure.
    return fields.Count() < 4 ? Friend{} : ReadDescription(fields);
}

std::vector<Friend> GetprofileAvailibilityStatusResponse(std::string_view desc) {
    Fields pieces(desc, "^");
    pieces.Next();  // Not a player.
    std::vector<Friend> players;
    // The count starts at 1 because the piece skipped above has place 0, so the log names the
    // place in the text.
    for (std::size_t at = 1; !pieces.AtEnd(); ++at) {
        Fields fields(pieces.Next(), "@");
        Friend player;
        try {
            // Two fields are only a player's number and status; otherwise the full form is
            // expected.
            if (fields.Count() == 2)
                fields.Read(player.profileID, player.ProfileStatus);
            else
                player = ReadFullFriend(fields);
            players.push_back(std::move(player));
        } catch (const support::FormatError& failure) {
            LeaveOut("a player's presence", at, failure);
        }
    }
    // A text of one piece names no player, and an empty list is right. If players were named but
    // none could be read, the whole answer fails.
    Require(pieces.Count() == 1 || !players.empty(), "No player's presence can be read");
    return players;
}

AcceptOrDecline GetAcceptOrDecline(std::string_view desc) {
    TextCursor cursor(desc);
    // The flag is "0" for yes: "0abc" is an acceptance by "abc". The braces evaluate in order, so
    // the flag is taken before the rest.
    return {.Accept = cursor.Text(1) == "0", .Username = cursor.Rest()};
}

Challenge Challenged(std::string_view desc) {
    Challenge challenge;
    Fields(desc, "#").Read(challenge.ChallengeID, challenge.EnemyNickName);
    return challenge;
}

Challenge SetChallengeResponseResponse(std::string_view desc) {
    Challenge challenge;
    // Unlike in Challenged, the state stands between the number and the nickname.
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

// A line that cannot be read is left out of the history; an empty one, as at the end, is no line. The history is never
// malformed as a whole.
std::vector<ChatElement> getChatElements(std::string_view desc) {
    std::vector<ChatElement> history;
    const std::vector<std::string> pieces = support::Split(desc, '@');
    // Blank pieces are counted too, so a logged place is the position in the text.
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        if (auto element = TryReadChatElement(pieces[at]))
            history.push_back(std::move(*element));
        else if (!support::IsBlank(pieces[at]))
            LeaveOut("a chat line", at, support::FormatError("A chat line is malformed"));
    }
    return history;
}

UnreadCounts GetAllChatNotif(std::string_view desc) {
    UnreadCounts counts;
    const std::vector<std::string> pieces = support::Split(desc, '@');
    // The first blank piece ends the list, and nothing after it is read.
    for (std::size_t at = 0; at < pieces.size() && !support::IsBlank(pieces[at]); ++at) {
        try {
            Fields fields(pieces[at], "#");
            // The count comes first in the text, though the friend is the key: "5#42" stores 5
            // under 42. It needs its own statement, since the order in which a call's arguments
            // are evaluated is not fixed.
            const int count = fields.Next<int>();
            // emplace does not overwrite, so a friend named twice keeps the first count.
            Require(counts.emplace(fields.Next<std::int64_t>(), count).second, "A friend is counted twice");
        } catch (const support::FormatError& failure) {
            LeaveOut("a friend's unread count", at, failure);
        }
    }
    return counts;
}

RecentMessageResponse GetRecentMessages(std::string_view desc) {
    Fields pieces(desc, "^");
    RecentMessageResponse inbox;
    const std::string messages = pieces.Next();
    // A first piece that is empty or begins with '$' means no messages. The discarded ones are in
    // the next piece and are read in either case.
    if (!messages.empty() && !messages.starts_with('$'))
        inbox.RecentMessages = ReadEntries(messages, "$", ReadPlayerMessage, "a message of the inbox");
    inbox.DiscardedMessageIDs = ReadEntries(pieces.Next(), "#", ReadValue<int>, "a discarded message", DropEmpty);
    return inbox;
}

// The entries have no separator, only their lengths: past one that cannot be read, no other can be found. So the list
// keeps those before it, unless there are none.
std::vector<PlayerScore> UserScores(std::string_view desc) {
    std::vector<PlayerScore> scores;
    for (TextCursor cursor(desc); cursor.Remaining() > 0;) {
        try {
            std::string name = cursor.Prefixed(3);
            // The entry is added only once both its parts are read, so a name whose score fails is
            // not kept.
            scores.push_back({.Username = std::move(name), .Score = cursor.Prefixed(3)});
        } catch (const support::FormatError& failure) {
            if (scores.empty()) throw;
            // The number of scores kept is also the place of the entry that failed, counted from
            // 0.
            LeaveOut("a player's score, and those after it,", scores.size(), failure);
            break;
        }
    }
    return scores;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
