// What each hint says, and when it may be shown.

#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "battle/commands/CommandManager.h"
#include "engine/scene/Scene.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "support/Format.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

using enum MessageBoxManager::DialogType;
using GeneralEM::Between;

// Level 20 itself still gets hints from ShowHintOnce; ShowHint does not ask the level.
constexpr int lastLevelWithHints = 20;

// One box of a hint.
struct Speech {
    int stringId = 0;
    Vec2 size{0};
    std::string_view tag;         // Of the item that is framed.
    std::optional<Vec4> pointer;  // The centre and size of the frame where no item has the tag.
    float raise = 0;
    std::string_view voice;            // The string's number, unless it is named.
    bool showsCallersPreview = false;  // The card that the caller holds up, if any; otherwise the box shows none.
};

// Without `applies` a hint may be shown at any time. `speeches` needs at least one entry, for
// Speak reads the first without asking, and `afterwards` runs as the last box closes.
struct Hint {
    DialogType type;
    std::vector<Speech> speeches;
    bool (*applies)() = nullptr;
    void (*afterwards)() = nullptr;
};

bool IsNewcomer() {
    return Base::game().player.TotalXp() <= 4;
}

// The sixth passed level ends the training. The first-loss hint waits for it, and so do the RateUs
// and Telegram questions in ShowHintOnce.
bool HasFinishedTraining() {
    return UIAdventureInfo::totalPassedLevels > 5;
}

// The count of losses stays at 1 through later wins, so lossLastMatch is needed to tie the hint to
// the loss itself.
bool HasJustLostForTheFirstTime() {
    const Player& player = Base::game().player;
    return player.lossLastMatch && player.Lose() == 1 && HasFinishedTraining() &&
           ConstantVariables::AccessLevel(AccessLevels::Camp, player.Level());
}

// The box may close on another page, so the page is looked up at that moment and only the map is
// sent back.
void LeaveTheMap() {
    const auto page = Base::guiManager().CurrentPage();
    if (page && page->TypeName() == "GUI_Adventure") page->Back();
}

// The table is built on the first call and lives until the program ends, so the address returned
// stays good for boxes that close much later. A type without an entry gives null.
const Hint* FindHint(DialogType type) {
    const auto keyword = [](int id, std::string_view voice) {
        return Speech{.stringId = id, .size{600, 250}, .voice = voice, .showsCallersPreview = true};
    };
    const auto aboutTheCallers = [](int id, Vec2 size) {
        return Speech{.stringId = id, .size = size, .showsCallersPreview = true};
    };
    // The shelf hints share one tag and one frame to fall back on, so only the text and the box
    // size differ.
    const auto shelf = [](int id, Vec2 size) { return Speech{id, size, "Hint_Shop_Item", Vec4(-255, -60, 260, 375)}; };
    static const std::vector<Hint> hints{
        {CardAbility_Rush, {keyword(100920, "CARush")}},
        {CardAbility_Defense, {keyword(100921, "CADefense")}},
        {CardAbility_Fast, {keyword(100922, "CAFast")}},
        {CardAbility_Hidden, {keyword(100923, "CAHidden")}},
        {CardAbility_Disabled, {keyword(100924, "CADisabled")}},
        {Dialog_Hello, {aboutTheCallers(103620, {650, 230})}, IsNewcomer},
        {Dialog_Adventure, {aboutTheCallers(103622, {750, 230})}, IsNewcomer},
        {Dialog_AfterLevel3, {{103623, {700, 240}}}},
        {Dialog_AfterLevel4, {{101591, {700, 240}}}},
        {Dialog_AfterLevel7, {{101589, {600, 300}}}},
        {Dialog_AfterFirstLoss, {aboutTheCallers(103641, {600, 230})}, HasJustLostForTheFirstTime},
        {Dialog_OnlineBattleOpenned, {aboutTheCallers(103624, {750, 260})}, nullptr, LeaveTheMap},
        {Dialog_TournamentOpenned, {aboutTheCallers(103625, {750, 240})}},
        {Dialog_League, {{103638, {700, 300}}, {103639, {600, 300}}}},
        {Dialog_SelectHero, {{103629, {600, 300}, "Hint_SelectHero_Face"}}},
        // The first two boxes hold up the caller's card, the last speaks of the deck.
        {Dialog_Camp,
         {{103627, {600, 300}, "Hint_Camp_Groups", Vec4(-90, 230, 350, 75), 0, {}, true},
          {103628, {550, 130}, "Hint_Camp_Card", Vec4(60, -130, 130, 230), 140, {}, true},
          {103640, {550, 170}, "Hint_Camp_Stack", Vec4(-440, 20, 130, 230)}}},
        {Dialog_Camp_30Cards, {{100940, {600, 300}, "Hint_Camp_Stack"}}},
        {Dialog_Camp_Stack, {{100941, {600, 300}, "Hint_Camp_Stack"}}},
        {Dialog_Camp_ChangeHero, {{100942, {600, 300}, "Hint_Camp_SelectHero"}}},
        {Dialog_Shop, {{103630, {700, 150}, "Hint_Shop_Free", Vec4(250, -140, 280, 215), 150}}},
        {Dialog_Shop_Free, {shelf(103631, {400, 300})}},
        {Dialog_Shop_Backs, {shelf(103632, {450, 250})}},
        {Dialog_Shop_Packs, {{103633, {600, 300}}, {103634, {700, 300}}}},
        {Dialog_Shop_Heros, {shelf(103635, {450, 250})}},
        {Dialog_Shop_Stickers, {shelf(103636, {450, 250})}},
        {Dialog_Shop_Resrc, {shelf(103637, {450, 250})}},
    };
    const auto found = std::ranges::find(hints, type, &Hint::type);
    return found == hints.end() ? nullptr : &*found;
}

// CanShow is not asked here, so a dialog that was switched off can still be opened directly.
template <class Box>
Ref<Box> Open(DialogType type) {
    const auto* entry = MessageBoxManager::GetDialogByType(type);
    return entry ? Base::guiManager().OpenPopup<Box>(entry->sceneItem) : nullptr;
}

// Each box opens the next as it closes, and hands on what the caller gave.
Ref<Popup_MessageBox> Speak(const Hint& hint, std::size_t index, const HintPreview& callersPreview) {
    const auto box = Open<Popup_MessageHint>(hint.type);
    if (!box) return nullptr;
    // Runs after Speak has returned, so the preview is captured by value, while the hint may go by
    // reference because it lives in the static table. With two speeches, closing box 0 opens box
    // 1, and closing box 1 runs `afterwards`. If the next box cannot be opened, the chain stops
    // there.
    const auto goOn = [&hint, index, callersPreview](bool) {
        if (index + 1 < hint.speeches.size()) {
            Speak(hint, index + 1, callersPreview);
        } else if (hint.afterwards) {
            hint.afterwards();
        }
    };
    const Speech& speech = hint.speeches[index];
    const HintPreview preview = speech.showsCallersPreview ? callersPreview : HintPreview();
    box->Setup(speech.stringId, preview, goOn, speech.size.x, speech.size.y);
    box->MovePanel(0, speech.raise);
    // A tagged item in the scene wins over the fixed frame. With neither, as for Dialog_SelectHero
    // when its item is missing, no frame is set.
    if (!speech.tag.empty() && Scene::FindWithTag(speech.tag)) {
        box->PointAt(speech.tag);
    } else if (const auto place = speech.pointer) {
        box->SetPointer(place->x, place->y, place->z, place->w);
    }
    return box->PlayDialog(speech.voice.empty() ? std::to_string(speech.stringId) : std::string(speech.voice));
}

Ref<Popup_MessageBox> ExplainHeroAbility(DialogType type) {
    // Relies on the hero abilities standing in a row in the enum, in the order of their strings.
    // The one after Hunter gives 2, so string 103402 and voice HA02.
    const int hero = static_cast<int>(type) - static_cast<int>(HeroAbility_Hunter) + 1;
    const auto box = Open<Popup_MessageBox>(type);
    return box ? box->Setup(103400 + hero, {}, 400, 200)->PlayDialog(support::Format("HA{0:00}", hero)) : nullptr;
}

// It is not asked again, whatever the answer.
Ref<Popup_MessageBox> Ask(DialogType type, int stringId, Vec2 size, Base::Callback onYes, Base::Callback onNo = {}) {
    const auto box = Open<Popup_ConfirmBox>(type);
    // The answer comes after Ask has returned, so everything is captured by value. `onNo` may be
    // empty, and then a No only switches the type off.
    const auto onAnswer = [=](bool yes) {
        MessageBoxManager::DisableDialog(type);
        if (const Base::Callback& action = yes ? onYes : onNo) action();
    };
    return box ? box->Setup(stringId, onAnswer, size.x, size.y) : nullptr;
}

// The second question, after a No to RateUs. It reuses the same dialog type, which the first
// answer has just switched off.
void AskForFeedback() {
    Ask(RateUs, 103303, {400, 180}, [] { SocialAndSharing::SendEmail(""); });
}

// `force` gets past an open popup, but never past a finishing game or the training.
bool IsRefused(std::string_view operation, DialogType type, bool force) {
    const auto popup = Base::guiManager().CurrentPopup();
    if ((force || !popup) && !Game::IsFinishing() && !Game::IsTraining()) return false;
    support::Log::Info(support::Format(
        "{0} failed for {1}! Reason: CurrentPopup: {2} GameIsFinishing: {3} GameIsTraining: {4}", operation, type,
        popup ? popup->sceneItem().Name() : "", Game::IsFinishing(), Game::IsTraining()));
    return true;
}

// The ranges follow the order of the enum, so a new type placed between their ends is taken in as
// well. Ability hints depend on the player's setting and the two questions on the training, while
// other types must lie in the dialog range.
bool IsDue(DialogType type) {
    if (Between(type, HeroAbility_Hunter, CardAbility_Disabled)) return Base::game().settings.ShowQuickGuied();
    if (type != RateUs && type != Telegram) return Between(type, Dialog_Hello, Dialog_AfterFirstLoss);
    if (HasFinishedTraining()) return true;
    support::Log::Info("Can't display RateUs! TotalPassedLevels=" + std::to_string(UIAdventureInfo::totalPassedLevels));
    return false;
}

}  // namespace

// The special types are dealt with first and the table comes last, so `applies` is tested only for
// hints in the table. CanShow is not asked, so a direct call can repeat a hint.
Ref<Popup_MessageBox> MessageBoxManager::ShowHint(DialogType type, const HintPreview& preview, bool force) {
    if (IsRefused("ShowHint", type, force)) return nullptr;
    if (Between(type, HeroAbility_Hunter, HeroAbility_Shaman)) return ExplainHeroAbility(type);
    // The caller places this box and sets its closing time, as UIShowBoxButton does.
    if (type == QuickHelp_Elixir || type == QuickHelp_Gem) return Open<Popup_MessageBoxAutoHide>(type);
    if (type == RateUs) return Ask(type, 103301, {400, 180}, SocialAndSharing::RateUs, AskForFeedback);
    if (type == Telegram) return Ask(type, 103321, {500, 300}, SocialAndSharing::OpenTelegramSupport);
    const Hint* hint = FindHint(type);
    return hint && (!hint->applies || hint->applies()) ? Speak(*hint, 0, preview) : nullptr;
}

// A first-time hint tells of what has just happened in front of the player. What only catches up has happened in a turn
// that is over, so its hint is kept for the next time that it happens in sight, and no box stands over the turn that
// the player has now.
Ref<Popup_MessageBox> MessageBoxManager::ShowHintOnce(DialogType type, const HintPreview& preview) {
    if (IsRefused("ShowHintOnce", type, false) || Base::game().player.Level() > lastLevelWithHints) return nullptr;
    if (CommandManager::BoardIsCatchingUp()) {
        support::Log::Info(support::Format("ShowHintOnce kept {0} for later: the board is catching up", type));
        return nullptr;
    }
    const DialogBox* entry = GetDialogByType(type);
    if (!entry || !entry->CanShow() || !IsDue(type)) return nullptr;
    const auto box = ShowHint(type, preview);
    // Marked only after a box has really opened, so a hint that was refused or did not apply gets
    // another chance.
    if (box && entry->oneTimeShow) entry->SetCanShow(false);
    return box;
}

}  // namespace Lumo::Tarvelund
