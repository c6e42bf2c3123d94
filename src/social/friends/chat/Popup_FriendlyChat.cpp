#include "social/friends/chat/Popup_FriendlyChat.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/Stored.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/player/Player.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Press.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendRows.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/chat/ChatHistory.h"
#include "social/friends/chat/ChatOutbox.h"
#include "support/Crypto.h"
#include "support/Log.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using ChatData = Popup_FriendlyChat::ChatData;

constexpr int mostPages = 50;  // In one opening, so that a server which never ends cannot hold the player.

const Stored<int> totalUnread{"FriendlyChat.TotolNews"};

// The separators of a chat payload travel as their full-width twins.
constexpr std::pair<std::string_view, std::string_view> lookAlikes[] = {{"#", "\uFF03"}, {"@", "\uFF20"}};

std::string Disguised(std::string text) {
    for (const auto& [separator, twin] : lookAlikes) text = support::Replace(text, separator, twin);
    return text;
}

std::string AsTyped(std::string text) {
    for (const auto& [separator, twin] : lookAlikes) text = support::Replace(text, twin, separator);
    return text;
}

int Sum(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, INT_MAX));
}

bool Holds(const ChatData& data, const ChatElement& line) {
    return std::ranges::count(data.list, line.number, &ChatElement::number) > 0;
}

// In the server's order, though a line may come after those that followed it, as one that a gap kept back does.
void InsertInOrder(std::vector<ChatElement>& list, const ChatElement& line) {
    const auto later = std::ranges::find_if(list, [&](const ChatElement& held) { return held.number > line.number; });
    list.insert(later, line);
}

void Merge(ChatData& data, std::span<const ChatElement> lines, int unread) {
    for (const ChatElement& line : lines) {
        if (!Holds(data, line)) InsertInOrder(data.list, line);
    }
    data.news = Sum(data.news, unread);
}

// Starts from the file and not from an open popup's copy, which a push may have outdated or a reply outlived.
ChatData Record(int profileId, std::span<const ChatElement> lines, int unread = 0) {
    ChatData data = Popup_FriendlyChat::LoadChatData(profileId);
    Merge(data, lines, unread);
    return Popup_FriendlyChat::SaveChatData(std::move(data));
}

// The same, in the history of an account that may no longer be the one signed in.
ChatData Record(const std::string& file, int profileId, std::span<const ChatElement> lines) {
    ChatData data = ChatHistory::Read(file, profileId);
    Merge(data, lines, 0);
    return ChatHistory::Write(file, std::move(data));
}

std::string BaseName(int profileId) {
    return "ChatData." + std::to_string(profileId) + ".chat";
}

// Each account that signs in on the device has its own folder of chats, so that nobody reads what a friend wrote to
// another account. The folder's name is a digest, and says nothing of the account.
std::string OwnFolder() {
    const Player& player = Base::game().player;
    const std::string owner = player.Username().empty() ? player.ThirthPartyId() : player.Username();
    return "Chats/" + support::ToHex(support::Sha256(support::AsBytes(owner))).substr(0, 16) + "/";
}

// Chats were once kept for the device alone, directly in the data folder. Such a file goes to the first account that
// reads it: the one signed in when the game was updated, whose friends' rows read every file of theirs. It moves
// unread, so that one which may not be read yet is the account's all the same, and is read once it may be.
void AdoptEarlierFile(int profileId, const std::string& own) {
    const std::string earlier = BaseName(profileId);
    const engine::Folder& folder = engine::DataFolder();
    if (!folder.Exists(earlier) || folder.Exists(own)) return;
    try {
        folder.Move(earlier, own);
    } catch (const std::exception& failure) {
        support::Log::Error(fmt::format("Can't move the chat history {} to {}: {}", earlier, own, failure.what()));
    }
}

void RefreshBadge(int profileId) {
    const auto page = Base::guiManager().CurrentPage<GUI_Friendly>();
    if (!page) return;
    if (const auto row = UIFriendItemBase::FindInTransform(*page->friendList, profileId))
        row.As<UIFriendListItem>()->ShowUnread();
}

}  // namespace

DESCRIBE_COMPONENT(UIFriendlyChatItem, Base) {
    FIELDS(body, footer);
}

DESCRIBE_COMPONENT(Popup_FriendlyChat, GUI_Popup) {
    FIELDS(title, inputField, container, OwnBaseItem, OppBaseItem);
    OPERATIONS(SendChat);
}

DESCRIBE_COMPONENT(LetsTheChatThrough, Base) {}

void LetsTheChatThrough::OnFrame() {
    const bool isChatting = GUIManager::Instance() && guiManager().CurrentPopup().As<Popup_FriendlyChat>();
    if (const auto group = GetComponent<CanvasGroup>()) group->touchable = !isChatting;
}

void UIFriendlyChatItem::UpdateData(const ChatElement& line) {
    number = line.number;
    const std::string typed = AsTyped(line.message);
    const float growth = GeneralEM::GetTextHeight(*body, PlayerName(typed)) - body->rectTransform()->Size().y;
    TransformEM::SetAnchordHeight(*rectTransform(), rectTransform()->Size().y + growth);
    GeneralEM::SetTypedText(*body, typed);

    const auto time = GameStringTable::IsRtlMode() ? support::DateTime::TryParse(line.DT) : std::nullopt;
    footer->SetText(time ? PersianText(GeneralEM::GetPersianDateTime(*time)) : line.DT);
}

int Popup_FriendlyChat::TotolNews() {
    return totalUnread.Get();
}

void Popup_FriendlyChat::SetTotolNews(int count) {
    totalUnread.Set(std::max(count, 0));
}

std::string Popup_FriendlyChat::GetFileName(int profileId) {
    return OwnFolder() + BaseName(profileId);
}

ChatData Popup_FriendlyChat::LoadChatData(int profileId) {
    const std::string file = GetFileName(profileId);
    AdoptEarlierFile(profileId, file);
    return ChatHistory::Read(file, profileId);
}

ChatData Popup_FriendlyChat::SaveChatData(ChatData data) {
    const std::string file = GetFileName(data.profileId);
    return ChatHistory::Write(file, std::move(data));
}

bool Popup_FriendlyChat::OnUnreadCounts(NetRequest& request, const ParseResult& reply) {
    if (const auto* counts = reply.Value<UnreadCounts>(); counts && reply.Succeeded()) {
        SetTotolNews(0);
        for (const auto& [profileId, count] : *counts) {
            SetTotolNews(Sum(TotolNews(), count));
            ChatData data = LoadChatData(static_cast<int>(profileId));
            data.news = count;
            SaveChatData(std::move(data));
        }
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

void Popup_FriendlyChat::OnChatReceived(const ParseResult& message) {
    const auto* line = message.Value<ChatElement>();
    if (!line || !message.Succeeded()) return;
    const auto popup = guiManager().CurrentPopup().As<Popup_FriendlyChat>();
    if (popup && popup->chatData.profileId == line->senderProfileID) return popup->Read(*line);

    SetTotolNews(Sum(TotolNews(), 1));
    Record(line->senderProfileID, {line, 1}, 1);
    RefreshBadge(line->senderProfileID);
}

// Nothing covers the chat while its history is on its way: the player may type, send and close meanwhile. What the
// device holds shows at once, and each page that comes shows before it is confirmed, so that a chat which is closed
// meanwhile leaves nothing confirmed that the player has not seen.
void Popup_FriendlyChat::Setup(const ClientFriend& entry) {
    title->SetText(PlayerName(entry.NickName));
    chatData = LoadChatData(entry.profileID);
    SetTotolNews(Sum(TotolNews(), -std::exchange(chatData.news, 0)));
    // At once, or a fetch that fails would leave the same lines to be subtracted again.
    SaveChatData(chatData);
    TakeOverOutbox();
    ShowLines(chatData.list);
    GetRemainedChats(mostPages);
}

void Popup_FriendlyChat::GetRemainedChats(int pagesLeft) {
    if (pagesLeft == 0) return ShowHistory();
    auto onReply = [popup = Ref(this), pagesLeft](NetRequest& request, const ParseResult& reply) {
        const auto* page = reply.Value<std::vector<ChatElement>>();
        // Once the chat is closed, the page is not confirmed, so it comes again next time.
        if (!popup) return request.Return(reply.ErrorType, NetRequest::Result::Handled);
        if (!reply.Succeeded() || !page || page->empty()) {
            if (reply.Succeeded() && page) popup->HasShownAll();
            popup->ShowHistory();
        } else {
            std::vector<ChatElement> fresh;
            for (const ChatElement& line : *page) {
                if (!Holds(popup->chatData, line) && std::ranges::count(fresh, line.number, &ChatElement::number) == 0)
                    fresh.push_back(line);
            }
            popup->chatData = Record(popup->chatData.profileId, *page);
            popup->ShowLines(std::move(fresh));
            popup->ConfirmPage(page->back().number, pagesLeft - 1);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetChat(chatData.profileId, {Id(), "GetChat", onReply});
}

void Popup_FriendlyChat::ConfirmPage(std::int64_t lastNumber, int pagesLeft) {
    auto onReply = [popup = Ref(this), pagesLeft](NetRequest& request, const ParseResult& reply) {
        if (popup) popup->GetRemainedChats(pagesLeft);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetChatConfirmed(lastNumber, chatData.profileId, {Id(), "GetChatConfirmed", onReply});
}

void Popup_FriendlyChat::ShowHistory() {
    showsHistory_ = true;
}

// In the server's order, behind the lines on their way, which were written after all of these.
void Popup_FriendlyChat::ShowLines(std::vector<ChatElement> lines) {
    std::ranges::stable_sort(lines, {}, &ChatElement::number);
    for (const ChatElement& line : lines) AddChatVisualItem(line);
    ShowSending();
    // No more than the history keeps, though pages bring more.
    std::vector<Ref<SceneItem>> older;
    for (const Ref<SceneItem>& child : container->sceneItem().Children()) {
        const auto bubble = child->GetComponent<UIFriendlyChatItem>();
        if (bubble && bubble->number != 0 && !Holds(chatData, {.number = bubble->number})) older.push_back(child);
    }
    for (const Ref<SceneItem>& child : older) Destroy(child);
}

Ref<UIFriendlyChatItem> Popup_FriendlyChat::AddChatVisualItem(const ChatElement& line) {
    const auto pattern = line.senderProfileID == chatData.profileId ? OppBaseItem : OwnBaseItem;
    const auto bubble = Instantiate(pattern->GetComponent<UIFriendlyChatItem>(), container->sceneItem());
    bubble->SetVisible(true);
    bubble->UpdateData(line);
    Place(bubble);
    return bubble;
}

// A line that comes while the history is being fetched shows at once, and is confirmed with its page.
void Popup_FriendlyChat::Add(const ChatElement& line) {
    if (!Holds(chatData, line)) AddChatVisualItem(line);
    chatData = Record(chatData.profileId, {&line, 1});
}

// The server counts a line as unread until it is confirmed, and would have the badge show it again at the next start.
// While pages are being fetched the line is among them, and is confirmed with them.
void Popup_FriendlyChat::Read(const ChatElement& line) {
    Add(line);
    if (!showsHistory_) return;
    if (!FollowsWhatWasShown(line)) return FetchMissed();
    shownUpTo_ = std::max(shownUpTo_, line.number);
    auto onReply = [](NetRequest& request, const ParseResult& reply) {
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetChatConfirmed(line.number, chatData.profileId, {Id(), "ConfirmRead", onReply});
}

namespace {

// Each time that the session is resumed on a new link, once.
int resumptionsSeen = 0;
const FrameService catchUpOnResumption(Phase::End, [] {
    const Ref<Network> network = Network::Instance();
    if (!network || network->Resumptions() == resumptionsSeen) return;
    resumptionsSeen = network->Resumptions();
    Popup_FriendlyChat::CatchUp();
});
const FrameService forgetResumptionsAtStop(Phase::Stop, [] { resumptionsSeen = 0; });

}  // namespace

bool Popup_FriendlyChat::FollowsWhatWasShown(const ChatElement& line) const {
    if (shownUpTo_ < 0) return false;
    std::set<std::int64_t> between;
    for (const ChatElement& held : chatData.list) {
        if (held.number > shownUpTo_ && held.number < line.number) between.insert(held.number);
    }
    return std::ssize(between) >= line.number - shownUpTo_ - 1;
}

// The server keeps no line of the friend's that is not in the history now.
void Popup_FriendlyChat::HasShownAll() {
    for (const ChatElement& held : chatData.list) shownUpTo_ = std::max(shownUpTo_, held.number);
    shownUpTo_ = std::max<std::int64_t>(shownUpTo_, 0);
}

// While the chat opens, its own fetch brings what the server keeps.
void Popup_FriendlyChat::FetchMissed() {
    if (!showsHistory_) return;
    if (std::exchange(fetchesMissed_, true)) {
        fetchMissedAgain_ = true;
        return;
    }
    FetchMissedPage(mostPages);
}

void Popup_FriendlyChat::FetchMissedPage(int pagesLeft) {
    if (pagesLeft == 0) return EndFetchingMissed(false);
    auto onReply = [popup = Ref(this), pagesLeft](NetRequest& request, const ParseResult& reply) {
        const auto* page = reply.Value<std::vector<ChatElement>>();
        if (!popup) {
            // Nothing is confirmed that did not show, so it comes when the chat is opened again.
        } else if (!reply.Succeeded() || !page || page->empty()) {
            popup->EndFetchingMissed(reply.Succeeded() && page);
        } else {
            for (const ChatElement& line : *page) popup->Add(line);
            auto onConfirmed = [popup, pagesLeft](NetRequest& confirmed, const ParseResult& answer) {
                if (popup) popup->FetchMissedPage(pagesLeft - 1);
                return confirmed.Return(answer.ErrorType, NetRequest::Result::Handled);
            };
            network().GetChatConfirmed(page->back().number, popup->chatData.profileId,
                                       {popup->Id(), "ConfirmMissed", onConfirmed, true});
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetChat(chatData.profileId, {Id(), "FetchMissed", onReply, true});
}

void Popup_FriendlyChat::EndFetchingMissed(bool isWhole) {
    fetchesMissed_ = false;
    if (isWhole) {
        HasShownAll();
    } else {
        shownUpTo_ = -1;
    }
    if (std::exchange(fetchMissedAgain_, false)) FetchMissed();
}

// The bubbles are the container's children, the newest first. A line that the server has numbered goes in front of
// the newest line before it, and of the lines on their way that were written just after that one.
void Popup_FriendlyChat::Place(const Ref<UIFriendlyChatItem>& bubble) {
    SceneItem& item = bubble->sceneItem();
    if (bubble->number == 0) return item.SetAsFirstSibling();
    int index = 0;
    std::optional<int> onTheirWay;  // Where the lines on their way in front of the one looked at begin.
    for (const Ref<SceneItem>& child : container->sceneItem().Children()) {
        if (child.Get() == &item) continue;
        const auto other = child->GetComponent<UIFriendlyChatItem>();
        const bool isPattern = child == OwnBaseItem->sceneItem() || child == OppBaseItem->sceneItem();
        if (other && !isPattern) {
            if (other->number != 0 && other->number < bubble->number) break;
            if (other->number == 0 && !onTheirWay) onTheirWay = index;
            if (other->number != 0) onTheirWay.reset();
        }
        ++index;
    }
    item.SetSiblingIndex(onTheirWay.value_or(index));
}

void Popup_FriendlyChat::CatchUp() {
    if (!game().player.Profile()) return;
    if (GUIManager::Instance()) {
        if (const auto chat = guiManager().CurrentPopup().As<Popup_FriendlyChat>()) chat->FetchMissed();
    }
    network().GetAllChatNotif({NetRequest::NoCaller, "ChatNotifsAgain", OnUnreadCountsAgain, true});
}

// Given once the link is back, the counts stand for every friend: one that they do not name has nothing unread. The
// open chat fetches its own.
bool Popup_FriendlyChat::OnUnreadCountsAgain(NetRequest& request, const ParseResult& reply) {
    const auto* counts = reply.Value<UnreadCounts>();
    if (!counts || !reply.Succeeded()) return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    std::set<int> friends;
    for (const FriendEntry& entry : FriendsManager::FriendList()) friends.insert(entry->profileID);
    for (const auto& [profileId, count] : *counts) friends.insert(static_cast<int>(profileId));
    const auto open = GUIManager::Instance() ? guiManager().CurrentPopup().As<Popup_FriendlyChat>() : nullptr;
    int total = 0;
    for (const int profileId : friends) {
        const auto found = counts->find(profileId);
        const bool isOpen = open && open->chatData.profileId == profileId;
        const int count = found == counts->end() || isOpen ? 0 : found->second;
        total = Sum(total, count);
        ChatData data = LoadChatData(profileId);
        if (data.news == count) continue;
        data.news = count;
        SaveChatData(std::move(data));
        RefreshBadge(profileId);
    }
    SetTotolNews(total);
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

namespace {

// A line that the player sent and the server has not stored yet.
struct Outgoing {
    std::string text;
    Ref<UIFriendlyChatItem> bubble;  // In the chat that shows it, while one does.
    // What it went out under, once it has. It goes again under the same, so that a server which stored it knows it.
    std::optional<GameClient::Message::RequestStamp> stamp;
};

// What the player sent to one friend and the server has not stored yet, oldest first. Only the first is on its way:
// the server stores the lines in the order they were written, and one that fails holds back those behind it. The
// outbox outlives its chat, for a line that has been sent still goes when the chat is closed.
struct Outbox {
    int profileId = 0;
    std::deque<Outgoing> lines;
    bool onItsWay = false;
    std::string returned;          // What failed while no chat was open to take it back.
    Ref<Popup_FriendlyChat> chat;  // The one that shows these lines.
};

// By the history file that the lines go into, which names the account that sent them as well as the friend: a line is
// answered under the account that sent it, though the player has logged in to another meanwhile.
std::map<std::string, Outbox> outboxes;
// The folders of the accounts whose kept lines this run has taken in, and of those whose lines it has sent.
std::set<std::string> adoptedFolders;
std::set<std::string> sentFolders;
const FrameService forgetOutboxesAtStop(Phase::Stop, [] {
    outboxes.clear();
    adoptedFolders.clear();
    sentFolders.clear();
});

// Two pieces of one text that the player wrote, as they are read.
std::string Joined(const std::string& before, const std::string& after) {
    if (before.empty() || after.empty()) return before + after;
    return before + " " + after;
}

std::string FolderOf(const std::string& file) {
    return file.substr(0, file.rfind('/') + 1);
}

std::optional<GameClient::Message::RequestStamp> StampOf(const ChatOutbox::Line& line) {
    if (line.date.empty() || line.number.empty()) return std::nullopt;
    return GameClient::Message::RequestStamp{line.date, line.number};
}

// What an earlier run kept in the account's folder goes before what this run has written since, behind a line that is
// on its way already.
void Adopt(const std::string& folder) {
    if (adoptedFolders.contains(folder)) return;
    const auto kept = ChatOutbox::Read(folder);
    if (!kept) return;
    adoptedFolders.insert(folder);
    for (const ChatOutbox::Queue& queue : *kept) {
        Outbox& outbox = outboxes[folder + BaseName(queue.profileId)];
        outbox.profileId = queue.profileId;
        auto at = outbox.lines.begin() + (outbox.onItsWay ? 1 : 0);
        for (const ChatOutbox::Line& line : queue.lines)
            at = std::next(outbox.lines.insert(at, {line.text, nullptr, StampOf(line)}));
        outbox.returned = Joined(queue.returned, outbox.returned);
    }
}

Outbox& OutboxOf(const std::string& file) {
    Adopt(FolderOf(file));
    return outboxes[file];
}

// Writes down every change of what waits for the server, in the folder of the account that wrote it.
void Keep(const std::string& file) {
    const std::string folder = FolderOf(file);
    std::vector<ChatOutbox::Queue> queues;
    for (const auto& [name, outbox] : outboxes) {
        if (!name.starts_with(folder) || (outbox.lines.empty() && outbox.returned.empty())) continue;
        ChatOutbox::Queue& queue = queues.emplace_back(ChatOutbox::Queue{.profileId = outbox.profileId});
        for (const Outgoing& line : outbox.lines) {
            queue.lines.push_back({.text = line.text,
                                   .date = line.stamp ? line.stamp->date : "",
                                   .number = line.stamp ? line.stamp->number : ""});
        }
        queue.returned = outbox.returned;
    }
    ChatOutbox::Write(folder, queues);
}

// A server that had stored the line before may say only that: it is not sent again, nor put back in the field, though
// its number and time are unknown.
void TakeAsStored(Outbox& outbox) {
    const Ref<UIFriendlyChatItem> bubble = outbox.lines.front().bubble;
    outbox.lines.pop_front();
    if (bubble) bubble->footer->SetText("");
}

// The lines to the friend that the chat shows, which it is to show.
Outbox& Showing(const Ref<Popup_FriendlyChat>& chat, int profileId) {
    Outbox& outbox = OutboxOf(Popup_FriendlyChat::GetFileName(profileId));
    outbox.profileId = profileId;
    outbox.chat = chat;
    return outbox;
}

// Takes the lines out of the outbox and the chat, as one text.
std::string Unsent(Outbox& outbox) {
    std::string text;
    for (const Outgoing& line : outbox.lines) {
        text = Joined(text, line.text);
        if (line.bubble) Destroy(line.bubble->sceneItem());
    }
    outbox.lines.clear();
    return text;
}

}  // namespace

// What is on its way to the friend shows here now, and what failed meanwhile is back in the field.
void Popup_FriendlyChat::TakeOverOutbox() {
    typedLimit_ = inputField->Limit();
    Outbox& outbox = Showing(Ref(this), chatData.profileId);
    ShowSending();
    if (outbox.returned.empty()) return;
    TakeBack(std::exchange(outbox.returned, ""));
    Keep(GetFileName(chatData.profileId));
}

const FrameService sendKeptLines(Phase::End, [] { Popup_FriendlyChat::SendWhatWasKept(); });

void Popup_FriendlyChat::SendWhatWasKept() {
    const Ref<Game> root = Game::Instance();
    if (!root || !root->player.Profile()) return;
    const std::string owner = OwnFolder();
    if (sentFolders.contains(owner)) return;
    Adopt(owner);
    if (!adoptedFolders.contains(owner)) return;
    sentFolders.insert(owner);
    std::vector<std::string> files;
    for (const auto& [file, outbox] : outboxes) {
        if (file.starts_with(owner)) files.push_back(file);
    }
    for (const std::string& file : files) SendNext(file);
}

void Popup_FriendlyChat::SendChat() {
    const std::string text = inputField->Text();
    // It would show as an empty bubble. It stays in the field.
    if (support::IsBlank(text)) return;
    inputField->SetText("");
    inputField->SetLimit(typedLimit_);
    Outbox& outbox = Showing(Ref(this), chatData.profileId);
    outbox.lines.push_back({text, ShowSending(text)});
    // A chat sends lines, not a name or a code: the next one may follow at once, while this one is on its way.
    Presses::Apart([&] { SendNext(GetFileName(chatData.profileId)); });
    // One that goes at once was kept as it went; one that waits behind another is kept now.
    if (!outbox.lines.empty() && !outbox.lines.back().stamp) Keep(GetFileName(chatData.profileId));
}

void Popup_FriendlyChat::SendNext(const std::string& file) {
    Outbox& outbox = OutboxOf(file);
    if (outbox.onItsWay || outbox.lines.empty()) return;
    // A request goes under the account that is signed in, which may no longer be the one that wrote these lines. They
    // wait for it in the field of its chat.
    if (GetFileName(outbox.profileId) != file) {
        PutBack(outbox.chat, outbox.returned, Unsent(outbox));
        return Keep(file);
    }
    outbox.onItsWay = true;
    Outgoing& next = outbox.lines.front();
    // On the device before it can reach the server, so that it goes again as it went, whatever happens meanwhile.
    if (!next.stamp) {
        next.stamp = GameClient::Message::NewStamp();
        Keep(file);
    }
    auto onReply = [file, profileId = outbox.profileId](NetRequest& request, const ParseResult& reply) {
        const auto* line = reply.Succeeded() ? reply.Value<ChatElement>() : nullptr;
        // What friends write arrives under the same code.
        if (line && (line->senderProfileID == profileId || FriendsManager::Find(line->senderProfileID))) return false;
        OnAnswer(file, line, reply.ErrorType == Error::RequestIsDuplicated);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    const ObjectId caller = outbox.chat ? outbox.chat->Id() : NetRequest::NoCaller;
    network().AddChat(outbox.profileId, Disguised(next.text), *next.stamp, {caller, "AddChat", onReply});
}

void Popup_FriendlyChat::OnAnswer(const std::string& file, const ChatElement* stored, bool isStoredAlready) {
    Outbox& outbox = OutboxOf(file);
    outbox.onItsWay = false;
    if (outbox.lines.empty()) return;
    if (!stored && isStoredAlready) {
        TakeAsStored(outbox);
        Keep(file);
        return SendNext(file);
    }
    if (stored) {
        const Ref<UIFriendlyChatItem> bubble = outbox.lines.front().bubble;
        outbox.lines.pop_front();
        if (!outbox.chat) {
            Record(file, outbox.profileId, {stored, 1});
        } else if (bubble) {
            bubble->UpdateData(*stored);
            outbox.chat->Place(bubble);
            outbox.chat->chatData = Record(file, outbox.profileId, {stored, 1});
        } else {
            outbox.chat->Add(*stored);
        }
        Keep(file);
        return SendNext(file);
    }
    // The lines behind the one that failed go back with it, so that none is stored before it.
    PutBack(outbox.chat, outbox.returned, Unsent(outbox));
    Keep(file);
}

void Popup_FriendlyChat::PutBack(const Ref<Popup_FriendlyChat>& chat, std::string& returned, const std::string& text) {
    if (chat) return chat->TakeBack(text);
    returned = Joined(returned, text);
}

// The lines on their way show as the player's own, with no time yet, at once and while the history is on its way too.
// Those that show already stay the newest once it has come.
void Popup_FriendlyChat::ShowSending() {
    for (Outgoing& line : OutboxOf(GetFileName(chatData.profileId)).lines) {
        if (line.bubble) {
            line.bubble->sceneItem().SetAsFirstSibling();
        } else {
            line.bubble = ShowSending(line.text);
        }
    }
}

Ref<UIFriendlyChatItem> Popup_FriendlyChat::ShowSending(const std::string& text) {
    return AddChatVisualItem({.DT = "…", .message = Disguised(text)});
}

// In front of what was typed since, and whole though it may be longer than the field takes: no word is lost, and the
// player sees what to shorten.
void Popup_FriendlyChat::TakeBack(const std::string& text) {
    const std::string whole = Joined(text, inputField->Text());
    if (inputField->Limit() > 0) inputField->SetLimit(std::max(inputField->Limit(), support::Length(whole)));
    inputField->SetText(whole);
}

}  // namespace Lumo::Tarvelund
