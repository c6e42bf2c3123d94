#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/TournamentRecords.h"

namespace Lumo::Tarvelund {

class UICardParent_Chest;
class UIReward;

// Hails a tournament's winner. The first Back reveals the prize, and the second closes it.
class Popup_TournamentReward : public GUI_Popup {
public:
    Ref<SceneItem> victoryScreen;
    Ref<UIReward> resourceReward;
    Ref<SceneItem> packReward;
    Ref<SceneItem> pack2Reward;
    Ref<UICardParent_Chest> cardReward;

    void Setup(TournamentReward reward);
    void DisplayReward();
    void Back() override { DisplayReward(); }

private:
    void OnDisable() override { Clear(); }
    void Clear();
    void ShowCard(const std::string& code);
    Ref<SceneItem> CardHolder() const;

    std::optional<TournamentReward> rewardData;
};

}  // namespace Lumo::Tarvelund
