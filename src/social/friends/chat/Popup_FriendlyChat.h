#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/SocialRecords.h"

namespace Lumo::Tarvelund {

struct ClientFriend;

// One line of a chat, in a bubble that grows to hold it.
class UIFriendlyChatItem : public Base {
public:
    Ref<Label> body;
    Ref<Label> footer;
    std::int64_t number = 0;  // The server's, by which the bubbles are in order; 0 while the line is on its way.

    void UpdateData(const ChatElement& line);
};

// The chat with one friend. The server only delivers lines; their history is a file on the device.
class Popup_FriendlyChat : public GUI_Popup {
public:
    struct ChatData {
        int profileId = 0;
        int news = 0;  // How many lines are unread.
        std::vector<ChatElement> list;
    };

    Ref<Label> title;
    Ref<InputField> inputField;
    Ref<RectTransform> container;
    Ref<RectTransform> OwnBaseItem;  // The hidden patterns of the bubbles.
    Ref<RectTransform> OppBaseItem;

    // The unread lines of all friends. Never below 0.
    static int TotolNews();
    static void SetTotolNews(int count);

    // In a folder of the account that is signed in.
    static std::string GetFileName(int profileId);
    // What can be read of the file, with the lines of this run that could not yet be written to it (ChatHistory.h).
    static ChatData LoadChatData(int profileId);
    // Keeps the last hundred lines, and gives back what it kept.
    static ChatData SaveChatData(ChatData data);

    // A line that a friend sent.
    static void OnChatReceived(const ParseResult& message);
    // Takes the reply to Network::GetAllChatNotif.
    static bool OnUnreadCounts(NetRequest& request, const ParseResult& reply);
    // Once the session is resumed on a new link: what the server pushed meanwhile may never have come, so the open
    // chat and the unread counts ask for it.
    static void CatchUp();

    // Once the server knows the player, what earlier runs kept for the account goes, with no chat open.
    static void SendWhatWasKept();

    void Setup(const ClientFriend& entry);
    // Once the lines that came meanwhile have been fetched. Nothing covers the chat before, and the lines show as they
    // come.
    bool ShowsHistory() const { return showsHistory_; }
    // Takes the line out of the field at once, so that what is typed next belongs to the next line, and sends it
    // after the lines before it. A line that fails comes back to the field, in front of what was typed since.
    void SendChat();

private:
    // Fetches and confirms one page after another, and then shows the history.
    void GetRemainedChats(int pagesLeft);
    void ConfirmPage(std::int64_t lastNumber, int pagesLeft);
    void ShowHistory();
    void ShowLines(std::vector<ChatElement> lines);
    Ref<UIFriendlyChatItem> AddChatVisualItem(const ChatElement& line);
    void Add(const ChatElement& line);
    void Read(const ChatElement& line);

    // A line is confirmed only once every line before it is on the phone: the server forgets what is confirmed. A
    // line that comes after a gap has the chat fetch what the server still keeps, page by page, as it does at opening.
    bool FollowsWhatWasShown(const ChatElement& line) const;
    void HasShownAll();
    void FetchMissed();
    void FetchMissedPage(int pagesLeft);
    void EndFetchingMissed(bool isWhole);
    // In the server's order, the newest first; a line on its way keeps the place where it was written.
    void Place(const Ref<UIFriendlyChatItem>& bubble);
    static bool OnUnreadCountsAgain(NetRequest& request, const ParseResult& reply);

    // The lines that the player sent go to the server one at a time, whether their chat is open or not.
    void TakeOverOutbox();
    // Of the lines that go into the history `file`.
    static void SendNext(const std::string& file);
    static void OnAnswer(const std::string& file, const ChatElement* stored, bool isStoredAlready);
    // Into the field of the chat that shows the lines, or else into `returned`, for the next that does.
    static void PutBack(const Ref<Popup_FriendlyChat>& chat, std::string& returned, const std::string& text);
    void ShowSending();
    Ref<UIFriendlyChatItem> ShowSending(const std::string& text);
    void TakeBack(const std::string& text);

    ChatData chatData;
    bool showsHistory_ = false;
    // Every line of the friend's up to this number is on the phone; below 0 while that is not known.
    std::int64_t shownUpTo_ = -1;
    bool fetchesMissed_ = false;
    bool fetchMissedAgain_ = false;
    int typedLimit_ = 0;  // The field's own limit, which what comes back to it may exceed.
};
DESCRIBE_RECORD(Popup_FriendlyChat::ChatData, profileId, news, list);

// On what covers the screen while the link is down, beside a group of its own: an open chat is left in the player's
// hands meanwhile, for what is written then waits on the device and goes once the link is back. The word that the
// link is down still shows.
class LetsTheChatThrough : public Base {
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
