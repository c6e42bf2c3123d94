/*
 * Keeps the client's list of news, shows it as rows and remembers which messages were read. The
 * list is static and shared: SyncMessages and FetchAgain load it from the stored cache, ask the
 * server, and change and save it when a good reply comes. Opening the inbox syncs first and builds
 * the rows in the callback. A row holds the same message object as the list, so a touch on the row
 * marks the message in the list too, and saving the list makes that last.
 */
#include "meta/menu/UINewsInbox.h"

#include <set>

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/payloads/SocialRecords.h"
#include "protocol/session/Network.h"
#include "support/JsonMapping.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using News = UINewsInbox::NewsMessages;

// The date becomes display text here, once, and is cached in that form. A change of language
// therefore does not reach messages already held; they have to be fetched again.
std::shared_ptr<News> Unread(const PlayerMessage& message) {
    const std::string date = GameStringTable::IsRtlMode()
                                 ? Base::PersianText(GeneralEM::GetPersianDateTime(message.Date))
                                 : message.Date.ToString();
    return std::make_shared<News>(
        News{message.ID, message.Type, message.Title, message.Body, message.Picture, message.URL, date, true});
}

// A damaged record is left out, and the server then sends it again.
void LoadCache() {
    const std::string cache = UINewsInbox::MessagesCache.Get();
    // So short a text cannot hold a record, as even an empty JSON object takes two characters. The
    // list then stays as it is in memory.
    if (support::Length(cache) <= 1) return;
    UINewsInbox::currentMessages.clear();
    for (const std::string& record : support::Split(cache, '^')) {
        if (const auto news = support::TryFromJson<News>(record))
            UINewsInbox::currentMessages.push_back(std::make_shared<News>(*news));
    }
}

// Discards go before additions, so a message that the reply both withdraws and sends anew survives
// in its new form. Holding 3 and 4, a reply that discards 4 and brings 4 and 9 leaves 3, the new 4
// and 9, the last two unread.
void Merge(const RecentMessageResponse& changes) {
    auto& messages = UINewsInbox::currentMessages;
    for (const int id : changes.DiscardedMessageIDs)
        std::erase_if(messages, [id](const auto& news) { return news->ID == id; });
    for (const PlayerMessage& message : changes.RecentMessages) messages.push_back(Unread(message));
    UINewsInbox::SaveNewsItems();
}

// The line breaks go in before the text is shaped. Row and message box both take their text from
// here and so show the same.
std::string ShapedBody(const News& news) {
    return Base::PersianText(support::Replace(news.Body, "_", "\n"));
}

}  // namespace

DESCRIBE_COMPONENT(UINewsInbox, Base) {
    FIELDS(container);
}

DESCRIBE_COMPONENT(UINewsInboxItem, Base) {
    FIELDS(notificon, title, desc, time);
    OPERATIONS(OnTouch);
}

void UINewsInbox::SyncMessages(Callback callback) {
    LoadCache();
    std::vector<std::string> ids;
    ids.reserve(currentMessages.size());
    // The ids tell the server what the client already holds, so the reply can be a difference: ids
    // to drop and messages to add.
    for (const auto& news : currentMessages) ids.push_back(std::to_string(news->ID));
    const auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        // A failed reply, or one of another type, leaves the list and the cache untouched.
        if (const auto* changes = reply.Value<RecentMessageResponse>(); changes && reply.Succeeded()) Merge(*changes);
        if (callback) callback();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetRecentMessages(ids, {.tag = "SyncNewsMessages", .callback = onReply});
}

void UINewsInbox::FetchAgain(Callback callback) {
    LoadCache();
    // The read ids are copied out and travel with the callback, because the list they come from is
    // cleared before the new messages are marked.
    std::set<int> read;
    for (const auto& news : currentMessages) {
        if (!news->notSeen) read.insert(news->ID);
    }
    // Listing no ids asks for all of them.
    const auto onReply = [callback, read](NetRequest& request, const ParseResult& reply) {
        if (const auto* fresh = reply.Value<RecentMessageResponse>(); fresh && reply.Succeeded()) {
            // The old list is given up only once its replacement has arrived; after a failure the
            // player keeps the old messages.
            currentMessages.clear();
            for (const PlayerMessage& message : fresh->RecentMessages) {
                currentMessages.push_back(Unread(message));
                // Unread marks a message as new, so the flag is set again here. With 3 read before
                // and 3 and 8 in the reply, 3 stays read and 8 counts as unread.
                currentMessages.back()->notSeen = !read.contains(message.ID);
            }
            SaveNewsItems();
        }
        if (callback) callback();
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetRecentMessages({}, {.tag = "SyncNewsMessages", .callback = onReply});
}

int UINewsInbox::NewNews() {
    return static_cast<int>(std::ranges::count_if(currentMessages, &News::notSeen));
}

void UINewsInbox::SaveNewsItems() {
    std::vector<std::string> records;
    records.reserve(currentMessages.size());
    // The separator may also occur in a text, where JSON has another way to write it.
    for (const auto& news : currentMessages)
        records.push_back(support::Replace(support::ToJson(*news), "^", "\\u005e"));
    MessagesCache.Set(support::Join(records, "^"));
}

void UINewsInbox::OnStart() {
    Game::SetShowLoader(true);
    SyncMessages([inbox = Ref(this)] {
        // The loader goes off before the page is tested, or closing the inbox during the request
        // would leave it on.
        Game::SetShowLoader(false);
        if (!inbox) return;
        if (currentMessages.empty()) {
            UINotificationBox::Show(103801);
        } else {
            inbox->CreateItems();
        }
    });
}

void UINewsInbox::CreateItems() {
    TransformEM::RemoveChildren(*container, 1);
    const auto pattern = container->Child(0)->GetComponent<UINewsInboxItem>();
    for (const auto& news : currentMessages) ObjectEM::Clone(pattern)->UpdateData(news);
    // The pattern goes last, since the rows are cloned from it.
    Destroy(pattern->sceneItem());
}

Ref<UINewsInboxItem> UINewsInboxItem::UpdateData(std::shared_ptr<News> message) {
    SetVisible(true);
    newsMessage = std::move(message);
    notificon->SetActive(newsMessage->notSeen);
    title->SetText(PersianText(newsMessage->Title));
    GeneralEM::SetText(*desc, ShapedBody(*newsMessage));
    time->SetText(newsMessage->Date);
    return this;
}

void UINewsInboxItem::OnTouch() {
    // Marking and saving come before the box opens, so the message counts as read even if no box
    // is shown.
    newsMessage->notSeen = false;
    notificon->SetActive(false);
    UINewsInbox::SaveNewsItems();

    // A line takes 30 units, and there is one line more than there are breaks. Two breaks give a
    // text of 90 and a box of 240; ten give 330, and the box stops at 400 instead of 480.
    const auto textHeight = static_cast<float>(GeneralEM::GetBreakCount(desc->Text()) * 30 + 30);
    const float boxHeight = std::clamp(textHeight + 150, 150.0f, 400.0f);
    const auto box = MessageBoxManager::ShowMessageBox("\n" + ShapedBody(*newsMessage), {}, 600, boxHeight);
    if (!box) return;
    TransformEM::SetAnchordPositionY(*box->panel, box->panel->AnchoredPosition().y - 20);
    box->lable->SetAlignment({.share = {0, 1}, .followsReading = true});
    TransformEM::SetAnchordHeight(*box->lable->rectTransform(), textHeight);
    box->SetTopLeftLable(time->Text());
    box->SetTopRightLable(title->Text());
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { UINewsInbox::currentMessages.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
