#include "standin/server/friends/FriendChat.h"

#include <algorithm>
#include <vector>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/friends/Companions.h"
#include "standin/server/friends/Friends.h"
#include "support/Crypto.h"
#include "support/DateTime.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int longestLine = 200;
constexpr std::size_t mostWaiting = 200;  // From one friend; the oldest give way.
constexpr std::size_t mostAnswered = 16;  // A device has one request in flight; a few devices may share an account.

// A line that was stored, and the request that brought it.
struct Answered {
    std::string
        request;  // A digest of what tells the request apart: its device, its frame's date and number, its text.
    std::string line;
};
DESCRIBE_RECORD(Answered, request, line);

struct Thread {
    int lastNumber = 0;                  // Counts the lines of both sides.
    std::map<int, std::string> waiting;  // The friend's lines that the player's phone has not yet shown, by number.
    std::vector<Answered> answered;      // The writer's latest lines, oldest first.
};
DESCRIBE_RECORD(Thread, lastNumber, waiting, answered);

struct Threads {
    static constexpr std::string_view key = "threads";
    static constexpr bool lasting = true;

    std::map<AccountId, Thread> with;
};
DESCRIBE_RECORD(Threads, with);

// The same request, sent again by a client whose link dropped before the answer came, bears the same frame; another
// line with the same text, written on purpose, comes in another frame.
std::string RequestDigest(const Request& request) {
    const std::string identity = Fields("#", request.credentials.device, request.stamp, request.payload);
    return support::ToHex(support::Sha256(support::AsBytes(identity)));
}

// What the request was answered with before, if it was.
const std::string* AnsweredBefore(const Account& writer, const Account& reader, const std::string& digest) {
    const auto& threads = writer.Read<Threads>().with;
    const auto thread = threads.find(reader.Id());
    if (thread == threads.end()) return nullptr;
    const auto found = std::ranges::find(thread->second.answered, digest, &Answered::request);
    return found == thread->second.answered.end() ? nullptr : &found->line;
}

}  // namespace

STANDIN_FEATURE(FriendChat);

FriendChat::FriendChat(World& owner) : Feature(owner) {
    Handle(ProcessCode::AddChat, &FriendChat::Add);
    Handle(ProcessCode::GetChat, &FriendChat::Fetch);
    Handle(ProcessCode::GetChatConfirm, &FriendChat::Confirm);
    Handle(ProcessCode::GetAllChatNotif, &FriendChat::CountUnread);
}

std::string FriendChat::Post(Account& writer, Account& reader, const std::string& text) {
    Thread& sent = writer.Edit<Threads>().with[reader.Id()];
    Thread& received = reader.Edit<Threads>().with[writer.Id()];
    const int number = received.lastNumber = ++sent.lastNumber;

    // The client shows the time as it stands, and runs on this very machine.
    const auto time = support::DateTime::FromUnixSeconds(world.clock.Seconds()).ToLocalTime();
    const std::string line = Fields("#", number, writer.Id(), time.ToString("yyyy-MM-dd HH:mm"), text,
                                    wire::ChatType::Friendly, /*chat id*/ number);
    received.waiting[number] = line;
    if (received.waiting.size() > mostWaiting) received.waiting.erase(received.waiting.begin());
    world.Push(reader.Id(), ProcessCode::AddChatResponse, line);
    return line;
}

// "0#friend#kind#text"
// A line is stored once, though its request comes again after the server was restarted, when the memory of the link
// is gone: what it was answered with is kept with the thread, and stored with the line in one go.
void FriendChat::Add(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 4);
    Account& reader = world.Get<Friends>().FriendOf(request.Sender(), fields[1]);
    const std::string& text = fields[3];
    Require(fields.size() == 4 && !support::Contains(text, "@"), Error::ImproperCharacter);
    Require(!text.empty() && support::Length(text) <= longestLine, Error::NotSuccessfull);
    const std::string digest = RequestDigest(request);
    if (const std::string* stored = AnsweredBefore(request.Sender(), reader, digest)) return request.Answer(*stored);

    const std::string line = Post(request.Sender(), reader, text);
    auto& answered = request.Sender().Edit<Threads>().with[reader.Id()].answered;
    answered.push_back({.request = digest, .line = line});
    if (answered.size() > mostAnswered) answered.erase(answered.begin());
    request.Answer(line);
    world.Get<Companions>().OnLine(reader, request.Sender(), text);
}

// "-1#-1#friend#kind"
void FriendChat::Fetch(Request& request) {
    const Account& writer = world.Get<Friends>().FriendOf(request.Sender(), ReadFields(request.payload, '#', 4)[2]);
    std::vector<std::string> page;
    for (const auto& [number, line] : request.Sender().Edit<Threads>().with[writer.Id()].waiting) {
        if (page.size() < pageSize) page.push_back(line);
    }
    request.Answer(List("@", page));
}

// "number#friend#kind"
void FriendChat::Confirm(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 3);
    const Account& writer = world.Get<Friends>().FriendOf(request.Sender(), fields[1]);
    auto& waiting = request.Sender().Edit<Threads>().with[writer.Id()].waiting;
    waiting.erase(waiting.begin(), waiting.upper_bound(ReadNumber(fields[0])));
}

// What the phone has not confirmed is unread, also when the player has written since: a line that the phone kept while
// it was away goes after what came meanwhile. A former friend's lines are not counted, for the player could never open
// them.
void FriendChat::CountUnread(Request& request) {
    const Account& player = request.Sender();
    std::vector<std::string> counts;
    for (const auto& [writer, thread] : player.Read<Threads>().with) {
        const auto unread = thread.waiting.size();
        if (unread > 0 && player.Read<Circle>().With(writer) == FriendRequest::Accepted)
            counts.push_back(Fields("#", unread, writer));
    }
    request.Answer(List("@", counts));
}

}  // namespace standin
