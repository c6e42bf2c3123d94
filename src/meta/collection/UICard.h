#pragma once

#include <span>

#include "app/content/CardManager.h"
#include "app/player/PlayerCards.h"

namespace Lumo::Tarvelund {

// A card as the menus show it, made by CardManager::CreateUICard. At scale 1 it is 480 by 660 units.
// A screen that needs controls around it has it put into a cell, a UICardParent of one kind or another.
class UICard : public Base {
public:
    using Codes = std::span<const std::string>;
    using Widgets = std::vector<Ref<UICard>>;

    Ref<Image> rarity;
    bool setRarityColor = true;
    Ref<Image> face, frame, magicFrame, classImage, health, attack;
    Ref<SceneItem> glow;
    Ref<Label> mana, displayName, displayDesc, displayMagicDesc, className, healthText, attackText;

    std::string code;
    Ref<SceneItem> parent;  // Its cell, if it has one.
    int ManaCost = 0;
    int rarityCode = 0;  // 5 and above for special cards.
    bool isMagic = false;

    void SetDefaultParams(const CardManager::CardSpec& spec);
    bool IsMagic() const { return isMagic; }
    void SetIsMagic(bool magic);
    bool ShowGlow() const { return glow->ActiveSelf(); }
    void SetShowGlow(bool show) { glow->SetActive(show); }
    Color RarityColor() const { return CardManager::GetColorByRarityCode(rarityCode); }
    // A card that the player does not own does this by itself when it starts.
    void ShowAsDisabled(bool value);
    void OnTouch();

    bool VerifyLevelForBuy() const { return IsInRange(rarityCode, 0, 4); }
    bool IsSpecial() const { return code.starts_with('S'); }
    bool IsReward() const { return IsSpecial() && rarityCode > 5; }
    bool IsBlackCard() const { return IsSpecial() && rarityCode == 5; }
    bool IsRedCard() const { return rarityCode == 4; }

    // These read the collection each time.
    std::shared_ptr<PlayerCards::PlayerCard> OwnedCard() const;
    int BuyPrice() const { return OwnedCard()->buyPrice; }
    int SellPrice() const { return OwnedCard()->sellPrice; }
    int Count() const;
    bool IsAvailable() const { return Count() > 0; }
    bool ReadyToSell() const { return Count() > KeptCopies(); }
    bool CanBuy() const { return Count() < KeptCopies(); }

    Ref<UICard> Clone(bool addContainerParent);
    // Moves the card there with its cell.
    Ref<UICard> AddToContainer(Ref<SceneItem> container, float scale);
    int FindIndexInContainer(Ref<SceneItem> container) const;

    // `cardParent` is the template of the cells, or none. Unknown codes are left out.

    // Sorted by cost, then by code. Cards of no hero only with `addGenerals`.
    static Widgets AddCardsToContainer(Codes codes, Ref<SceneItem> container, bool addGenerals, float scale,
                                       Ref<SceneItem> cardParent);
    static Widgets AddCardsToContainer(const PlayerCards::Cards& cards, Ref<SceneItem> container, float scale,
                                       Ref<SceneItem> cardParent);
    // Only the heroes' own cards, left at the top of the scene.
    static Widgets CreateCards(Codes codes, Ref<SceneItem> cardParent);
    static Widgets CreateCards(const PlayerCards::Cards& cards, Ref<SceneItem> cardParent);

    static Ref<UICard> FindInContainer(std::string_view code, Ref<SceneItem> container);
    static int FindIndexInContainer(std::string_view code, Ref<SceneItem> container);
    static int GetNumberOfCardsInContainer(std::string_view code, Ref<SceneItem> container);
    static std::vector<std::string> CodesOf(const PlayerCards::Cards& cards);

private:
    void OnStart() override;
    int KeptCopies() const { return IsRedCard() ? 1 : 2; }
};

}  // namespace Lumo::Tarvelund
