/*
 * Runs the adventure map page: it loads the levels and the player's location, shows due stories
 * and hints, and leads on to travel, boosts or battle. OnStart requests the list, the location
 * follows, and PostOpen then continues with the next lesson or the current level. The actions work
 * on the level in UIAdventureInfo::selected, which is shared with the panels. Story ids are stored
 * before a battle, moved into static fields by ActiveStory, and read when the map opens again.
 * Replies and timers can outlast the page, so many callbacks hold a Ref and test it.
 */
#include "meta/adventure/GUI_Adventure.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/SettingsStoreEx.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/widgets/UIProfileNumber.h"
#include "app/widgets/UIResourceCollector.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "meta/adventure/GUI_Cinema.h"
#include "meta/adventure/Popup_AdventurePopup.h"
#include "meta/adventure/UIAdventureIndicator.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "meta/menu/GUI_MainMenu.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/session/Network.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

constexpr std::string_view storyDataKey = "GUI_Adventure.StoryData";

constexpr int NeedsDomination = 101582;
constexpr int TripHasBegun = 101584;
constexpr int NeedsBoosters = 101586;
constexpr int NeedsLevel = 101590;
constexpr int DeckIsFixed = 101616;

void Tell(const BoxText& text) {
    MessageBoxManager::ShowMessageBox(text, {}, 500, 200);
}

// Gives the first match in list order, or 0 for no story, which is why callers test for an id
// above 0.
int FirstStory(const Adventure& level, StoryTime time) {
    const auto found = std::ranges::find(level.Stories, time, &Stories::StoryTime);
    return found == level.Stories.end() ? 0 : found->id;
}

// Needs the player's location to be there. The calls here begin with PostOpen, which runs as the
// callback of GetAdventureLocation.
int TargetId() {
    return UIAdventurePlayer::location->TargetID;
}

bool HasJustPassed(int levelId) {
    // Holds only while the player still stands on the level that was passed last: at level 7 with
    // 7 passed it is true, and after moving on to 8 it is false.
    return TargetId() == levelId && UIAdventureInfo::totalPassedLevels == levelId;
}

bool LessonsRemain() {
    return TargetId() < UIAdventureInfo::trainingLevels;
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Adventure, GUI_Page) {
    FIELDS(adventureList, adventureInfo, adventurePlayer, adventureGuide);
    OPERATIONS(OnInformation, OnBoost);
}

// Stories

// A damaged record reads as a story of zeros: it is looked up on the way into a battle, which must go on.
GUI_Adventure::Story GUI_Adventure::StoryData() try {
    return SettingsStoreEx::GetClass<Story>(storyDataKey);
} catch (const support::FormatError& failure) {
    support::Log::Error(std::string("The stored story data is damaged: ") + failure.what());
    return {};
}

// StartAdventure writes this record before the battle, and ActiveStory later takes single ids out
// of it.
void GUI_Adventure::SetStoryData(const Story& story) {
    SettingsStoreEx::SetClass(storyDataKey, story);
}

void GUI_Adventure::ResetAllStories() {
    // Clears the ids waiting to be played and leaves the stored record alone, so that a story of
    // the level before can't turn up after the next battle.
    StoryId_AfterFinish = StoryId_GameBoardStart = StoryId_GameBoardFinish = StoryId_ArrivedToAdventure = 0;
}

void GUI_Adventure::ActiveStory(StoryTime storyTime) {
    const Story story = StoryData();
    // Only the id for the given moment is taken over, which makes that story due; the others stay
    // in the record. BeforeStart has no case, because StartAdventure plays that story itself.
    switch (storyTime) {
        case StoryTime::AfterFinish: StoryId_AfterFinish = story.onSuccess; break;
        case StoryTime::GameBoardStart: StoryId_GameBoardStart = story.onBoardStart; break;
        case StoryTime::GameBoardFinish: StoryId_GameBoardFinish = story.onBoardFinished; break;
        case StoryTime::ArrivedToAdventure: StoryId_ArrivedToAdventure = story.onArraived; break;
        default: break;
    }
}

// Opening

void GUI_Adventure::OnStart() {
    // The id is set to zero as the cinema takes it, so the map that comes back gets past this test
    // and loads its list. Returning here also avoids a request for a page that is about to close.
    if (StoryId_AfterFinish > 0) {
        // Closing the cinema brings a new map back, which starts over.
        const auto play = [](Ref<GUI_Cinema> cinema) { cinema->Setup(std::exchange(StoryId_AfterFinish, 0), {}); };
        return guiManager().OpenPage<GUI_Cinema>(play, false);
    }
    if (StoryId_ArrivedToAdventure > 0) guiManager().OpenPopup<Popup_StoryBox>()->Setup(StoryId_ArrivedToAdventure);

    // The loader goes away even if the page is gone by now. A failed reply, or one without a list,
    // leads back, as there is no map to show.
    const auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        const auto* list = reply.Succeeded() ? reply.Value<std::vector<Adventure>>() : nullptr;
        if (page && list) {
            page->adventureList->UpdateList(*list);
            page->adventurePlayer->GetAdventureLocation([page] { page->PostOpen(); }, OpenCurtain);
        } else if (page) {
            page->Back();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetAdventuresList({Id(), "GAList", onReply});
}

void GUI_Adventure::OpenCurtain() {
    // Replies may arrive after the player has moved on, so the door opens only while this page is
    // current and no switch is under way.
    if (guiManager().CurrentPage<GUI_Adventure>() && !guiManager().IsSwitching()) Game::Door().Open(0);
}

void GUI_Adventure::PostOpen() {
    adventurePlayer->SetViewAtPlayer();
    adventurePlayer->PlayAnimation(UIAdventurePlayer::AnimationType::Appear);
    DelayCall(1.5f, [] { MessageBoxManager::ShowHintOnce(DialogType::Dialog_Adventure); });
    if (HasJustPassed(7)) DelayCall(1.5f, [] { MessageBoxManager::ShowHintOnce(DialogType::Dialog_AfterLevel7); });
    // For levels other than 3 and 4 nothing has to be waited for; the delayed hints above don't
    // hold up the opening.
    if (!HasJustPassed(3) && !HasJustPassed(4)) return PrepareForNextTraining();

    // Opened before the hint, because the rest of the opening now waits until the player has
    // answered it.
    OpenCurtain();
    const auto hint = MessageBoxManager::ShowHintOnce(TargetId() == 3 ? DialogType::Dialog_AfterLevel3
                                                                      : DialogType::Dialog_AfterLevel4);
    // No box means that no hint was shown and no callback will come, so the opening goes on
    // directly.
    if (!hint) return PrepareForNextTraining();
    hint->SetCallback([page = Ref(this)](bool) {
        if (page) page->PrepareForNextTraining();
    });
}

void GUI_Adventure::PrepareForNextTraining() {
    // The lesson after the current one, if the player is still in training: with 5 training
    // levels, level 4 leads to 5, and level 5 to none. The trip starts only if that lesson is open
    // and no other trip is running.
    const auto next = LessonsRemain() ? UIAdventureList::GetAdventureById(TargetId() + 1) : nullptr;
    if (next && LumoEM::IsOpen(*next) && UIAdventurePlayer::RemainedTravelTime() <= 0) {
        TravelToLesson(next->ID);
    } else {
        SelectCurrentLevel();
    }
    // Does not wait for the reply to a trip begun above.
    GUI_MainMenu::AnnounceNewLevel();
    MessageBoxManager::ShowHintOnce(DialogType::Dialog_AfterFirstLoss);
}

void GUI_Adventure::TravelToLesson(int id) {
    const auto onReply = [page = Ref(this), id](NetRequest& request, const ParseResult& reply) {
        // Without the page nothing is left to do; with the page, a failed trip or a level that is
        // not on the list still opens the curtain, so the player is not left in front of a closed
        // door.
        if (const auto item = page && reply.Succeeded() ? page->adventureList->GetItemById(id) : nullptr) {
            item->OnTouch();
            page->FollowTrip();
        } else if (page) {
            OpenCurtain();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GoToAdventure(id, {Id(), "TrainingTravel", onReply});
}

void GUI_Adventure::SelectCurrentLevel() {
    const auto item = adventureList->GetItemById(TargetId());
    // With no item to touch, no callback would follow, so the curtain is opened directly.
    if (!item) return OpenCurtain();
    item->Touched([page = Ref(this)] {
        page->DelayCall(3, [page] {
            // Tested when the three seconds are over and not before, since the player may have
            // opened a popup or left the map in the meantime.
            if (LessonsRemain() && !guiManager().CurrentPopup() && guiManager().CurrentPage() == page)
                page->OnInformation();
        });
    });
}

// Actions

void GUI_Adventure::OnInformation() {
    // The level's popup belongs to the map: opened while the map is being left, it would stand over the next page.
    if (guiManager().IsSwitching()) return;
    const auto level = UIAdventureInfo::selected;
    // A disabled level gets the same answer as no selection at all, while a locked one is named as
    // locked.
    if (!level || level->State == AdventureState::Disabled) return Tell(LevelIsUnknown);
    if (level->State == AdventureState::Locked) return Tell(LevelIsLocked);
    const auto popup = Popup_AdventurePopup::Current;
    // Returns without a message if the level can't be entered yet, or if the open popup already
    // shows it, so repeated touches don't reopen it.
    if (!LumoEM::IsReadyToGo(*level) || (popup && popup->IsTheSame(*level))) return;
    // Closed first, so that the popup of another level is replaced and not covered.
    guiManager().ClosePopup(true);
    guiManager().OpenPopup<Popup_AdventurePopup>();
}

// Tells the player what is lacking.
bool GUI_Adventure::CheckRequirements() {
    // Only the first thing lacking is told: a player short of both level and domination hears
    // about the level. Callers use the selected level without a test of their own, so true must
    // imply that there is one.
    const auto level = UIAdventureInfo::selected;
    if (!level) {
        Tell(LevelIsUnknown);
    } else if (game().player.Level() < level->RequiredXP) {
        Tell(GameStringTable::Get(NeedsLevel, true, level->RequiredXP));
    } else if (UIAdventureInfo::domination < level->RequiredAdventureXP) {
        Tell(GameStringTable::Get(NeedsDomination, true, level->RequiredAdventureXP));
        adventureGuide->Find();
    } else {
        return true;
    }
    return false;
}

void GUI_Adventure::OnTravel() {
    if (!CheckRequirements()) return;
    const auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        // The notice appears even if the player has left the map; only the panel update needs the
        // page.
        if (reply.Succeeded()) {
            UINotificationBox::Show(TripHasBegun);
            if (page) page->FollowTrip();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GoToAdventure(UIAdventureInfo::selected->ID, {Id(), "GTAdventure", onReply});
}

void GUI_Adventure::FollowTrip() {
    // The selection is read when the location arrives and not when it is asked for, so the panel
    // shows the level selected by then.
    adventurePlayer->GetAdventureLocation([panel = adventureInfo] { panel->UpdateData(UIAdventureInfo::selected); });
}

void GUI_Adventure::OnBattle() {
    if (!CheckRequirements()) return;
    // Set before the paths part, so that it holds for training and for a chosen hero alike.
    Game::matchType = MatchType::Adventure;
    const Adventure& level = *UIAdventureInfo::selected;
    // Training levels skip the choice of a hero: with 5 of them, level 5 starts at once and level
    // 6 opens the hero page.
    level.ID <= UIAdventureInfo::trainingLevels ? StartAdventure() : ChooseHero(level);
}

void GUI_Adventure::ChooseHero(const Adventure& level) {
    // A list that is absent and one that is empty mean the same: the level sets no heroes or deck,
    // and the player's own are used.
    const bool fixesHeroes = level.OwnHeros && !level.OwnHeros->empty();
    const bool fixesDeck = level.OwnCardList && !level.OwnCardList->empty();
    const GUI_SelectHero::Configuration choice{
        .selectableHeros = fixesHeroes ? *level.OwnHeros : game().player.UnlockedHeros(),
        .selectedHero = fixesHeroes ? level.OwnHeros->front() : game().player.CurrentHero(),
        .enableCampButton = !fixesDeck,
        .callbackOnBattleClick = StartAdventure,
        .callbackOnDisabledCampClick = fixesDeck ? [] { Tell(DeckIsFixed); } : Callback(),
    };
    // The configuration is captured by value, as the page may be set up after this function has
    // returned.
    guiManager().OpenPage<GUI_SelectHero>([choice](Ref<GUI_SelectHero> page) { page->Setup(choice); });
}

void GUI_Adventure::StartAdventure() {
    const auto level = UIAdventureInfo::selected;
    // Pending ids go before the new record is written, and the record is complete before either
    // way into the battle below.
    ResetAllStories();
    SetStoryData({.onArraived = FirstStory(*level, StoryTime::ArrivedToAdventure),
                  .onSuccess = FirstStory(*level, StoryTime::AfterFinish),
                  .onBoardStart = FirstStory(*level, StoryTime::GameBoardStart),
                  .onBoardFinished = FirstStory(*level, StoryTime::GameBoardFinish)});

    // Keeps the id and not the level, so a selection that changes during the prologue has no
    // effect on which battle loads.
    const auto load = [id = level->ID] { Game::LoadAdventure(id); };
    const int prologue = FirstStory(*level, StoryTime::BeforeStart);
    // Without a prologue the battle loads at once; otherwise the cinema receives the loading as
    // its callback.
    if (prologue <= 0) return load();
    guiManager().OpenPage<GUI_Cinema>([=](Ref<GUI_Cinema> cinema) { cinema->Setup(prologue, load); });
}

void GUI_Adventure::OnBoost() {
    const int price = UIAdventurePlayer::TotalGemsForUseBoost();
    // A negative price ends the action without a message.
    if (price < 0) return;
    // Compared before anything is sent: with 2 boosts and a price of 3, the player is offered the
    // shop and no request goes out.
    if (game().player.Boosts() < price) {
        constexpr int resourcesGroup = 3;
        const auto onAnswer = [page = Ref(this)](bool yes) {
            if (yes && page) page->GotoShop(resourcesGroup);
        };
        MessageBoxManager::ShowConfirmBox(GameStringTable::Get(NeedsBoosters, true, price), onAnswer, 500, 200);
        return;
    }
    const auto onReply = [page = Ref(this), price](NetRequest& request, const ParseResult& reply) {
        // The new stock comes from the reply and is not worked out from the price, so it matches
        // the server's count. It is stored even if the page is gone.
        if (const auto* received = reply.Value<MarketItemReceived>(); received && reply.Succeeded()) {
            game().player.SetBoosts(ConvertToInt(received->RemainingStock, 0));
            if (page) page->FlyBoosters(price);
        } else {
            Game::SetShowLoader(false);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    // A price of 0 is sent as a count of 1.
    network().UseMarketItem(Asset::Booster_7, std::max(price, 1), {Id(), "OnBoost", onReply});
}

// The token vanishes when the first booster reaches it, and comes back at the end of the trip.
void GUI_Adventure::FlyBoosters(int count) {
    // Serves both callbacks of GetAdventureLocation, so the loader goes and the token returns
    // whichever of them runs. It holds the token itself and not the page.
    const auto reappear = [token = adventurePlayer] {
        Game::SetShowLoader(false);
        token->sceneItem().Child(0)->SetActive(true);
        token->PlayAnimation(UIAdventurePlayer::AnimationType::Appear);
    };
    const auto onMoved = [reappear, panel = adventureInfo] {
        // Set before the token reappears and the panel is updated, so that both happen with the
        // flag in place.
        UIAdventurePlayer::Teleported = true;
        reappear();
        panel->UpdateData(UIAdventureInfo::selected);
    };
    // Hiding the token and asking for the location happen together, so the token stays away until
    // one of the two callbacks brings it back.
    const auto vanish = [token = adventurePlayer, onMoved, reappear] {
        token->sceneItem().Child(0)->SetActive(false);
        token->GetAdventureLocation(onMoved, reappear);
    };
    const auto counter = GetComponentInChildren<UIProfileNumber>();
    adventurePlayer->GetComponent<UIResourceCollector>()->Collect(counter->rectTransform(), count, vanish);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    // The story ids go back to 0, which OnStart reads as nothing to play. ResetAllStories clears
    // the same ids but not this one, so a new pending id has to be added in both places.
    GUI_Adventure::AdventureId = -1;
    GUI_Adventure::StoryId_AfterFinish = 0;
    GUI_Adventure::StoryId_GameBoardStart = 0;
    GUI_Adventure::StoryId_GameBoardFinish = 0;
    GUI_Adventure::StoryId_ArrivedToAdventure = 0;
});

}  // namespace

}  // namespace Lumo::Tarvelund
