/*
 * Gives the game's components their common services: access to single instances, delayed calls,
 * pointer picking, text and time formatting, file access and navigation. The component description
 * at the top registers operations by name, and most of them hand over to GUIManager, which opens
 * the page or popup. Text goes through GameStringTable for shaping or lookup, and files go through
 * DataFolder, with exceptions turned into return values. Little is kept here between calls; the
 * shared LastErrorMessage is cleared when the application stops.
 */
#include "app/Base.h"

#include <ranges>

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/CustomDebug.h"
#include "app/navigation/GUIManager.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/gestures/GestureManager.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Links.h"
#include "engine/render/Camera.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/text/Markup.h"
#include "meta/collection/GUI_Camp.h"
#include "meta/shop/GUI_Shop.h"
#include "protocol/session/Network.h"
#include "social/leagues/Popup_XVRL.h"
#include "social/ticket/page/GUI_TicketLeague.h"
#include "social/ticket/page/UiTicketLeaguePanelController.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Base, Component) {
    OPERATIONS(SetVisible, OnCloseButton, SetLocalScale, OpenSettings, OpenURL);
    OPERATIONS(GotoShop, GoToFriendlyBattle, GoToClans, InviteSocialFriends);
    OPERATIONS(GoToAdventure, GoToTournament, GoToLeaderBoard, GoToCamp, GoToOpenPack, GoToAchievement);
    // Wrapped in a lambda because GoToTicketLeague is overloaded and its bare name would not say
    // which one is meant. This binds the overload without an argument.
    type.Operation<+[](Base& base) { base.GoToTicketLeague(); }>("GoToTicketLeague");
    // PlaySound is static and takes a string_view, so the lambda adds the instance parameter,
    // which it ignores, and receives the name as a string.
    type.Operation<+[](Base&, const std::string& audioName) { Base::PlaySound(audioName); }>("PlaySound");
    type.Operation<+[](Base&) { Popup_XVRL::Display(); }>("GoToXVRLLeague");
}

// Dereferenced without a test, as in network() and guiManager(), so the instance must exist before
// anyone asks for it.
Game& Base::game() {
    return *Game::Instance();
}

Network& Base::network() {
    return *Network::Instance();
}

GUIManager& Base::guiManager() {
    return *GUIManager::Instance();
}

// Unlike game(), this hands out the Ref itself, as gesture() does, so a caller can test whether
// there is a board before using it.
Ref<Board> Base::board() {
    return Board::Instance();
}

Ref<GestureManager> Base::gesture() {
    return GestureManager::Instance();
}

void Base::DelayCall(float seconds, Callback callback) {
    StartRoutine(DoDelayCall(seconds, std::move(callback)));
}

// Both parameters are taken by value because the routine outlives the call: a coroutine keeps its
// own copies across co_await, where a reference could dangle. An empty callback is accepted and
// does nothing.
Routine Base::DoDelayCall(float seconds, Callback callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

void Base::PlaySound(std::string_view audioName) {
    // "Buy" plays click/ClickBuy at 0.05, an empty name plays plain click/Click at 0.4, and other
    // names play at full volume.
    const float volume = audioName == "Buy" ? 0.05f : audioName.empty() ? 0.4f : 1.0f;
    SoundManager::PlaySound("click/Click" + std::string(audioName), 0, volume, false);
}

// Leaves the closing to GUIManager, so a close button does the same as its back button.
void Base::OnCloseButton() {
    guiManager().BackButton();
}

bool Base::ReturnError(std::string_view message) {
    CustomDebug::LogWarning(message);
    return false;
}

int Base::ConvertToInt(std::string_view text, int defaultValue) {
    return support::ToInt(text, defaultValue);
}

// The order of the cameras decides, not the distance: the first one whose ray hits something
// within reach ends the search, even if a later one would hit something nearer.
bool Base::CastRay(int layerMask, RaycastHit& hitInfo) {
    constexpr float reach = 1000;
    const auto cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const auto hit = Physics::Raycast((*camera)->ScreenPointToRay(Input::PointerPosition()), reach, layerMask);
        if (!hit) continue;
        hitInfo = *hit;
        return true;
    }
    // Overwritten on a miss too, so a caller that reuses its variable does not find the previous
    // hit in it.
    hitInfo = {};
    return false;
}

std::string Base::PersianText(std::string_view text, bool force) {
    return GameStringTable::ShapeText(text, true, force);
}

std::string Base::PersianText(const BilingualText& text) {
    return GameStringTable::Get(text, true);
}

std::string Base::PersianText(int number, bool force) {
    return PersianText(std::to_string(number), force);
}

// Each figure is shaped on its own, for a slash between figures that reordering sees would let them swap places.
std::string Base::ProgressText(int done, int total) {
    return PersianText(done) + "/" + PersianText(total);
}

// One Persian letter is enough to have the whole text shaped. ASCII letters and digits lie below
// 200, so "Level 3" comes back unchanged.
std::string Base::PersianTextIfPersian(std::string_view text) {
    // Emoji and symbols are no sign of Persian: alone, shaping would turn them around, and their digits with them.
    const bool isPersian = std::ranges::any_of(
        support::ToUtf32(text), [](char32_t code) { return code >= 200 && support::IsLetterOrDigit(code); });
    return isPersian ? PersianText(text, true) : std::string(text);
}

std::string Base::TypedText(std::string_view text) {
    return GameStringTable::ShapeTyped(text);
}

// Escaping comes before shaping, so TypedText already receives the name with its markup made
// harmless to the display.
std::string Base::PlayerName(std::string_view name) {
    return TypedText(Markup::Escape(name));
}

// Counts whole elapsed seconds: of 60 seconds with 10.9 passed, trunc gives 10 and 50 remain. Once
// the time is over the result goes below zero, so with 75.2 passed it is -15, and callers have to
// expect that.
int Base::GetRemainedSecounds(support::DateTime receivedDataTime, int totalSeconds) {
    const double passed = std::trunc((support::DateTime::Now() - receivedDataTime).TotalSeconds());
    return support::TruncateToInt(totalSeconds - passed);
}

// The day part appears only when asked for and above zero; otherwise its hours stay in the hour
// part. So 90061 seconds give "1:01:01:01" with days and "25:01:01" without, while 61 seconds give
// "01:01" in both cases.
std::string Base::GetTimeFromSeconds(int seconds, bool containDays) {
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    const int days = containDays ? seconds / day : 0;
    const int hours = (seconds - days * day) / hour;
    const std::string tail = fmt::format("{:02}:{:02}", seconds / minute % 60, seconds % minute);
    if (days > 0) return fmt::format("{}:{:02}:{}", days, hours, tail);
    return hours > 0 ? fmt::format("{:02}:{}", hours, tail) : tail;
}

// Toman and Cent share one text. A value outside the enumerators listed here gives an empty
// string.
std::string Base::GetCurrencyText(PriceCurrency currency) {
    switch (currency) {
        case PriceCurrency::Toman:
        case PriceCurrency::Cent: return GameStringTable::Get(100022, true);
        case PriceCurrency::Coin: return GameStringTable::Get(100021, true);
        case PriceCurrency::Stone: return GameStringTable::Get(100020, true);
    }
    return {};
}

// A failed write is logged and reported as false instead of thrown, so the caller has to look at
// the result to notice it.
bool Base::SaveData(std::string_view path, support::ByteView data) {
    support::Log::Info(fmt::format("Saving file to {}/{}", DataFolder().Path().string(), path));
    try {
        DataFolder().Write(path, data);
    } catch (const std::exception& failure) {
        support::Log::Error(fmt::format("Can't save the file: {}", failure.what()));
        return false;
    }
    support::Log::Info("Saved!");
    return true;
}

// A file that does not exist and one that cannot be read both come back as an empty optional; only
// the log tells them apart.
std::optional<support::Bytes> Base::LoadData(std::string_view path) {
    const std::string fullPath = fmt::format("{}/{}", DataFolder().Path().string(), path);
    support::Log::Info("Loading from " + fullPath);
    try {
        auto bytes = DataFolder().Read(path);
        support::Log::Info(bytes ? fmt::format("File read: {} Bytes", bytes->size())
                                 : "File " + fullPath + " not exist!!");
        return bytes;
    } catch (const std::exception& failure) {
        support::Log::Error(fmt::format("Can't read file: {}", failure.what()));
        return std::nullopt;
    }
}

void Base::GotoShop(int groupIndex) {
    using enum AccessLevels;
    // Indexed by groupIndex, so the order has to follow the shop's group numbers: 2 asks for the
    // level of Shop_CardPack. Moving an entry would lock the wrong group.
    constexpr std::array features{Shop,          Shop_Free,     Shop_CardPack,       Shop_Res,
                                  Shop_ChatPack, Shop_BackCard, Shop_Commander_Photo};
    if (Game::IsInFriendly()) return;
    const bool isGroup = groupIndex >= 0 && groupIndex < std::ssize(features);
    // An index outside the table asks for level 0, and is still handed to OnSelectGroup when the
    // page opens.
    const int level = isGroup ? ConstantVariables::AccessLevel(features[groupIndex]) : 0;
    if (game().player.Level() < level)
        return void(Popup_MessageBox::Show(GameStringTable::Get(100212, true, level), 500, 200));
    guiManager().OpenPage<GUI_Shop>([groupIndex](Ref<GUI_Shop> shop) { shop->OnSelectGroup(groupIndex); });
}

void Base::GoToAdventure() {
    guiManager().OpenPage("GUI_Adventure");
}

void Base::GoToTournament() {
    guiManager().OpenPage("GUI_SelectTournament");
}

void Base::GoToLeaderBoard() {
    guiManager().OpenPage("GUI_LeaderBoard");
}

void Base::GoToCamp() {
    // Set before the page is opened, so that GUI_Camp finds the player's current heroes in it from
    // the start.
    GUI_Camp::SelectableHeros = game().player.UnlockedHeros();
    guiManager().OpenPage<GUI_Camp>();
}

void Base::GoToTicketLeague() {
    GoToTicketLeague(TicketLeaguePanelState::LastPanel);
}

void Base::GoToTicketLeague(TicketLeaguePanelState targetState) {
    guiManager().OpenPage<GUI_TicketLeague>([targetState](Ref<GUI_TicketLeague> page) { page->Setup(targetState); });
}

void Base::GoToOpenPack() {
    guiManager().OpenPage("GUI_OpenCardPack");
}

void Base::GoToAchievement() {
    guiManager().OpenPage("GUI_Achievement");
}

void Base::GoToFriendlyBattle() {
    guiManager().OpenPage("GUI_Friendly");
}

void Base::OpenSettings() {
    guiManager().OpenPopup("Popup_Settings");
}

// These texts leave the game, and are fetched with false where the texts shown on screen in this
// file are fetched with true. The link goes on a line of its own below the invitation.
void Base::InviteSocialFriends() {
    const std::string invitation = GameStringTable::Get(101052, false, game().player.NickName());
    SocialAndSharing::ShareText(invitation + "\n" + Network::SocialLink.Get(), GameStringTable::Get(101050, false));
}

void Base::OpenURL(std::string url) {
    Links::Open(url);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { Base::LastErrorMessage.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
