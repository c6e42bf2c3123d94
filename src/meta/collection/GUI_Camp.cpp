/*
 * Runs the deck editor page: it leafs through the player's collection, edits a working deck held
 * in CampCardPreset and saves it through the network. Page turns go through ChangeDisplayCards,
 * which finds the group and page, and then TurnTo, which swaps the card container for a fresh one.
 * CurrGroup, Filter_Tab and Filter_Count are static and shared by these steps, so CurrGroup must
 * be set before the first turn. IsDeckModified compares the working deck with the player's preset;
 * OnOk uses it to skip a needless save, and Back to ask before leaving.
 */
#include "meta/collection/GUI_Camp.h"

#include <fmt/format.h>

#include "app/content/HeroManager.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/gestures/GestureManager.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "meta/collection/CampCardPreset.h"
#include "meta/collection/UICard.h"
#include "meta/collection/camp/CampBook.h"
#include "meta/collection/camp/CampCells.h"
#include "meta/collection/camp/CampDrawers.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int deckSize = 30;
constexpr int deckNumber = 1;
constexpr float offPage = 900;
constexpr int askToLeaveText = 102401;
constexpr int savedText = 102402;

// The filter is the fewest copies, then the card groups, joined by "&": with Filter_Count at 1 the
// neutral tab gives "1&G". The special tab asks from 0 copies whatever Filter_Count says.
std::string FilterOf(std::string_view tab) {
    const std::string hero = HeroManager::GetHeroCodeFromType(Base::game().player.CurrentHero());
    if (tab == "S") return "0&S&G&" + hero;
    return fmt::format("{}&{}", GUI_Camp::Filter_Count.Get(), tab == "G" ? "G" : hero);
}

// The default argument is read at each call, so the count follows Filter_Tab when the group
// changes.
int PageCount(std::string_view tab = GUI_Camp::Filter_Tab) {
    return Base::game().playerCards->GetPageCount(FilterOf(tab), GUI_Camp::numberOfCardsInPage);
}

bool IsDeckModified() {
    const Player& player = Base::game().player;
    return player.PresetModified(player.CurrentHero(), CampCardPreset::GetArray());
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Camp, GUI_Page) {
    FIELDS(pageIndex, cardContainer, heroDrawer, previewSet, heroImage, toggleAllCards, toggles);
    OPERATIONS(SelectHero, ChangeDisplayCards, OnOk, ShowHeroDrawer, PreviewCardSet);
}

std::string GUI_Camp::Filter() {
    return FilterOf(Filter_Tab);
}

void GUI_Camp::OnStart() {
    Game::Door().Open(0);
    Game::SetShowLoader(false);
    heroDrawer->selectableHeros = SelectableHeros;
    // Set before the listener is added, so that showing the stored choice does not count as a
    // change of it.
    toggleAllCards->SetOnSilently(Filter_Count.Get() == 0);
    toggleAllCards->onChange.AddListener([self = Ref(this)](bool isOn) { self->OnToggleAllCards(isOn); });
    SelectHero(game().player.CurrentHero());
}

// One touch turns one page at most.
void GUI_Camp::OnFrame() {
    const auto gestures = gesture();
    const bool swipes = gestures->currentType == GestureType::SWIPE && std::abs(gestures->swipeVector.x) > 1;
    if (canSwipe && swipes && !guiManager().CurrentPopup()) {
        canSwipe = false;
        // A swipe to the right brings back the previous page.
        ChangeDisplayCards(gestures->swipeVector.x > 0 ? -1 : 1);
    }
    if (gestures->TouchReleased(0)) canSwipe = true;
}

void GUI_Camp::SelectHero(HeroType heroType) {
    Player& player = game().player;
    // The filter and the modified check both read the current hero, so it is set before anything
    // is shown.
    player.SetCurrentHero(heroType);
    GUI_SelectHero::SetupSelectedHero(player.CurrentHero());
    heroImage->sprite = HeroManager::GetHeroImage(heroType, player.CurrentHeroFace());
    // This replaces cardContainer, so it must come before ShowPreset, which calls DisplayPreset on
    // the new one.
    ChangeDisplayCards(0);
    ShowPreset(player.GetCardPreset(heroType, deckNumber));
}

void GUI_Camp::ShowPreset(const Preset& preset) {
    CampCardPreset::CopyFrom(preset);
    cardContainer->DisplayPreset();
    Game::Door().Open(0);
    DelayCall(0.5f, [] { MessageBoxManager::ShowHintOnce(DialogType::Dialog_Camp); });
}

// Beyond either end of a group lies the next one that has any cards. If none has, the page is empty.
void GUI_Camp::ChangeDisplayCards(int step) {
    // A refresh with 0 keeps the last direction, from which TurnTo picks the side that the cards
    // come from.
    if (step != 0) pageStep = step;
    int target = CurrGroup->pageIndex + step;
    // Settled before the loop, because target is no longer negative once a group has been changed.
    const bool backwards = target < 0;
    // An empty group gives the range 0 to -1, which holds no page, so it is passed over. With 3
    // pages, a step forward from index 2 gives 3 and leads to index 0 of the next group. Counting
    // the tries ends the loop when all groups are empty.
    for (size_t tried = 0; tried < toggles.size() && !IsInRange(target, 0, PageCount() - 1); ++tried) {
        // A group that has shrunk must still open when its tab is pressed.
        CurrGroup->pageIndex = std::min(CurrGroup->pageIndex, std::max(PageCount() - 1, 0));
        const auto next = SetNextGroup(backwards ? -1 : 1);
        for (const auto toggle : toggles) toggle->SetOnSilently(toggle == next);
        // Paging backwards enters a group at its last page.
        target = backwards ? std::max(PageCount() - 1, 0) : 0;
    }
    TurnTo(target);
}

Ref<Toggle> GUI_Camp::SetNextGroup(int step) {
    const int last = static_cast<int>(toggles.size()) - 1;
    // If no toggle is on, the search stops at the first one.
    int current = last;
    while (current > 0 && !toggles[current]->IsOn()) --current;
    const int next = current + step;
    // Wraps round at both ends: with three toggles, 3 becomes 0 and -1 becomes 2.
    const auto toggle = toggles.at(next > last ? 0 : next < 0 ? last : next);
    toggle->GetComponent<UICampGroup>()->UpdateCamp();
    return toggle;
}

void GUI_Camp::TurnTo(int page) {
    CurrGroup->pageIndex = page;
    ShowPageNumber();

    const float comesFrom = pageStep > 0 ? offPage : -offPage;
    // The old page is kept aside to leave by the opposite side, while the member already refers to
    // its empty successor.
    const auto old = std::exchange(cardContainer, cardContainer->CloneEmpty());
    cardContainer->DisplayCards(game().playerCards->GetCards(Filter(), numberOfCardsInPage, page));
    cardContainer->rectTransform()->SetAnchoredPosition({comesFrom, 0});
    old->GoAway(-comesFrom);
}

// The hero's and the neutral pages are numbered through; the special ones by themselves.
void GUI_Camp::ShowPageNumber() {
    const int total = Filter_Tab == "S" ? PageCount() : PageCount("") + PageCount("G");
    // With 4 hero pages and 6 neutral ones, index 2 of the neutral group is page 2 + 1 + 4 = 7 of
    // 10.
    const int number = CurrGroup->pageIndex + 1 + (Filter_Tab == "G" ? PageCount("") : 0);
    // An empty group would count as page 1 of 0; the minimum makes it 0 of 0.
    pageIndex->SetText(ProgressText(std::min(number, total), total));
}

void GUI_Camp::OnToggleAllCards(bool isOn) {
    // 0 also lists cards that the player has no copy of, 1 only those owned.
    Filter_Count.Set(isOn ? 0 : 1);
    ChangeDisplayCards(0);
}

void GUI_Camp::OnCardClick(Ref<UICardParent_Camp> cell) {
    if (!cell->UiCard()->IsAvailable()) return;
    CampCardPreset::Update(cell->UiCard()->code, cell->Selected());
    TransformEM::FindChildRecursive(sceneItem(), "Stack")->GetComponent<Animation>()->Play();
    MessageBoxManager::ShowHintOnce(DialogType::Dialog_Camp_Stack);
}

// The preview also steps to cards of other pages, so a sold copy must leave the deck whether or not it has a cell.
void GUI_Camp::UpdateDisplayCard(const std::string& code) {
    const int owned = game().playerCards->GetCardByCode(code)->count;
    // With 2 copies in the deck and 1 still owned, the deck keeps 1.
    if (owned < CampCardPreset::CopiesOf(code)) CampCardPreset::Update(code, owned);

    const auto card = cardContainer->GetCardByCode(code);
    if (!card) return;
    card->ShowAsDisabled(owned <= 0);
    const auto cell = card->parent->GetComponent<UICardParent_Camp>();
    cell->SetSelected(CampCardPreset::CopiesOf(code));
    cell->UpdateVisibilities();
}

void GUI_Camp::OnOk() {
    if (CampCardPreset::Count() != deckSize) {
        MessageBoxManager::ShowHintOnce(DialogType::Dialog_Camp_30Cards);
        return;
    }
    const HeroType hero = game().player.CurrentHero();
    // A preset without a known hero type stands for a deck that was never saved. It is inserted
    // even if nothing was modified; later saves update it.
    const bool isFirst = game().player.GetCardPreset(hero, deckNumber).HeroType == HeroType::UnknownType;
    if (!isFirst && !IsDeckModified()) {
        UINotificationBox::Show(savedText);
        return;
    }

    // For hero 3 and cards X and Y an update sends "031X Y ", and a first save "03X Y " without
    // the deck number.
    std::string payload = fmt::format("{:02}", static_cast<int>(hero));
    if (!isFirst) payload += std::to_string(deckNumber);
    for (const std::string& code : CampCardPreset::GetArray()) payload += code + " ";
    Game::SetShowLoader(true);
    if (isFirst) return network().InsertPreset(payload, {Id(), "CAMP", OnPresetSaved});
    network().UpdatePreset(payload, {Id(), "CAMP", OnPresetSaved});
}

// Static, and it asks for the current page, since the player may have left the editor before the
// reply comes.
bool GUI_Camp::OnPresetSaved(NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (reply.Succeeded()) {
        UINotificationBox::Show(savedText);
        network().GetProfile();
        if (guiManager().CurrentPage<GUI_Camp>() && game().player.IsHeroUnlocked(HeroType::Mage)) {
            MessageBoxManager::ShowHintOnce(DialogType::Dialog_Camp_ChangeHero);
        }
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

void GUI_Camp::ShowHeroDrawer() {
    if (previewSet->Visible()) return previewSet->Back();
    heroDrawer->Open();
}

void GUI_Camp::PreviewCardSet() {
    if (previewSet->Visible()) return previewSet->Back();
    previewSet->Open(CampCardPreset::GetArray());
}

void GUI_Camp::Back() {
    // Each press closes one layer: the drawer, then the preview, then the page itself.
    if (heroDrawer->Visible()) return heroDrawer->Back();
    if (previewSet->Visible()) return previewSet->Back();
    if (!IsDeckModified()) return GUI_Page::Back();
    const auto onAnswer = [self = Ref(this)](bool leave) {
        // The page may be gone by the time of the answer. The base method is called directly, as
        // this class's own Back would ask again.
        if (leave && self) self->GUI_Page::Back();
    };
    MessageBoxManager::ShowConfirmBox(askToLeaveText, onAnswer, 500, 200);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    GUI_Camp::SelectableHeros = {HeroType::Hunter};
    // Static members outlive the page, so the reference to its group has to be dropped here.
    GUI_Camp::CurrGroup = {};
    GUI_Camp::Filter_Tab.clear();
});

}  // namespace

}  // namespace Lumo::Tarvelund
