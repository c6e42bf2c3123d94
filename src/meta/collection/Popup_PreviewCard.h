#pragma once

#include "app/navigation/GUI_Page.h"

namespace engine {
class Animation;
}

namespace Lumo::Tarvelund {

class UICard;
class UIColorAnimation;
struct AwaitedReply;

// One card, large and with its story, where it can be bought and sold for elixir.
class Popup_PreviewCard : public GUI_Popup {
public:
    Ref<RectTransform> cardHolder;
    Ref<UIColorAnimation> rarity;
    Ref<Label> descText;
    Ref<Label> cardCount;
    Ref<Button> buyCard;  // Both have a label in their child "Price".
    Ref<Button> sellCard;
    std::vector<Ref<Animation>> readyToSellAnimations;

    // ChangeCard steps through `srcList`. No card closes the popup.
    void Setup(std::optional<std::string> cardCode, std::vector<std::string> srcList, bool showSellBuyButtons);
    // To the next different card in that direction, if there is one.
    void ChangeCard(int step);
    void BuyIt();
    void SellIt();
    void OnCoinTouched();
    void OnTouch() { Setup(std::nullopt, {}, false); }
    void Back() override;

private:
    void ShowRarity();
    void ShowTrade();
    void ShowStory();
    void SetShowSellBuyButtons(bool show);
    void UpdateAnimationState();
    void Trade(int question, int price, void (*send)(const std::string& code, AwaitedReply reply));
    static bool OnShopResponse(Ref<Popup_PreviewCard> popup, const std::string& code, NetRequest& request,
                               const ParseResult& reply);

    bool visibleSellBuy = true;
    Ref<UICard> previewCard;
    std::vector<std::string> sourceList;
};

}  // namespace Lumo::Tarvelund
