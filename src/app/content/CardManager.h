#pragma once

#include "app/content/NetContent.h"
#include "battle/board/BoardEnums.h"

namespace Lumo::Tarvelund {

class Card;
class CardPicsManager;
class UICard;

// What every card is and says, by its code; and the maker of a card's two visible forms.
// A code is the hero's letter (G for none, S for a special card), a rarity from 0 to 4, and a number of two digits.
class CardManager : public NetContent {
public:
    struct CardSpec {
        BoardItemType type = BoardItemType::Null;
        std::string code = "0";
        std::string hero = "G";
        int health = 0;
        int damage = 0;
        int energy = 0;
        std::string name_fa, name_en;
        std::string desc_fa, desc_en;
        std::string story_fa, story_en;
        std::string class_fa, class_en;
        std::string keywordsHint;

        // In the current language, ready for display.
        std::string name() const;
        std::string desc() const;
        std::string story() const;
        std::string Class() const;
        bool IsMagic() const { return type == BoardItemType::Magic || type == BoardItemType::MagicWithTarget; }
    };

    struct CardManagerConfig {
        Ref<SceneItem> cardProtoform3D;
        Ref<SceneItem> cardProtoformUI;
        std::shared_ptr<Sprite> raritySprite_0, raritySprite_1, raritySprite_2, raritySprite_3, raritySprite_4;
        std::shared_ptr<Sprite> raritySprite_5, raritySprite_6, raritySprite_7, raritySprite_8, raritySprite_9;
        Color rarityColor_0{1, 1, 1, 1};
        Color rarityColor_1{135 / 255.f, 140 / 255.f, 152 / 255.f, 1};
        Color rarityColor_2{44 / 255.f, 86 / 255.f, 208 / 255.f, 1};
        Color rarityColor_3{75 / 255.f, 244 / 255.f, 9 / 255.f, 1};
        Color rarityColor_4{236 / 255.f, 37 / 255.f, 14 / 255.f, 1};
        Color rarityColor_5{0, 0, 0, 1};
        Color rarityColor_6 = rarityColor_1;
        Color rarityColor_7 = rarityColor_2;
        Color rarityColor_8 = rarityColor_3;
        Color rarityColor_9 = rarityColor_4;
    };

    Ref<CardPicsManager> cardPics;
    CardManagerConfig config_IR;
    CardManagerConfig config_COM;
    std::vector<CardSpec> cardSpecs;

    static Ref<CardManager> Instance();
    void OnDownloadCompleted() override;

    // Null, after an error in the log, for an unknown code. Good until the catalogue is read again.
    static const CardSpec* GetSpecByCode(std::string_view code);
    // The card of the battle board, at the top of the scene.
    static Ref<Card> CreateCard(std::string_view code);
    // The widget of the menus, at the top of the scene; with `cardParent`, inside a copy of that cell.
    // Null, after an error in the log, for an unknown code and for one without a rarity.
    static Ref<UICard> CreateUICard(std::string_view code, Ref<SceneItem> cardParent = {});

    // The decimal digit that is the code's second character; nothing for a code that is too short or has something
    // else there. The menus leave out a card whose code has no rarity.
    static std::optional<int> TryGetRarityFromCode(std::string_view code);
    // The same, but throws support::FormatError where that gives nothing.
    static int GetRarityFromCode(std::string_view code);
    // The same, but 5 to 9 for special cards.
    static int GetRarityCode(std::string_view code);
    static std::shared_ptr<Sprite> GetSpriteByRarityCode(int rarity);
    static Color GetColorByRarityCode(int rarity);

    // The downloaded picture, or else the built-in one.
    static std::shared_ptr<Texture> GetTextureByCode(std::string_view code);
    static std::shared_ptr<Sprite> GetSpriteByCode(std::string_view code);
    static void PlayCardSound(std::string_view cardCode, float delay);

private:
    static const CardManagerConfig& Config();
    void LoadSpecs(const Content& entry);
};

DESCRIBE_RECORD(CardManager::CardManagerConfig, cardProtoform3D, cardProtoformUI, raritySprite_0, rarityColor_0,
                raritySprite_1, rarityColor_1, raritySprite_2, rarityColor_2, raritySprite_3, rarityColor_3,
                raritySprite_4, rarityColor_4, rarityColor_5, raritySprite_5, rarityColor_6, raritySprite_6,
                rarityColor_7, raritySprite_7, rarityColor_8, raritySprite_8, rarityColor_9, raritySprite_9);

}  // namespace Lumo::Tarvelund
