#include "meta/collection/Popup_DailyReward.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ReadingDirection.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

int PictureOf(const DailyReward& reward) {
    switch (reward.Asset) {
        case Asset::Stone_0: return reward.Count < 50 ? 1 : 2;
        case Asset::Elixir_1: return reward.Count < 10 ? 3 : 4;
        case Asset::Booster_7: return reward.Count < 20 ? 5 : 6;
        case Asset::NormalCardPack_2: return 7;
        case Asset::SpecialCardPack_29: return 8;
        default: return 0;
    }
}

const DailyRewardPackage* CalendarIn(const ParseResult& reply) {
    return reply.Succeeded() ? reply.Value<DailyRewardPackage>() : nullptr;
}

}  // namespace

DESCRIBE_COMPONENT(UIDailyRewardBox, Base) {
    FIELDS(background, amount, title, label);
}

DESCRIBE_COMPONENT(Popup_DailyReward, GUI_Popup) {
    FIELDS(container, footer);
}

Ref<RectTransform> UIDailyRewardBox::UpdateData(const DailyReward& data, bool isToday) {
    TransformEM::SetActiveChild(*background, PictureOf(data));
    TransformEM::RemoveChildrenBut(*background, PictureOf(data));
    amount->SetText(PersianText(data.Count));
    title->SetText(GameStringTable::Get(101981, true, data.NumOfDay));
    label->SetActive(data.IsReceived && !isToday);
    if (data.IsReceived && isToday) GetComponent<Animation>()->Play();

    const int before = std::max(data.NumOfDay, 1) - 1;
    const Vec2 place = (Vec2(before % daysPerRow, before / daysPerRow) + 0.5f) * cell;
    rectTransform()->SetAnchoredPosition3D({ReadingDirection::IsRightToLeft() ? -place.x : place.x, -place.y, 0});
    return rectTransform();
}

void Popup_DailyReward::Display(bool previewMode) {
    // The server gives what is due to whoever asks for the calendar, looking or claiming, so a look at it while today's
    // reward is due on this phone is that day's claim, and shows as one: today's box, the time to the next, the goods.
    const bool due = RemainingSeconds() <= 0;
    if (previewMode) Game::SetShowLoader(true);
    if (previewMode && !due) {
        network().GetDailyReward({.tag = "Popup_DailyReward.GetDailyRewardPreview", .callback = OnPreview});
    } else if (due) {
        // Stored before sending, so that the claim goes only once. A claim that fails gives the moment back, or the
        // player would wait a whole day for the next and might lose the run of days.
        const std::string before = Settings::GetString(LastUpdate.key);
        LastUpdate.Set(support::DateTime::Now());
        const std::string sent = Settings::GetString(LastUpdate.key);
        const auto onReply = [before, sent, previewMode](NetRequest& request, const ParseResult& reply) {
            if (previewMode) Game::SetShowLoader(false);
            const bool isOurs = Settings::GetString(LastUpdate.key) == sent;
            if (!CalendarIn(reply) && isOurs) Settings::SetString(LastUpdate.key, before);
            return OnClaim(request, reply);
        };
        network().GetDailyReward({.tag = "Popup_DailyReward.GetDailyReward", .callback = onReply});
    }
}

int Popup_DailyReward::RemainingSeconds() {
    return GetRemainedSecounds(LastUpdate.Get(), TotalSeconds.Get());
}

// A look at a calendar that the server answers at another day of the run than the phone last saw was given that day's
// reward, for the server grants what is due to whoever asks: the phone's clock can be behind the server's midnight.
bool Popup_DailyReward::OnPreview(NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (const auto* received = CalendarIn(reply)) {
        const int seen = LastDay.Get();
        LastDay.Set(received->ConsecutiveDayCount);
        if (seen > 0 && seen != received->ConsecutiveDayCount) {
            LastUpdate.Set(support::DateTime::Now());
            return OnClaim(request, reply);
        }
        DailyRewardPackage calendar = *received;
        calendar.ConsecutiveDayCount = -1;
        const auto popup = guiManager().OpenPopup<Popup_DailyReward>();
        popup->claimsWhenDue_ = false;
        popup->Setup(calendar);
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

bool Popup_DailyReward::OnClaim(NetRequest& request, const ParseResult& reply) {
    if (const auto* calendar = CalendarIn(reply)) {
        TotalSeconds.Set(calendar->TotalSecondsToNext);
        LastDay.Set(calendar->ConsecutiveDayCount);
        const auto popup = guiManager().OpenPopup<Popup_DailyReward>();
        // With no time to count down, it would claim again and again.
        popup->countsDown_ = RemainingSeconds() > 0;
        popup->Setup(*calendar);
        network().GetProfile();
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

void Popup_DailyReward::Setup(const DailyRewardPackage& data) {
    const auto protoform = container->sceneItem().Child(0)->GetComponent<UIDailyRewardBox>();
    Ref<RectTransform> today;
    float height = 0;
    for (const DailyReward& reward : data.DailyRewardTable) {
        const bool isToday = reward.NumOfDay == data.ConsecutiveDayCount;
        const auto box = ObjectEM::Clone(protoform)->UpdateData(reward, isToday);
        if (isToday) today = box;
        height = std::max(height, UIDailyRewardBox::cell.y / 2 - box->AnchoredPosition().y);
    }
    if (today) today->sceneItem().SetAsLastSibling();
    protoform->SetVisible(false);
    Destroy(protoform->sceneItem());
    // A long calendar scrolls.
    TransformEM::SetAnchordHeight(*container, height);
}

void Popup_DailyReward::OnFrame() {
    if (!countsDown_) return;
    if (const int remaining = RemainingSeconds(); remaining > 0 || !claimsWhenDue_) {
        return footer->SetText(GameStringTable::Get(101982, true, GetTimeFromSeconds(std::max(remaining, 0), true)));
    }
    Back();
    Display(false);
}

}  // namespace Lumo::Tarvelund
