#pragma once

#include "app/helpers/Stored.h"
#include "app/navigation/GUI_Page.h"
#include "protocol/wire/MatchEnums.h"

namespace engine {
class Toggle;
}

namespace Lumo::Tarvelund {

namespace GameClient {
struct Preset;
}

class UICampContainer;
class UICampGroup;
class UICardParent_Camp;
class UIHeroDrawer;
class UIPreviewSet;

// The deck editor. The collection is a book with three groups of pages: the hero's cards, neutral and special ones.
class GUI_Camp : public GUI_Page {
public:
    static constexpr int numberOfCardsInPage = 10;

    // Whoever opens the page sets this first.
    static inline std::vector<HeroType> SelectableHeros{HeroType::Hunter};
    static inline Ref<UICampGroup> CurrGroup;
    // "G" for neutral cards, "S" for special ones, and anything else for the hero's.
    static inline std::string Filter_Tab;
    // The fewest copies that a card is listed with.
    static inline const Stored<int> Filter_Count{"GUI_Camp.Filter_Count"};

    Ref<Label> pageIndex;
    Ref<UICampContainer> cardContainer;
    Ref<UIHeroDrawer> heroDrawer;
    Ref<UIPreviewSet> previewSet;
    Ref<Image> heroImage;
    Ref<Toggle> toggleAllCards;
    std::vector<Ref<Toggle>> toggles;  // Of the groups, in the order of paging.

    // Of the current group, for PlayerCards.
    static std::string Filter();

    void SelectHero(HeroType heroType);
    void ShowPreset(const Preset& preset);
    // Turns that many pages; 0 shows the present one afresh.
    void ChangeDisplayCards(int step);
    // After its owned count changed.
    void UpdateDisplayCard(const std::string& code);
    void OnCardClick(Ref<UICardParent_Camp> cell);

    void OnOk();
    void ShowHeroDrawer();
    void PreviewCardSet();
    void OnToggleAllCards(bool isOn);
    void Back() override;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<Toggle> SetNextGroup(int step);
    void TurnTo(int page);
    void ShowPageNumber();
    static bool OnPresetSaved(NetRequest& request, const ParseResult& reply);

    int pageStep = 0;  // The direction of the last turn.
    bool canSwipe = true;
};

}  // namespace Lumo::Tarvelund
