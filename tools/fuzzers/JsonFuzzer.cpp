// Takes its first byte for the reader, and the rest for the JSON text that it reads: the bare reader, or one of the
// places where the game keeps JSON on the device, each of which a damaged file or setting can reach.

#include <array>

#include "GameHarness.h"
#include "Promise.h"
#include "app/account/GameServicesManager.h"
#include "app/root/Game.h"
#include "engine/platform/Settings.h"
#include "framework/storage/JsonUtilityEx.h"
#include "meta/adventure/GUI_Adventure.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "social/ticket/TicketLeagueJson.h"
#include "support/Json.h"

using namespace Lumo::Tarvelund;
using support::Json;

namespace {

// What the reader writes, it reads back as the same value, in each of its styles.
void ReadBare(const std::string& text) {
    std::optional<Json> value;
    if (fuzzing::Refuses([&] { value = Json::Parse(text); })) return;
    fuzzing::Expect(Json::TryParse(text) == value, "both readers agree");
    for (const support::JsonStyle style : {support::JsonStyle{}, {.indented = true}, {.asciiOnly = true}}) {
        const std::string written = value->ToString(style);
        fuzzing::Expect(Json::TryParse(written) == value, "what is written reads back as the same value");
    }
}

void ReadTicketLeague(const std::string& text) {
    const auto snapshot = TicketLeagueJson::Read(text);
    if (!snapshot) return;
    const std::string written = TicketLeagueJson::Write(snapshot);
    fuzzing::Expect(TicketLeagueJson::Write(TicketLeagueJson::Read(written)) == written, "a snapshot keeps as it is");
}

void ReadSigned(const std::string& text) {
    using namespace Quorix::JsonUtilityEx;
    for (const bool validate : {true, false}) {
        std::optional<std::vector<int>> list;
        if (fuzzing::Refuses([&] { list = FromSafeJson<std::vector<int>>(text, validate); }) || !list) continue;
        fuzzing::Expect(FromSafeJson<std::vector<int>>(ToSafeJson(*list)) == list, "a signed value reads back");
    }
    fuzzing::Refuses([&] { ListFromJson<std::string>(text); });
}

void ReadFriends(const std::string& text) {
    engine::Settings::SetString("FriendsManager.FriendList.1", text);
    for (const FriendEntry& entry : FriendsManager::LoadFriendsFromCache()) {
        fuzzing::Expect(entry != nullptr, "a friend that was read is there");
    }
}

void ReadChat(const std::string& text) {
    constexpr int profile = 4711;
    Base::SaveData(Popup_FriendlyChat::GetFileName(profile), support::AsBytes(text));
    const auto chat = Popup_FriendlyChat::LoadChatData(profile);
    fuzzing::Expect(chat.profileId == profile && chat.news >= 0, "a chat belongs to its friend and counts up");
}

void ReadStory(const std::string& text) {
    engine::Settings::SetString("GUI_Adventure.StoryData", text);
    // A story is looked up on the way into a battle, behind the curtain: it must give an answer.
    (void)GUI_Adventure::StoryData();
}

void ReadGameServices(const std::string& text) {
    GameServicesManager::GameServicesData data;
    data.SetDataModelFromJson(text);
    GameServicesManager::GameServicesData again;
    again.SetDataModelFromJson(data.GetJsonFromDataModel());
    fuzzing::Expect(again.GetJsonFromDataModel() == data.GetJsonFromDataModel(), "the saved game keeps as it is");
}

constexpr std::array readers{ReadBare, ReadTicketLeague, ReadSigned,      ReadFriends,
                             ReadChat, ReadStory,        ReadGameServices};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return -1;
    const fuzzing::LogWatch watch;
    readers[fuzzing::Choose(data[0], readers.size())](std::string(data + 1, size - 1));
    fuzzing::SettleGame();
    return 0;
}
