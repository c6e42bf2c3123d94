/*
 * Opens boxes, offers and toasts, mostly from templates that the scene lists by type. The text
 * boxes share one path: Show finds the template, has the GUI manager open it, and passes the text
 * and callback to the box's Setup. Most operations give null when nothing was opened, so callers
 * must test the result. Toasts are instantiated directly, and those that come during a change of
 * scene wait in a list that a frame service empties later. The template list is static and is
 * filled when the scene's component is created, so before that no type is found.
 */
#include "app/dialogs/MessageBoxManager.h"

#include <algorithm>
#include <utility>

#include "app/dialogs/UINotificationBox.h"
#include "app/hints/Popup_TrainingBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/screens/result/Popup_ScoreShieldConfirm.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/menu/GUI_MainMenu.h"
#include "meta/shop/offers/Popup_ShopPopup.h"
#include "meta/shop/offers/Popup_ShopStarterPack.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

// A word that comes while the player is led to another scene would go with the scene that is left, over a closing
// curtain, and be gone before anything of the new one shows. So it waits until the new page can be seen. Should yet
// another change of scene begin first, the word belongs to neither, and is dropped.
struct HeldWord {
    std::string text;
    // Compared for equality with Game::SceneChangesBegun(): a word held at count 3 is shown while
    // the count is still 3, and dropped once it is 4.
    int change = 0;  // The change of scene that it came with.
};
std::vector<HeldWord> heldWords;

// The game's instance is tested first, so the door is asked only when there is a game.
bool NewPageCanBeSeen() {
    return Game::Instance() && !Game::IsChangingScene() && Game::Door().IsOpen() && GUIManager::Instance();
}

void ShowHeldWords() {
    if (heldWords.empty() || !NewPageCanBeSeen()) return;
    // The list is emptied before the loop starts. ShowNotificonBox may add to heldWords, and this
    // way it cannot alter the list being walked.
    for (const HeldWord& word : std::exchange(heldWords, {})) {
        if (word.change == Game::SceneChangesBegun()) MessageBoxManager::ShowNotificonBox(word.text);
    }
}

const FrameService showHeldWords = FrameService(Phase::Layout, ShowHeldWords);
// Words still waiting when the application stops must not turn up in the next run.
const FrameService forgetAtStop = FrameService(Phase::Stop, [] { heldWords.clear(); });

bool MayShowOffer() {
    const GUIManager& gui = Base::guiManager();
    return !gui.CurrentPopup() && !Game::IsFinishing() && !Game::IsTraining() && gui.CurrentPage<GUI_MainMenu>();
}

}  // namespace

DESCRIBE_COMPONENT(MessageBoxManager, Component) {
    FIELDS(dialogs);
}

// Replaced as a whole whenever a manager is created, so a pointer from GetDialogByType must not be
// kept across a change of scene.
std::vector<MessageBoxManager::DialogBox> MessageBoxManager::dialogList;

std::string MessageBoxManager::DialogBox::name() const {
    return support::EnumName(type) + " : " + (sceneItem ? sceneItem->Name() : "NONE") +
           (oneTimeShow ? " [OneTime]" : "");
}

bool MessageBoxManager::DialogBox::CanShow() const {
    // A key that was never written reads as 1, so a dialog may show until SetCanShow(false) stores
    // 0.
    return Settings::GetInt(support::EnumName(type), 1) > 0;
}

void MessageBoxManager::DialogBox::SetCanShow(bool canShow) const {
    if (!Network::DebugMode()) Settings::SetInt(support::EnumName(type), canShow ? 1 : 0);
}

// If a type is listed twice, the first entry wins.
const MessageBoxManager::DialogBox* MessageBoxManager::GetDialogByType(DialogType type) {
    const auto found = std::ranges::find(dialogList, type, &DialogBox::type);
    return found == dialogList.end() ? nullptr : &*found;
}

void MessageBoxManager::DisableDialog(DialogType type) {
    if (const DialogBox* entry = GetDialogByType(type)) entry->SetCanShow(false);
}

// Null means either that the type is not listed or that its entry has no template.
Ref<SceneItem> MessageBoxManager::ProtoformOf(DialogType type) {
    const DialogBox* entry = GetDialogByType(type);
    return entry ? entry->sceneItem : nullptr;
}

Ref<Popup_MessageBox> MessageBoxManager::Show(DialogType type, const BoxText& text, Callback callback, float width,
                                              float height) {
    // Tested before the popup is opened. Popup_MessageBox::Setup refuses an empty text too, but by
    // then an empty box would already be on the screen.
    if (text.shaped.empty()) return nullptr;
    const auto box = Base::guiManager().OpenPopup<Popup_MessageBox>(ProtoformOf(type));
    return box ? box->Setup(text, std::move(callback), width, height) : nullptr;
}

Ref<Popup_MessageBox> MessageBoxManager::ShowMessageBox(const BoxText& text, Callback callback, float width,
                                                        float height) {
    return Show(DialogType::MessageBox, text, std::move(callback), width, height);
}

Ref<Popup_MessageBoxAutoHide> MessageBoxManager::ShowMessageBoxAutoHide(const BoxText& text, Callback callback,
                                                                        float width, float height) {
    const auto box =
        Show(DialogType::MessageBoxAutoHide, text, std::move(callback), width, height).As<Popup_MessageBoxAutoHide>();
    // The delay is the box's own autoHideTime, so it can be set in the template.
    if (box) box->SetCloseTime(box->autoHideTime);
    return box;
}

Ref<Popup_ConfirmBox> MessageBoxManager::ShowConfirmBox(const BoxText& text, Callback callback, float width,
                                                        float height) {
    return Show(DialogType::ConfirmBox, text, std::move(callback), width, height).As<Popup_ConfirmBox>();
}

Ref<Popup_InputBox> MessageBoxManager::ShowInputBox(int title, std::string defaultText, bool singleLine,
                                                    Callback callback, float width, float height) {
    // A title of 0 or less falls back to string 100090, while a title such as 100987 is used as it
    // is.
    const auto box =
        Show(DialogType::InputBox, title > 0 ? title : 100090, std::move(callback), width, height).As<Popup_InputBox>();
    return box ? box->SetSingleLine(singleLine)->SetDefaultText(std::move(defaultText)) : nullptr;
}

// Does not go through Show, because this box is set up from a hint and not from a text and
// callback.
Ref<Popup_TrainingBox> MessageBoxManager::ShowTrainingBox(const TrainingHint& hint) {
    const auto box = Base::guiManager().OpenPopup<Popup_TrainingBox>(ProtoformOf(DialogType::TrainingBox));
    return box ? box->Setup(hint) : nullptr;
}

void MessageBoxManager::ShowScoreShield(int curStone, int curScore, int price) {
    // No callback is given. Popup_MessageBox::Close skips an empty one.
    const auto box = Show(DialogType::ScoreArmor, 100987, {}, 600, 250).As<Popup_ScoreShieldConfirm>();
    if (box) box->SetDefaults(curStone, curScore, price);
}

Ref<Popup_ShopPopup> MessageBoxManager::ShowShopPopup(ShopPackage package) {
    if (!package || !MayShowOffer()) return nullptr;
    const auto popup = Base::guiManager().OpenPopup<Popup_ShopPopup>(ProtoformOf(DialogType::ShopPopup));
    return popup ? popup->Setup(std::move(package)) : nullptr;
}

Ref<Popup_ShopStarterPack> MessageBoxManager::ShowShopStarterPack(const ShopPackages& packages) {
    if (packages.empty() || !MayShowOffer()) return nullptr;
    return Base::guiManager().OpenPopup<Popup_ShopStarterPack>()->Setup(packages);
}

Ref<UINotificationBox> MessageBoxManager::ShowNotificonBox(const std::string& text) {
    const auto protoform = ProtoformOf(DialogType::NotificationBox);
    // These tests come before the holding below, so an empty text or a repeat of the last message
    // is never put in the waiting list.
    if (!protoform || text.empty() || text == UINotificationBox::LastMessage) return nullptr;
    if (Game::IsChangingScene()) {
        // The same text waits only once: three equal calls during one change of scene leave one
        // entry.
        const bool isHeld = std::ranges::any_of(heldWords, [&](const HeldWord& word) { return word.text == text; });
        if (!isHeld) heldWords.push_back({text, Game::SceneChangesBegun()});
        // Null here does not mean that the text is lost: ShowHeldWords may still show it.
        return nullptr;
    }
    const auto toast = Instantiate(protoform)->GetComponent<UINotificationBox>();
    toast->Open(text);
    return toast;
}

}  // namespace Lumo::Tarvelund
