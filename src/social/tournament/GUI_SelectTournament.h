#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/TournamentRecords.h"

namespace Lumo::Tarvelund {

// Lists the tournaments that the server offers, the first at the bottom, beside the details of the chosen one.
class GUI_SelectTournament : public GUI_Page {
public:
    // The tournament that is being entered, while the player picks a hero on another page.
    static inline std::string selectedId;

    Ref<SceneItem> container;  // Its first child is the pattern of the items.

    void OnGetTournamentTypesRespond(const ParseResult& reply);
    void CreateTournamentItem(const Tournament& tournament, int index);

private:
    void OnStart() override;
};

// One entry of that list. Its item carries a toggle.
class UITournamentItem : public Base {
public:
    Ref<Label> titleLabel;
    Ref<SceneItem> playerCount;

    void UpdateData(const Tournament& tournament);
    void OnTouch();

private:
    Tournament data;
};

// The prize, fee and story of a tournament, and the way in.
class UITournamentItemDetail : public Base {
public:
    Ref<Label> onlinePlayers;
    Ref<Label> rewardText;
    Ref<Label> entryText;
    Ref<Label> desciption;
    Ref<Button> button;
    Ref<SceneItem> lockImage;
    std::vector<Ref<SceneItem>> rewardImages;  // Stone, card, elixir, pack, special pack.
    std::vector<Ref<SceneItem>> previewItem;

    // Plays the panel's clip, which calls OnAnimationUpdateData while nothing can be seen.
    void UpdateData(const Tournament& tournament);
    void OnAnimationUpdateData();
    void OnEntryButton();

private:
    void ShowPicture(std::string_view picture);

    std::optional<Tournament> data;
};

}  // namespace Lumo::Tarvelund
