#pragma once

#include "app/Base.h"
#include "app/helpers/Stored.h"
#include "protocol/wire/MatchEnums.h"

namespace engine {
class Animation;
}

namespace Lumo::Tarvelund {

// A badge that tells how many things behind a button are new or waiting. It counts again every few seconds, so nobody
// has to notify it.
class UINotificon : public Base {
public:
    // Each of these four may be absent.
    Ref<Image> icon;
    Ref<Label> text;
    Ref<Animation> animationPlayer;
    Ref<SceneItem> sceneitem;
    float delayRangeLow = 3;
    float delayRangeHigh = 5;

    // The sources that this badge adds up.
    bool advertisement = false;
    bool achievement = false;
    bool leagueChanges = false;
    bool telegram = false;
    bool discord = false;
    bool loginButtons = false;
    bool accountInformationButton = false;
    bool cardPack = false;
    bool newNews = false;
    bool heroPicture = false;
    bool shopNewFreeItems = false;
    bool shopNewCardPacks = false;
    bool shopNewHeroPics = false;
    bool shopNewGems = false;
    bool shopNewCardBacks = false;
    bool shopNewChatPacks = false;
    bool totalNewCards = false;
    bool newHeroCards = false;
    bool totalNewCardsButHero = false;
    bool friendRequests = false;
    bool friendList = false;
    bool friendChat = false;
    HeroType newHeroCardsType{};  // Count stands for the current hero.

    // Marks that stay until the player has used what they point at.
    static inline const Stored<bool> DiscordExist{"Notificon.Discord", true};
    static inline const Stored<bool> TwitchExist{"Notificon.Twitch", true};
    static inline const Stored<bool> RedditExist{"Notificon.Reddit", true};
    static inline const Stored<bool> TelegramExist{"Notificon.Telegram", true};
    static inline const Stored<bool> LoginButtons{"Notificon.LoginButtons", true};
    static inline const Stored<bool> AccountInformationButton{"Notificon.AccountInformationButton", true};
    // Whether the shop has a video to watch.
    static bool AdvertisementExist();
    // Comes on by itself when the player has risen above the league last shown.
    static bool LeagueChanged();
    static void SetLeagueChanged(bool changed);
    // Of the current hero, and only once that hero's second picture is owned.
    static bool HeroPicture();
    static void SetHeroPicture(bool isNew);

    int Count() const;

private:
    void OnEnable() override { Refresh(); }
    void OnCreate() override;
    void OnDestroy() override;
    int CountNewCards() const;
    int CountShopItems() const;
    void Refresh();
    void Display(int count);

    int languageSubscription_ = 0;
};

// Marks the menu's button for the leagues.
class UILeaderBoardButton : public Base {
public:
    Ref<SceneItem> notification;
};

}  // namespace Lumo::Tarvelund
