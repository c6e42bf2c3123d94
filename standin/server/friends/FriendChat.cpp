#include "standin/server/friends/FriendChat.h"

#include <algorithm>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/friends/Companions.h"
#include "standin/server/friends/Friends.h"
#include "support/DateTime.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int longestLine = 200;
constexpr std::size_t mostWaiting = 200;  // From one friend; the oldest give way.

struct Thread {
    int lastNumber = 0;                  // Counts the lines of both sides.
    int lastWritten = 0;                 // Whoever writes has read what came before.
    std::map<int, std::string> waiting;  // The friend's unconfirmed lines, by number.
};
DESCRIBE_RECORD(Thread, lastNumber, lastWritten, waiting);

struct Threads {
    static constexpr std::string_view key = "threads";
    static constexpr bool lasting = true;

    std::map<AccountId, Thread> with;
};
DESCRIBE_RECORD(Threads, with);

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
    const int number = sent.lastWritten = received.lastNumber = ++sent.lastNumber;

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
void FriendChat::Add(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 4);
    Account& reader = world.Get<Friends>().FriendOf(request.Sender(), fields[1]);
    const std::string& text = fields[3];
    Require(fields.size() == 4 && !support::Contains(text, "@"), Error::ImproperCharacter);
    Require(!text.empty() && support::Length(text) <= longestLine, Error::NotSuccessfull);
    request.Answer(Post(request.Sender(), reader, text));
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

// A former friend's lines are not counted, for the player could never open them.
void FriendChat::CountUnread(Request& request) {
    const Account& player = request.Sender();
    std::vector<std::string> counts;
    for (const auto& [writer, thread] : player.Read<Threads>().with) {
        const auto unread = std::distance(thread.waiting.upper_bound(thread.lastWritten), thread.waiting.end());
        if (unread > 0 && player.Read<Circle>().With(writer) == FriendRequest::Accepted)
            counts.push_back(Fields("#", unread, writer));
    }
    request.Answer(List("@", counts));
}

}  // namespace standin
