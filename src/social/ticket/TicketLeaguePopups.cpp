/*
 * Two popups of the ticket league: one announces a league that has started, the other shows the
 * prize of one that is over. The finish popup picks its half in OnStart from
 * Helper::RewardIsInGameAsset, and its claim button asks the same question again when it is
 * pressed. A claim of assets goes to the server; a successful reply drops the prize from the
 * snapshot, then asks for a new snapshot and for the profile.
 */
#include "app/content/GameStringTable.h"
#include "app/navigation/GUI_Page.h"
#include "app/sharing/SocialAndSharing.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"

namespace Lumo::Tarvelund {

using Helper = TicketLeagueManager::Helper;

// Announces a league that has started, and leads to its page.
class Popup_TicketLeagueStart : public GUI_Popup {
public:
    Ref<Button> enterButton;
    Ref<Button> backButton;
    Ref<Label> freeTickets;  // Its text in the template is a format for their number.

    void OnCreate() override {
        GUI_Popup::OnCreate();
        enterButton->onClick.AddListener([this] { GoToTicketLeague(); });
        backButton->onClick.AddListener([this] { Back(); });
        // SetText overwrites the format, so it is read first; a second run of this code would find
        // no placeholder left.
        const std::string freeTicketFormat = freeTickets->Text();
        freeTickets->SetText(PersianText(support::Format(freeTicketFormat, TicketLeagueModel::InitTicketCount)));
    }
};

DESCRIBE_COMPONENT(Popup_TicketLeagueStart, GUI_Popup) {
    FIELDS(enterButton, backButton, freeTickets);
}

// The prize of a league that is over: assets to claim, or for a few ranks one that support hands out.
class Popup_TicketLeagueFinish : public GUI_Popup {
public:
    Ref<Button> claimButton;
    Ref<Label> claimButtonText;
    Ref<Button> backButton;
    Ref<RectTransform> inGameAssetRewardsPanel;
    Ref<RectTransform> noneInGameAssetRewardsPanel;
    Ref<RectTransform> rank1, rank2, rank3, rankSpecial1, rankSpecial2;

    void OnCreate() override {
        GUI_Popup::OnCreate();
        backButton->onClick.AddListener([this] { Back(); });
        claimButton->onClick.AddListener([this] { Claim(); });
    }

private:
    static constexpr int ClaimButtonStringId = 401011;
    static constexpr int ContactUsButtonStringId = 401012;

    void OnStart() override {
        const bool isInGame = Helper::RewardIsInGameAsset();
        inGameAssetRewardsPanel->sceneItem().SetActive(isInGame);
        noneInGameAssetRewardsPanel->sceneItem().SetActive(!isInGame);
        isInGame ? ShowAssets() : ShowRank(Helper::OwnRow()->Rank);
        claimButtonText->SetText(GameStringTable::Get(isInGame ? ClaimButtonStringId : ContactUsButtonStringId, true));
    }

    void ShowAssets() {
        const auto* data = TicketLeagueManager::DataModel();
        // Without a snapshot, or with one that holds no finished prize, the preview gets a
        // default-built reward instead of a null.
        const auto rewards = (data ? data->AggregatedFinishedLeagueRewards : std::nullopt)
                                 .value_or(TicketLeagueAggregatedFinishedLeagueRewardModel());
        GetComponentInChildren<UiAssetsRewardsPreview>(true)->Show({}, rewards.Assets, rewards.Counts);
    }

    void ShowRank(int rank) {
        using enum TicketLeagueManager::NoneInGameAssetRewards;
        // The enum's values are the ranks themselves, so they are compared directly: a rank of 40
        // shows rankSpecial1 alone, and a rank that is not in the list hides all five pictures.
        for (const auto& [picture, prize] : {std::pair(rank1, Rank1),
                                             {rank2, Rank2},
                                             {rank3, Rank3},
                                             {rankSpecial1, Special1},
                                             {rankSpecial2, Special2}}) {
            picture->sceneItem().SetActive(rank == static_cast<int>(prize));
        }
    }

    void Claim() {
        // A prize outside the game needs no request: the button opens the support chat, stays
        // usable, and the popup stays open.
        if (!Helper::RewardIsInGameAsset()) return SocialAndSharing::OpenTelegramSupport();
        // The popup closes with the reply; a second claim before it could only fail.
        claimButton->interactable = false;
        // The reply can come when the popup is gone, hence the test before Back. OnClaimed is
        // static and needs no popup, so the league and the profile are asked for either way. The
        // popup closes after a failure too.
        const auto onReply = [popup = Ref(this)](NetRequest& request, const ParseResult& reply) {
            reply.Succeeded() ? OnClaimed() : Helper::SendErrorMessage(support::Format("{0}", reply.ErrorType));
            if (popup) popup->Back();
            return request.Return(reply.ErrorType, NetRequest::Result::Handled);
        };
        network().ConsumeFinishedTicketLeagueRewards(
            {Id(), std::string(Helper::TicketLeagueSettingsStorePrimaryKey), onReply});
    }

    // The prize went into the player's balances on the server, so the profile is asked for with the league.
    static void OnClaimed() {
        // Dropped at once rather than with the next snapshot, so that the old one does not offer
        // the claimed prize again while the request is under way.
        if (auto* data = TicketLeagueManager::DataModel()) data->AggregatedFinishedLeagueRewards.reset();
        TicketLeagueManager::RequestTicketLeagueData();
        network().GetProfile();
    }
};

DESCRIBE_COMPONENT(Popup_TicketLeagueFinish, GUI_Popup) {
    FIELDS(claimButton, claimButtonText, backButton, inGameAssetRewardsPanel, noneInGameAssetRewardsPanel);
    FIELDS(rank1, rank2, rank3, rankSpecial1, rankSpecial2);
}

}  // namespace Lumo::Tarvelund
