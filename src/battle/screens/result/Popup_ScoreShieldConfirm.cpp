/*
 * Offers to buy back the lost score and hands the final totals to the result page. Accepting sends
 * a request, and its reply updates the player and then closes the popup. Refusing and running out
 * of time both go through Back, which passes on the totals held here.
 */
#include "battle/screens/result/Popup_ScoreShieldConfirm.h"

#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/widgets/UISandGlass.h"
#include "battle/screens/result/GUI_Rewards.h"
#include "battle/screens/result/GUI_WinLoss.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

// The stones are spent even if the offer ran out while the answer was on its way.
void TakeRestoredScore(const ParseResult& reply) {
    const auto* numbers = reply.Value<std::vector<std::string>>();
    // The reply carries the new score first and the new stones second. With fewer than two
    // numbers, or after a failure, the player stays unchanged.
    if (!reply.Succeeded() || !numbers || numbers->size() < 2) return;
    Player& player = Base::game().player;
    player.SetScore(support::ToInt((*numbers)[0], player.Score()));
    player.SetStone(support::ToInt((*numbers)[1], player.Stone()));
    // A loss of -20 becomes 0 for the rewards page, while a gain would stay as it is.
    GUI_Rewards::Rewards::score = std::max(GUI_Rewards::Rewards::score, 0);
}

}  // namespace

DESCRIBE_COMPONENT(Popup_ScoreShieldConfirm, Popup_MessageBox) {
    FIELDS(priceText, lifeTime);
    OPERATIONS(OnOk);
}

Ref<Popup_ScoreShieldConfirm> Popup_ScoreShieldConfirm::SetDefaults(int curStone, int curScore, int price) {
    stone = curStone;
    score = curScore;
    priceText->SetText(PersianText(price));
    GetComponentInChildren<UISandGlass>()->StartTimer(lifeTime, [this] { Back(); });
    return this;
}

void Popup_ScoreShieldConfirm::OnOk() {
    Game::SetShowLoader(true);
    auto onReply = [popup = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        TakeRestoredScore(reply);
        if (popup) {
            // Back writes these two fields to the player, so the old totals would undo what the
            // reply has just set.
            popup->score = game().player.Score();
            popup->stone = game().player.Stone();
            popup->Back();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().RestoreScore({Id(), "SA", onReply});
}

void Popup_ScoreShieldConfirm::Back() {
    // Cleared before the page goes on, or its own Back would make the offer again.
    GUI_Rewards::Rewards::scoreArmor = 0;
    if (const auto page = guiManager().CurrentPage<GUI_WinLoss>()) page->UpdateScoreStone(stone, score);
    Popup_MessageBox::Back();
}

}  // namespace Lumo::Tarvelund
