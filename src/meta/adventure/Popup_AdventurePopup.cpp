/*
 * Shows the level that was selected when the popup opened, and offers either battle or travel.
 * OnStart takes its own hold of UIAdventureInfo::selected, then fills the lesson panel or the info
 * panel, and lastly asks the server for the trip time, which is added to the travel button when
 * the reply comes. Rules, faces, decks and rewards are all derived from that one record by the
 * helpers above the class. The two buttons close the popup first and then hand over to the map, if
 * that is the current page.
 */
#include "meta/adventure/Popup_AdventurePopup.h"

#include "app/content/GameStringLabel.h"
#include "app/content/HeroManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "meta/collection/UICard.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

enum Strings {
    NeedsDomination = 101544,
    OnlyHero,
    AnyHero,
    FixedDeck,
    OwnDeck,
    NeedsLevel,
    UnlocksHero,
    Boosters = 101552,
    Packs,
    Elixir,
    Stones,
    OneCard,
    SomeCards,
    Experience,
    RandomCards,  // And the three after it, by rarity.
};

template <class T>
std::span<const T> Entries(const std::optional<std::vector<T>>& list) {
    // An absent list reads as an empty one. The span only views the vector, so the level has to
    // outlive it.
    return list ? std::span<const T>(*list) : std::span<const T>();
}

bool StandsAt(const Adventure& level) {
    // Having the level as the destination is not enough, for the location names it during the trip
    // too. The remaining time must also have run out.
    const auto& location = UIAdventurePlayer::location;
    return location && location->TargetID == level.ID && UIAdventurePlayer::RemainedTravelTime() <= 0;
}

// The story's character if one is named, or else the hero. What is neither gets the face of no hero.
std::shared_ptr<Sprite> Face(int character, int hero) {
    // The two numbers index different lists. A character of 0 means none is named, while a hero of
    // 0 is a valid index and gives the first face, the same one that an index out of range falls
    // back to.
    const auto& images = HeroManager::CurrentImagesModel();
    const auto& faces = character > 0 ? images.heroFace_Alternative : images.heroFace_Set_1;
    const int index = character > 0 ? character : hero;
    return index >= 0 && index < std::ssize(faces) ? faces[index] : images.heroFace_Set_1.at(0);
}

// 0 unless the level allows exactly one.
int OnlyHeroOf(const Adventure& level) {
    return Entries(level.OwnHeros).size() == 1 ? static_cast<int>(level.OwnHeros->front()) : 0;
}

// The rules, in numbered lines.
std::string Description(const Adventure& level) {
    const auto line = [](int id, int number, const auto&... more) {
        return GameStringTable::Get(id, true, number, more...);
    };
    const auto blue = [](const std::string& text) { return "<color=#060f8a>" + text + "</color>"; };

    if (Base::game().player.Level() < level.RequiredXP)
        return "\n" + blue(line(NeedsLevel, 1, level.RequiredXP)) + "\n\n";
    if (UIAdventureInfo::domination < level.RequiredAdventureXP)
        return "\n" + line(NeedsDomination, 1, level.RequiredAdventureXP) + "\n\n";

    // No list, an empty one and one with several heroes all read as any hero.
    const bool hasOneHero = Entries(level.OwnHeros).size() == 1;
    std::string text =
        "\n" + (hasOneHero ? line(OnlyHero, 1, HeroManager::GetHeroSpec(OnlyHeroOf(level)).name()) : line(AnyHero, 1)) +
        "\n";
    text += blue(line(Entries(level.OwnCardList).empty() ? OwnDeck : FixedDeck, 2)) + "\n";
    if (level.UnlocksHero > 0)
        text += line(UnlocksHero, 3, HeroManager::GetHeroSpec(level.UnlocksHero).groupName()) + "\n";
    return text;
}

std::string NamedCards(std::span<const std::string> codes) {
    // The separators go by position in the list: with four codes, the fourth starts a new line. A
    // code without a card is skipped together with its separator.
    std::string text = GameStringTable::Get(codes.size() == 1 ? OneCard : SomeCards, false);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto spec = CardManager::GetSpecByCode(support::Trim(codes[i]));
        if (!spec) continue;
        text += i == 3 ? "\n" : i > 0 ? " , " : "";
        text += GameStringTable::IsRtlMode() ? spec->name_fa : spec->name_en;
    }
    return Base::PersianText(text);
}

std::string CardsByRarity(std::span<const int> counts) {
    std::string text;
    // The position in the list picks the string, and entries past the fourth are ignored. Counts
    // of {1, 0, 2} give the first text, a line break and the third; {0, 0, 2, 1} gives the last
    // two on one line, as nothing precedes them.
    for (int i = 0; i < std::min<int>(4, counts.size()); ++i) {
        if (counts[i] <= 0) continue;
        if (!text.empty()) text += i == 2 ? "\n" : " , ";
        text += GameStringTable::Get(RandomCards + i, false, counts[i]);
    }
    return Base::PersianText(text);
}

void SetFramedText(Label& label, std::string_view text) {
    // The frame is the label's parent, so every label passed here needs a parent of its own that
    // may be hidden with it.
    label.sceneItem().Parent()->SetActive(!text.empty());
    GeneralEM::SetTextAndWrap(label, text);
}

void SetAmount(Label& label, int stringId, int amount) {
    // Zero and negative amounts become an empty text, which hides the frame.
    SetFramedText(label, amount > 0 ? GameStringTable::Get(stringId, true, amount) : "");
}

}  // namespace

DESCRIBE_COMPONENT(UIAdventurePopupRewards, Base) {
    FIELDS(boostRewardText, packRewardText, elixirRewardText, stoneRewardText, cardsRewardText, xpRewardText);
}

DESCRIBE_COMPONENT(Popup_AdventurePopup, GUI_Popup) {
    FIELDS(title, description, RewardTitle, RewardDesc, hidenRewardText, rewards, repeatedRewards, battleButton,
           travelButton);
    FIELDS(trainingPanel, trainingProtoformPath, infoPanel, previewPanel, previewCardParent, playerInfo, oppInfo);
    OPERATIONS(OnPreviewCards, OnBattleButton, OnTravelButton);
}

void UIAdventurePopupRewards::Setup(const Adventure* adventure, bool firstTime) {
    // A default record stands in for whatever is not to be shown, so that one path fills the block
    // and clears what an earlier call left in it.
    const Adventure nothing;
    const Adventure& level = adventure ? *adventure : nothing;
    // Experience and cards are read from here, so they appear for the first win alone. Goods have
    // a second list for later wins.
    const Adventure& once = firstTime ? level : nothing;

    SetAmount(*xpRewardText, Experience, once.XPReward);
    const auto named = Entries(once.SpecificCardReward);
    // Named cards take precedence; the random ones are listed only when none is named.
    SetFramedText(*cardsRewardText, named.empty() ? CardsByRarity(Entries(once.GiveRandomCard)) : NamedCards(named));

    const auto count = [goods = Entries(firstTime ? level.Asset : level.RepeatAsset)](Asset asset) {
        // The lists are indexed by Asset and may be shorter than the enum, in which case the
        // missing goods count as 0.
        const auto index = static_cast<std::size_t>(asset);
        return index < goods.size() ? goods[index] : 0;
    };
    SetAmount(*packRewardText, Packs, count(Asset::NormalCardPack_2));
    SetAmount(*boostRewardText, Boosters, count(Asset::Booster_7));
    SetAmount(*stoneRewardText, Stones, count(Asset::Stone_0));
    SetAmount(*elixirRewardText, Elixir, count(Asset::Elixir_1));
}

void Popup_AdventurePopup::PlayerUI::SetHeroHealth(int value) const {
    // A health of 0 hides the whole frame and not just the number.
    health->sceneItem().Parent()->SetActive(value > 0);
    health->SetText(PersianText(value));
}

void Popup_AdventurePopup::PlayerUI::SetCards(const std::optional<std::vector<std::string>>& codes) const {
    GeneralEM::SetEnable(*cardsButton, !Entries(codes).empty());
}

void Popup_AdventurePopup::OnStart() {
    // The shared pointer keeps this level alive and unchanged here while another one is selected
    // on the map.
    adventureData = UIAdventureInfo::selected;
    if (!adventureData) return Back();
    Current = this;
    title->SetText(PersianText(adventureData->Title));
    battleButton->SetActive(StandsAt(*adventureData));
    // Exactly one of the two buttons shows, and IsTheSame relies on it: the state of battleButton
    // tells which one was offered.
    travelButton->SetActive(!battleButton->ActiveSelf());
    adventureData->ID <= UIAdventureInfo::trainingLevels ? ShowLesson() : UpdateInfoPanel();
    AskTripTime();
}

bool Popup_AdventurePopup::IsTheSame(const Adventure& adventure) const {
    // Compares the record's address, not its ID, so a fresh copy of the same level counts as
    // another. Arriving at the level, or leaving it, also makes the answer false.
    return adventureData.get() == &adventure && battleButton->ActiveSelf() == StandsAt(adventure);
}

void Popup_AdventurePopup::SetVisiblePanel(bool training, bool info, bool cards) {
    trainingPanel->SetActive(training);
    infoPanel->SetActive(info);
    previewPanel->SetActive(cards);
}

void Popup_AdventurePopup::ShowLesson() {
    SetVisiblePanel(true, false, false);
    GeneralEM::SetText(*trainingPanel->GetComponentInChildren<Label>(), PersianText(adventureData->RewardDescription));
    // The path is a prefix: a PictureName of 3 loads the template whose path ends in 3. Without
    // such a template the panel shows its text alone.
    const auto picture = Assets::LoadTemplate(trainingProtoformPath + std::to_string(adventureData->PictureName));
    if (picture) Instantiate(picture, trainingPanel);
}

void Popup_AdventurePopup::UpdateInfoPanel() {
    SetVisiblePanel(false, true, false);
    description->SetText(Description(*adventureData));
    ShowHeroes();
    ShowRewards();
}

// A level beyond the player's domination keeps its secrets.
void Popup_AdventurePopup::ShowHeroes() {
    const Adventure nothing;
    // Swapping in an empty record hides everything at once: both faces fall back to the first, and
    // health frames and deck buttons go off.
    const Adventure& level =
        UIAdventureInfo::domination >= adventureData->RequiredAdventureXP ? *adventureData : nothing;
    playerInfo.image->sprite = Face(level.PictureNameOurCommander, OnlyHeroOf(level));
    playerInfo.SetHeroHealth(level.OwnHeroHealth);
    playerInfo.SetCards(level.OwnCardList);
    oppInfo.image->sprite = Face(level.PictureName, level.OppHeroID);
    oppInfo.SetHeroHealth(level.OppHeroHealth);
    oppInfo.SetCards(level.OppCardList);
}

void Popup_AdventurePopup::ShowRewards() {
    const Adventure& level = *adventureData;
    const bool showsReward = LumoEM::HasReward(level) && !level.HidenReward;
    const bool isPassed = level.State == AdventureState::Passed;

    // The heading depends on there being a reward at all, so it stays for a hidden one, while the
    // description and both blocks go.
    RewardTitle->sceneItem().SetActive(LumoEM::HasReward(level));
    // The two spaces are deliberate: a text that is not empty keeps the frame visible, though
    // nothing can be read in it.
    SetFramedText(*hidenRewardText, level.HidenReward ? "  " : "");
    RewardDesc->sceneItem().SetActive(showsReward && LumoEM::HasText(level.RewardDescription));
    GeneralEM::SetText(*RewardDesc, PersianText(level.RewardDescription));
    // The first block is what a win would give now; the second, what the first win gave.
    rewards->SetVisible(showsReward);
    // On a passed level this block reads RepeatAsset and the one below reads Asset. Before the
    // first win this one reads Asset and the other is hidden.
    rewards->Setup(&level, !isPassed);
    repeatedRewards->SetVisible(showsReward && isPassed);
    repeatedRewards->Setup(&level, true);
}

void Popup_AdventurePopup::AskTripTime() {
    // The reply may come after the popup has gone, so the Ref is tested before use. The request is
    // answered in either case.
    const auto onReply = [popup = Ref(this)](NetRequest& request, const ParseResult& reply) {
        const auto* seconds = reply.Succeeded() ? reply.Value<std::string>() : nullptr;
        if (seconds && popup) {
            // The search includes inactive items, as the travel button is hidden when the player
            // stands at the level. The caption is rebuilt from its string index, so a second reply
            // would replace the time and not add another line.
            const auto caption = popup->travelButton->GetComponentInChildren<GameStringLabel>(true);
            caption->GetComponent<Label>()->SetText(GameStringTable::Get(caption->stringIndex, true) + "\n" +
                                                    PersianText(GetTimeFromSeconds(ConvertToInt(*seconds, 0), false)));
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAdventureTripTime(adventureData->ID, {Id(), "GATripTime", onReply});
}

Ref<SceneItem> Popup_AdventurePopup::EmptiedPreview() {
    SceneItem& content = previewPanel->GetComponentInChildren<ScrollView>(true)->content->sceneItem();
    // Emptied both before a deck is shown and on leaving it; otherwise the cards of one side would
    // pile up on those of the other.
    TransformEM::RemoveChildren(content);
    return Ref(content);
}

void Popup_AdventurePopup::OnPreviewCards(int side) {
    SetVisiblePanel(false, false, true);
    const auto deck = Entries(side == 0 ? adventureData->OwnCardList : adventureData->OppCardList);
    // The whole list is kept so that the delayed call can reach the cards. Each is tested there,
    // since Back may have removed them within that tenth of a second.
    const auto cards = UICard::AddCardsToContainer(deck, EmptiedPreview(), true, 1, previewCardParent);
    // A card greys itself when it starts, if the player does not own it.
    DelayCall(0.1f, [cards] {
        for (const auto card : cards) {
            if (card) card->ShowAsDisabled(false);
        }
    });
}

// Whatever page the popup may be left over, only the map can start or travel.
void Popup_AdventurePopup::OnBattleButton() {
    // Calls the base directly, because this class's own Back would stop at the level while a deck
    // is open. The map is looked up after closing.
    GUI_Popup::Back();
    if (const auto map = guiManager().CurrentPage<GUI_Adventure>()) map->OnBattle();
}

void Popup_AdventurePopup::OnTravelButton() {
    GUI_Popup::Back();
    if (const auto map = guiManager().CurrentPage<GUI_Adventure>()) map->OnTravel();
}

void Popup_AdventurePopup::Back() {
    // An open deck takes the first press, which returns to the info panel; the next one closes the
    // popup.
    if (previewPanel->ActiveSelf()) {
        EmptiedPreview();
        return SetVisiblePanel(false, true, false);
    }
    Current = nullptr;
    GUI_Popup::Back();
}

}  // namespace Lumo::Tarvelund
