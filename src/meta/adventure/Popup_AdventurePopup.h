#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/AdventureRecords.h"

namespace Lumo::Tarvelund {

// One block of a level's rewards. Each text lies in a frame of its own, which shows only while it has something to say.
class UIAdventurePopupRewards : public Base {
public:
    Ref<Label> boostRewardText, packRewardText, elixirRewardText, stoneRewardText, cardsRewardText, xpRewardText;

    // What the first win gives, or else what each later one does.
    void Setup(const Adventure* adventure, bool firstTime);
};

// The selected level in full: a lesson's picture, or else the rules, heroes, decks and rewards of its battle.
class Popup_AdventurePopup : public GUI_Popup {
public:
    struct PlayerUI {
        Ref<Image> image;
        Ref<Label> health;
        Ref<Button> cardsButton;

        void SetHeroHealth(int value) const;
        void SetCards(const std::optional<std::vector<std::string>>& codes) const;
    };

    static inline Ref<Popup_AdventurePopup> Current;

    Ref<Label> title, description, RewardTitle, RewardDesc, hidenRewardText;
    Ref<UIAdventurePopupRewards> rewards, repeatedRewards;
    Ref<SceneItem> battleButton, travelButton;
    Ref<SceneItem> trainingPanel, infoPanel, previewPanel;
    std::string trainingProtoformPath;  // Followed by the level's PictureName.
    Ref<SceneItem> previewCardParent;
    PlayerUI playerInfo, oppInfo;

    // Whether it shows that level, and still offers the right one of its two buttons.
    bool IsTheSame(const Adventure& adventure) const;
    void SetVisiblePanel(bool training, bool info, bool cards);
    // 0 for the player's deck, 1 for the opponent's.
    void OnPreviewCards(int side);
    void OnBattleButton();
    void OnTravelButton();
    // From a deck to the level, and from there to the map.
    void Back() override;

private:
    void OnStart() override;
    void ShowLesson();
    void UpdateInfoPanel();
    void ShowHeroes();
    void ShowRewards();
    void AskTripTime();
    Ref<SceneItem> EmptiedPreview();

    std::shared_ptr<Adventure> adventureData;
};

DESCRIBE_RECORD(Popup_AdventurePopup::PlayerUI, image, health, cardsButton);

}  // namespace Lumo::Tarvelund
