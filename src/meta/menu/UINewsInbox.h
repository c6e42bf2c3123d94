#pragma once

#include <memory>

#include "app/Base.h"
#include "app/helpers/Stored.h"
#include "protocol/wire/SocialEnums.h"

namespace Lumo::Tarvelund {

// The list of the server's news. The client keeps its own copy, so that what was read stays read.
class UINewsInbox : public Base {
public:
    struct NewsMessages {
        int ID = 0;
        MessageType Type{};
        std::string Title;
        std::string Body;  // "_" stands for a line break.
        std::string Picture;
        std::string URL;
        std::string Date;  // Ready for display.
        bool notSeen = false;
    };

    Ref<SceneItem> container;  // Its first child is the row to copy.

    static inline std::vector<std::shared_ptr<NewsMessages>> currentMessages;
    static inline const Stored<std::string> MessagesCache{"PlayerMessage.Cache"};

    // Calls back whether or not it succeeded.
    static void SyncMessages(Callback callback = {});
    // After a change of language: every message again, in the language that the server now has. The messages that
    // come back under an id that was read stay read.
    static void FetchAgain(Callback callback = {});
    // How many are unread.
    static int NewNews();
    static void SaveNewsItems();

    void CreateItems();

private:
    void OnStart() override;
};

DESCRIBE_RECORD(UINewsInbox::NewsMessages, ID, Type, Title, Body, Picture, URL, Date, notSeen);

// One row of the inbox.
class UINewsInboxItem : public Base {
public:
    Ref<SceneItem> notificon;
    Ref<Label> title;
    Ref<Label> desc;
    Ref<Label> time;

    Ref<UINewsInboxItem> UpdateData(std::shared_ptr<UINewsInbox::NewsMessages> message);
    // Opens the message and marks it read.
    void OnTouch();

private:
    std::shared_ptr<UINewsInbox::NewsMessages> newsMessage;
};

}  // namespace Lumo::Tarvelund
