/*
 * Adds up the sources that a badge is switched on for and shows the sum through whichever of its
 * parts are present. Refresh starts when the badge is enabled and schedules itself again after a
 * random delay for as long as the badge is active in the hierarchy. Counts are read afresh from
 * the player, the managers and the stored marks, so a badge keeps no total of its own. A change of
 * language redraws a visible badge without waiting for the next round.
 */
#include "meta/menu/UINotificon.h"

#include "app/content/Achievements.h"
#include "app/content/GameStringTable.h"
#include "app/player/ConstantVariables.h"
#include "app/player/PlayerCards.h"
#include "app/root/Game.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINewsInbox.h"
#include "meta/shop/ShopItemManager.h"
#include "meta/shop/tiles/UIShopItemVideo.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/chat/Popup_FriendlyChat.h"

namespace Lumo::Tarvelund {
namespace {

const Stored<bool> leagueMark{"Notificon.LeagueChanged"};

// Each hero has a mark under its own key, which starts as set. The mark is built on every call
// because the current hero can change between calls.
Stored<bool> HeroPictureMark() {
    return {"Notificon.HeroPicture." + std::string(support::EnumName(Base::game().player.CurrentHero())), true};
}

bool OwnsHeroPicture() {
    const Player& player = Base::game().player;
    return player.IsHeroFaceUnlocked(player.CurrentHero());
}

}  // namespace

DESCRIBE_COMPONENT(UINotificon, Base) {
    FIELDS(icon, text, animationPlayer, sceneitem, delayRangeLow, delayRangeHigh);
    FIELDS(advertisement, achievement, leagueChanges, telegram, discord, loginButtons, accountInformationButton);
    FIELDS(cardPack, newNews, heroPicture, friendRequests, friendList, friendChat);
    FIELDS(shopNewFreeItems, shopNewCardPacks, shopNewHeroPics, shopNewGems, shopNewCardBacks, shopNewChatPacks);
    FIELDS(totalNewCards, newHeroCards, totalNewCardsButHero, newHeroCardsType);
}

DESCRIBE_COMPONENT(UILeaderBoardButton, Base) {
    FIELDS(notification);
}

bool UINotificon::AdvertisementExist() {
    return UIShopItemVideo::VideoIsReady();
}

bool UINotificon::LeagueChanged() {
    const Player& player = game().player;
    // A smaller number is a higher league, and 0 or less means that there is no earlier league to
    // compare with. Going from 5 to 4 sets the mark. As the mark is stored, it stays on after the
    // two numbers agree again, until SetLeagueChanged clears it.
    if (player.LastLeague() > 0 && player.CurrentLeague() < player.LastLeague()) leagueMark.Set(true);
    return leagueMark.Get();
}

void UINotificon::SetLeagueChanged(bool changed) {
    leagueMark.Set(changed);
}

bool UINotificon::HeroPicture() {
    return HeroPictureMark().Get() && OwnsHeroPicture();
}

void UINotificon::SetHeroPicture(bool isNew) {
    // Without the picture nothing is written, so the mark is still unspent when the picture is
    // unlocked later.
    if (OwnsHeroPicture()) HeroPictureMark().Set(isNew);
}

int UINotificon::Count() const {
    const Player& player = game().player;
    // A yes-or-no source adds one and a counter adds its number: a set Telegram mark and three
    // card packs make 4.
    int count = 0;
    if (advertisement) count += AdvertisementExist();
    if (achievement) count += Achievements::HasNewAchievement();
    if (leagueChanges) count += LeagueChanged();
    if (telegram) count += TelegramExist.Get();
    if (discord) count += DiscordExist.Get();
    // The login mark counts while the player has neither kind of login; the account mark below
    // needs a login by user name and password.
    if (loginButtons && !player.LoggedinWithThirthParty() && !player.LoggedinWithUserPass())
        count += LoginButtons.Get();
    if (accountInformationButton && player.LoggedinWithUserPass()) count += AccountInformationButton.Get();
    if (cardPack) count += player.CardPacks();
    if (newNews) count += UINewsInbox::NewNews();
    if (heroPicture) count += HeroPicture();
    if (friendRequests) count += FriendsManager::RequestListChanges();
    if (friendList) count += FriendsManager::FriendListChanges();
    if (friendChat) count += Popup_FriendlyChat::TotolNews();
    return count + CountNewCards() + CountShopItems();
}

// A group that the player's level does not open yet is not counted.
int UINotificon::CountShopItems() const {
    using enum AccessLevels;
    // The count function is called only when the source is switched on and the level opens its
    // group.
    const auto counted = [](bool isSource, AccessLevels group, int (*count)()) {
        return isSource && ConstantVariables::AccessLevel(group, game().player.Level()) ? count() : 0;
    };
    return counted(shopNewFreeItems, Shop_Free, ShopItemManager::FreeItemCount) +
           counted(shopNewCardPacks, Shop_CardPack, ShopItemManager::NewCardPackCount) +
           counted(shopNewGems, Shop_Res, ShopItemManager::NewBoosterCount) +
           counted(shopNewChatPacks, Shop_ChatPack, ShopItemManager::NewStickerPackCount) +
           counted(shopNewHeroPics, Shop_Commander_Photo, ShopItemManager::NewHeroPicCount) +
           counted(shopNewCardBacks, Shop_BackCard, ShopItemManager::NewCardBackCount);
}

int UINotificon::CountNewCards() const {
    const HeroType chosen = newHeroCardsType == HeroType::Count ? game().player.CurrentHero() : newHeroCardsType;
    int count = 0;
    for (int number = 0; number < static_cast<int>(HeroType::Count); ++number) {
        const auto hero = static_cast<HeroType>(number);
        // The switches add up to a factor for each hero. With totalNewCards and newHeroCards on, 2
        // new cards of the chosen hero and 3 of another make 2 * 2 + 3 = 7. With
        // totalNewCardsButHero alone, the chosen hero and hero number 0 add nothing and the others
        // count once.
        const int times = totalNewCards + (hero == chosen ? newHeroCards : totalNewCardsButHero && number > 0);
        if (times > 0) count += times * game().playerCards->GetNewCount(hero);
    }
    return count;
}

// The figure is written in the language's digits, so a badge that is shown writes it again at once.
void UINotificon::OnCreate() {
    languageSubscription_ = GameStringTable::languageChanged.AddListener([self = Ref(this)] {
        // A hidden badge is passed over, since OnEnable counts and writes anew when it appears.
        if (self && self->sceneItem().ActiveInHierarchy()) self->Display(self->Count());
    });
}

void UINotificon::OnDestroy() {
    GameStringTable::languageChanged.RemoveListener(languageSubscription_);
}

void UINotificon::Refresh() {
    // Dropping the pending call first keeps a single chain of refreshes, also when the badge is
    // switched off and on before the delay has run out.
    CancelScheduled();
    Display(Count());
    // The chain ends here for a hidden badge, and OnEnable starts it again.
    if (!sceneItem().ActiveInHierarchy()) return;
    Schedule("Refresh", Random::Range(delayRangeLow, delayRangeHigh), [this] { Refresh(); });
}

void UINotificon::Display(int count) {
    const bool any = count > 0;
    if (icon) icon->SetEnabled(any);
    if (text) text->SetEnabled(any);
    if (text && any) text->SetText(PersianText(count));
    // An animation that still runs is left alone, or each refresh would throw it back to its
    // start.
    if (animationPlayer && any && !animationPlayer->IsPlaying()) animationPlayer->Play();
    if (sceneitem) sceneitem->SetActive(any);
}

}  // namespace Lumo::Tarvelund
