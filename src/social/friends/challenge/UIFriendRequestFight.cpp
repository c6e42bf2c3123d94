#include "social/friends/challenge/UIFriendRequestFight.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/hints/Popup_Help.h"
#include "app/hints/Popup_MessageHint.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/hints/Popup_TrainingBox.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "app/widgets/UIPosition.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "social/friends/GUI_Friendly.h"

namespace Lumo::Tarvelund {
namespace {

constexpr Vec3 topPlace{0, 280, 0};
constexpr Vec3 outOfSight{500, 0, 0};  // From any place.
constexpr int urgentSeconds = 9;
// What shows of a banner that waits beside the screen: its seal, which holds no word.
constexpr float sealWidth = 72;
constexpr int secondsBetweenNudges = 3;

// A guide's box, a lesson's, a story's and a help page speak to the player, whose eyes are on their words.
bool SomeoneSpeaks() {
    return !Scene::FindAll<Popup_MessageHint>().empty() || !Scene::FindAll<Popup_MessageBoxAutoHide>().empty() ||
           !Scene::FindAll<Popup_TrainingBox>().empty() || !Scene::FindAll<Popup_StoryBox>().empty() ||
           !Scene::FindAll<Popup_Help>().empty();
}

}  // namespace

DESCRIBE_COMPONENT(UIFriendRequestFight, Base) {
    FIELDS(timer, nickName, frame, buttons);
    OPERATIONS(OnFight, OnRemove);
}

Ref<UIFriendRequestFight> UIFriendRequestFight::Create(const Challenge& challenge,
                                                       std::optional<support::DateTime> since) {
    const auto item = Instantiate(Assets::LoadTemplate("Protoforms/UI/Friendly/UiFriendRequestFight"));
    const auto banner = item->GetComponent<UIFriendRequestFight>();
    banner->Setup(challenge, since);
    return banner;
}

// The server takes an answer for its own time from the challenge's sending, so a challenge that a frozen client read
// late has less of it left: the banner offers none that the server would refuse.
void UIFriendRequestFight::Setup(const Challenge& challenge, std::optional<support::DateTime> since) {
    data = challenge;
    nickName->SetText(PlayerName(challenge.EnemyNickName));
    timeSource = since.value_or(support::DateTime::Now());
    GetComponent<UIPosition>()->Init(rectTransform()->AnchoredPosition3D());
    allItem.emplace(allItem.begin(), this);
    UpdatePositions();
}

void UIFriendRequestFight::OnStart() {
    ScheduleRepeating("Tick", 0.2f, 0.2f, [this] { Tick(); });
    Tick();
}

// The banners hide no word of a box that speaks to the player: they wait beside the screen while one is up, their
// seals at its edge so that the player knows that they are there, and come back once it has gone.
void UIFriendRequestFight::OnFrame() {
    if (std::exchange(givesWay, SomeoneSpeaks()) != givesWay) UpdatePositions();
}

void UIFriendRequestFight::Tick() {
    using namespace ConstantVariables;
    const bool isStarted = started == Ref(this);
    const int remaining =
        GetRemainedSecounds(timeSource, isStarted ? FriendFightPrepareTime() : FriendFightAcceptTime());
    if (remaining >= 0) timer->SetText(PersianText(GetTimeFromSeconds(remaining, true)));
    if (!isStarted && remaining < 0) RemoveMe();
    // A seal at the edge of the screen stirs now and then, for the eyes are on the box's words.
    const bool isWaiting = givesWay && !IsLeaving() && (!started || isStarted);
    if (isWaiting && remaining != std::exchange(lastNudge, remaining) && remaining % secondsBetweenNudges == 0)
        frame->GetComponent<Animation>()->Play();
    if (!isStarted || remaining > urgentSeconds) return;
    frame->GetComponent<Animation>()->Play();
    timer->GetComponent<Animation>()->Play();
}

void UIFriendRequestFight::OnFight() {
    if (started || IsLeaving()) return;
    Game::SetShowLoader(true);
    auto onReply = [banner = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (reply.Succeeded()) {
            // One that has run out meanwhile is replaced.
            if (banner && !banner->IsLeaving()) banner->StartFight();
            GUI_Friendly::SetChallengeStateResponse(reply);
        } else if (banner) {
            banner->RemoveMe();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().SetChallengeState(data.ChallengeID, ChallengeState::Accepted, {Id(), "OnFight", onReply});
}

void UIFriendRequestFight::OnRemove() {
    if (IsLeaving()) return;
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().SetChallengeState(data.ChallengeID, ChallengeState::Rejected, {Id(), "OnReject", onReply});
    RemoveMe();
}

void UIFriendRequestFight::StartFight() {
    if (started) return;
    started = this;
    timeSource = support::DateTime::Now();
    buttons->SetActive(false);
    frame->SetAnchoredPosition3D(Vec3(0));
    rectTransform()->SetSize(frame->Size());
    UpdatePositions();
}

void UIFriendRequestFight::RemoveMe() {
    if (IsLeaving()) return;
    GetComponent<UIPosition>()->SetPosition(rectTransform()->AnchoredPosition3D() + outOfSight);
    Destroy(sceneItem(), 1);
    std::erase(allItem, Ref(this));
    UpdatePositions();
}

void UIFriendRequestFight::RemoveAllRequests() {
    for (const auto banner : std::vector(allItem)) banner->RemoveMe();
}

bool UIFriendRequestFight::IsLeaving() {
    return std::ranges::count(allItem, Ref(this)) == 0;
}

void UIFriendRequestFight::UpdatePositions() {
    Vec3 stacked = topPlace;
    for (const auto banner : allItem) {
        const bool isAside = started && banner != started;
        Vec3 place = !started ? stacked : isAside ? topPlace + outOfSight : topPlace;
        // Only the seal, at the left end, shows at the screen's edge.
        const RectTransform& rect = *banner->rectTransform();
        if (givesWay && !isAside) place.x = rect.Pivot().x * rect.Size().x - sealWidth;
        banner->GetComponent<UIPosition>()->SetPosition(place);
        stacked.y -= rect.Size().y;
    }
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    UIFriendRequestFight::allItem.clear();
    UIFriendRequestFight::started = {};
    UIFriendRequestFight::givesWay = false;
});

}  // namespace

}  // namespace Lumo::Tarvelund
