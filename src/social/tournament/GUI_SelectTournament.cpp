/*
 * Lets the player choose a tournament and enter it. The page requests the list and makes one item
 * for each tournament; an item whose toggle is on passes its data to the detail panel, which shows
 * it when its animation clip calls back. The entry button notes the choice in `selectedId` and
 * opens the hero selection, whose battle button then sends the request to enter. That static
 * carries the choice across pages, so it must be set before the hero page can call back.
 */
#include "social/tournament/GUI_SelectTournament.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "battle/screens/matchmaking/GUI_SelectHero.h"
#include "engine/animation/Animation.h"
#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "protocol/session/Network.h"
#include "social/tournament/GUI_Tournament.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int noTournamentText = 102102;
constexpr int playerCountText = 102103;

// In the order of `rewardImages`, since ShowPicture matches the two by index. A sixth image would
// need a sixth name here, or at() throws.
constexpr std::array<std::string_view, 5> prizeKinds{"stone", "card", "elixir", "pack", "pack2"};

// Runs behind the curtain of the hero selection, when the page that offered the tournament is long gone.
void Enter(ObjectId caller) {
    // On success the tournament page opens with the curtain still closed, and that page lifts it
    // once its games have been answered. On failure no page follows, so the curtain is opened
    // here.
    const auto onReply = [](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (reply.Succeeded()) {
            Base::guiManager().OpenPage<GUI_Tournament>();
        } else {
            Game::Door().Open(0);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    Base::network().EnterTournament(GUI_SelectTournament::selectedId, {caller, "Tournament", onReply});
}

}  // namespace

DESCRIBE_COMPONENT(GUI_SelectTournament, GUI_Page) {
    FIELDS(container);
}

DESCRIBE_COMPONENT(UITournamentItem, Base) {
    FIELDS(titleLabel, playerCount);
    OPERATIONS(OnTouch);
}

DESCRIBE_COMPONENT(UITournamentItemDetail, Base) {
    FIELDS(onlinePlayers, rewardText, entryText, desciption, button, lockImage, rewardImages, previewItem);
    OPERATIONS(OnAnimationUpdateData, OnEntryButton);
}

void GUI_SelectTournament::OnStart() {
    // The reply may come after the page is gone, so the reference is tested before use; the
    // request counts as handled either way.
    const auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        if (page) page->OnGetTournamentTypesRespond(reply);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetTournamentTypes({Id(), "TournamentTypes", onReply});
    // The first child must survive, because CreateTournamentItem fills it for the first tournament
    // and clones from it for the others.
    TransformEM::RemoveChildren(*container, 1);
}

void GUI_SelectTournament::OnGetTournamentTypesRespond(const ParseResult& reply) {
    const auto* tournaments = reply.Value<std::vector<Tournament>>();
    if (!reply.Succeeded() || !tournaments) return Back();
    if (tournaments->empty()) {
        Back();
        Popup_MessageBox::Show(noTournamentText, 500, 200);
        return;
    }

    // Taken before the loop, because each new item moves to the front and Child(0) then is another
    // one. This item receives tournament 0.
    const auto first = container->Child(0)->GetComponent<UITournamentItem>();
    for (int index = 0; const Tournament& tournament : *tournaments) CreateTournamentItem(tournament, index++);
    DelayCall(0.2f, [first] {
        // The toggle must be on before OnTouch, which does nothing otherwise.
        first->GetComponent<Toggle>()->SetOn(true);
        first->OnTouch();
    });
    Game::SetShowLoader(false);
    Game::Door().Open(0);
}

void GUI_SelectTournament::CreateTournamentItem(const Tournament& tournament, int index) {
    // Every item goes to the front, so A, B and C end as C, B, A. From the second on, the clone is
    // made from the item added last, and UpdateData overwrites the copied texts.
    const auto item = index == 0 ? container->Child(0) : ObjectEM::Clone(container->Child(0));
    item->GetComponent<UITournamentItem>()->UpdateData(tournament);
    item->SetAsFirstSibling();
}

void UITournamentItem::UpdateData(const Tournament& tournament) {
    data = tournament;
    titleLabel->SetText(GameStringTable::Get(data.Title, true));
    playerCount->SetActive(support::ToInt(data.OnlinePlayers) > 0);
    playerCount->GetComponentInChildren<Label>(true)->SetText(PersianText(data.OnlinePlayers));
}

void UITournamentItem::OnTouch() {
    // A touch that leaves the toggle off must not replace the details of the chosen tournament.
    if (GetComponent<Toggle>()->IsOn()) Scene::Single<UITournamentItemDetail>()->UpdateData(data);
}

void UITournamentItemDetail::UpdateData(const Tournament& tournament) {
    // Stored now but displayed later, by OnAnimationUpdateData, so the old texts stay until the
    // clip reaches its event.
    data = tournament;
    // From its start, for a clip that is running may have passed its event already.
    const auto animation = GetComponent<Animation>();
    animation->Rewind();
    animation->Play();
}

void UITournamentItemDetail::OnAnimationUpdateData() {
    // The clip can reach its event before a tournament has been chosen; the panel then stays as it
    // is.
    if (!data) return;
    onlinePlayers->SetText(GameStringTable::Get(playerCountText, true, data->DefaultPlayerCount));
    rewardText->SetText(GameStringTable::Get(data->PrizeDescription, true));
    entryText->SetText(GameStringTable::Get(data->EntryFeeDescription, true));
    GeneralEM::SetText(*desciption, GameStringTable::Get(data->Comment, true));
    GeneralEM::SetEnable(*button, data->Active);
    lockImage->SetActive(!data->Active);
    ShowPicture(data->Picture);
}

// "<kind of prize>.<number of the preview>"
void UITournamentItemDetail::ShowPicture(std::string_view picture) {
    // "card.2" lights the second reward image and the preview at index 2. Without a dot there are
    // fewer than two parts, and all images and previews are hidden.
    const auto parts = support::Split(picture, '.');
    const bool isGiven = parts.size() >= 2;
    for (size_t i = 0; i < rewardImages.size(); ++i)
        rewardImages[i]->SetActive(isGiven && parts[0] == prizeKinds.at(i));

    const int asked = isGiven ? support::ToInt(parts[1]) : 0;
    // A number outside the list falls back to the first preview: with three previews, "pack.7"
    // shows index 0.
    const int preview = asked >= 0 && asked < std::ssize(previewItem) ? asked : 0;
    for (int i = 0; i < std::ssize(previewItem); ++i) previewItem[i]->SetActive(isGiven && i == preview);
}

void UITournamentItemDetail::OnEntryButton() {
    if (!data) return;
    GUI_SelectTournament::selectedId = data->Id;
    // Title and award are stored unshaped, because the tournament page joins and shapes them
    // itself.
    GUI_Tournament::TournamentTitle.Set(GameStringTable::Get(data->Title, false));
    GUI_Tournament::TournamentAward.Set(GameStringTable::Get(data->PrizeDescription, false));
    // The callback carries this panel's id and not a reference, since it runs when the panel may
    // no longer exist.
    guiManager().OpenPage<GUI_SelectHero>([caller = Id()](Ref<GUI_SelectHero> page) {
        page->Setup({.selectableHeros = game().player.UnlockedHeros(),
                     .selectedHero = game().player.CurrentHero(),
                     .enableCampButton = true,
                     .callbackOnBattleClick = [caller] { Enter(caller); }});
    });
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { GUI_SelectTournament::selectedId.clear(); });

}  // namespace

}  // namespace Lumo::Tarvelund
