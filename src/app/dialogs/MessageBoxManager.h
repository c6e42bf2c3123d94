#pragma once

#include "app/hints/Popup_MessageHint.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct TrainingHint;
}
class Popup_TrainingBox;
class Popup_ShopPopup;
class Popup_ShopStarterPack;
class UINotificationBox;

namespace GameClient {
struct MarketPackageItem;
}

// The scene's list of dialogs, and the operations that show them. Texts are given shaped, or as string numbers.
// An empty text shows nothing and gives none.
class MessageBoxManager : public Component {
public:
    // A member's name is also the key under which a hint is remembered as shown.
    enum class DialogType {
        MessageBox = 1,
        ConfirmBox,
        TrainingBox,
        NotificationBox,
        MessageBoxAutoHide,
        InputBox,
        HeroAbility_Hunter = 11,
        HeroAbility_Priest,
        HeroAbility_Mage,
        HeroAbility_Warrior,
        HeroAbility_Warlock,
        HeroAbility_Paladin,
        HeroAbility_Rogue,
        HeroAbility_Shaman,
        CardAbility_Rush = 30,
        CardAbility_Defense,
        CardAbility_Fast,
        CardAbility_Hidden,
        CardAbility_Disabled,
        CardAbility_CanAttack = 40,
        QuickHelp_Elixir = 53,
        QuickHelp_Gem,
        ScoreArmor = 66,
        RateUs = 70,
        Telegram,
        ShopPopup = 80,
        Dialog_Hello = 90,
        Dialog_Adventure,
        Dialog_AfterLevel3,
        Dialog_OnlineBattleOpenned,
        Dialog_TournamentOpenned,
        Dialog_SelectHero,
        Dialog_Camp,
        Dialog_Camp_30Cards,
        Dialog_Camp_Stack,
        Dialog_Camp_ChangeHero,
        Dialog_Shop,
        Dialog_Shop_Free,
        Dialog_Shop_Backs,
        Dialog_Shop_Packs,
        Dialog_Shop_Heros,
        Dialog_Shop_Stickers,
        Dialog_Shop_Resrc,
        Dialog_League,
        Dialog_AfterLevel4,
        Dialog_AfterLevel7,
        Dialog_AfterFirstLoss,
    };

    struct DialogBox {
        DialogType type{};
        Ref<SceneItem> sceneItem;  // The template.
        bool oneTimeShow = false;

        std::string name() const;
        bool CanShow() const;
        // In the debug mode nothing is remembered.
        void SetCanShow(bool canShow) const;
    };

    using Callback = Popup_MessageBox::MessageBoxCallback;

    std::vector<DialogBox> dialogs;

    // Null when the list has no such entry.
    static const DialogBox* GetDialogByType(DialogType type);
    static void DisableDialog(DialogType type);

    static Ref<Popup_MessageBox> ShowMessageBox(const BoxText& text, Callback callback, float width, float height);
    static Ref<Popup_MessageBoxAutoHide> ShowMessageBoxAutoHide(const BoxText& text, Callback callback, float width,
                                                                float height);
    static Ref<Popup_ConfirmBox> ShowConfirmBox(const BoxText& text, Callback callback, float width, float height);
    // What was typed is in Popup_InputBox::UserText when the callback runs.
    static Ref<Popup_InputBox> ShowInputBox(int title, std::string defaultText, bool singleLine, Callback callback,
                                            float width, float height);
    // Offers to buy lost league score back.
    static void ShowScoreShield(int curStone, int curScore, int price);
    // Offers show only over the main menu, and only while nothing else does.
    static Ref<Popup_ShopPopup> ShowShopPopup(std::shared_ptr<MarketPackageItem> package);
    static Ref<Popup_ShopStarterPack> ShowShopStarterPack(
        const std::vector<std::shared_ptr<MarketPackageItem>>& packages);
    // A toast. The same text is not shown again while it is the newest one.
    static Ref<UINotificationBox> ShowNotificonBox(const std::string& text);
    static Ref<Popup_TrainingBox> ShowTrainingBox(const TrainingHint& hint);

    // Gives the first box of the hint, or none if its conditions do not hold. There are no hints in a lesson or at
    // the end of a match, nor over a popup unless it is forced.
    static Ref<Popup_MessageBox> ShowHint(DialogType type, const HintPreview& preview = {}, bool force = false);
    // The same for a hint that nobody asked for: only for a beginner who has not seen it yet.
    static Ref<Popup_MessageBox> ShowHintOnce(DialogType type, const HintPreview& preview = {});

private:
    void OnCreate() override { dialogList = dialogs; }
    static Ref<SceneItem> ProtoformOf(DialogType type);
    static Ref<Popup_MessageBox> Show(DialogType type, const BoxText& text, Callback callback, float width,
                                      float height);

    static std::vector<DialogBox> dialogList;
};

using DialogType = MessageBoxManager::DialogType;

DESCRIBE_ENUM(DialogType, MessageBox, ConfirmBox, TrainingBox, NotificationBox, MessageBoxAutoHide, InputBox,
              HeroAbility_Hunter, HeroAbility_Priest, HeroAbility_Mage, HeroAbility_Warrior, HeroAbility_Warlock,
              HeroAbility_Paladin, HeroAbility_Rogue, HeroAbility_Shaman, CardAbility_Rush, CardAbility_Defense,
              CardAbility_Fast, CardAbility_Hidden, CardAbility_Disabled, CardAbility_CanAttack, QuickHelp_Elixir,
              QuickHelp_Gem, ScoreArmor, RateUs, Telegram, ShopPopup, Dialog_Hello, Dialog_Adventure,
              Dialog_AfterLevel3, Dialog_OnlineBattleOpenned, Dialog_TournamentOpenned, Dialog_SelectHero, Dialog_Camp,
              Dialog_Camp_30Cards, Dialog_Camp_Stack, Dialog_Camp_ChangeHero, Dialog_Shop, Dialog_Shop_Free,
              Dialog_Shop_Backs, Dialog_Shop_Packs, Dialog_Shop_Heros, Dialog_Shop_Stickers, Dialog_Shop_Resrc,
              Dialog_League, Dialog_AfterLevel4, Dialog_AfterLevel7, Dialog_AfterFirstLoss);
DESCRIBE_RECORD(MessageBoxManager::DialogBox, type, sceneItem, oneTimeShow);

}  // namespace Lumo::Tarvelund
