#include "meta/collection/packs/CardPacks.h"

#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "meta/collection/GUI_OpenCardPack.h"
#include "meta/collection/UICard.h"
#include "meta/collection/packs/UICardParent_Pack.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UICardPack, Base) {
    FIELDS(pack, explode, cardParentProtoform, animationDuration, explosionDuration);
}

DESCRIBE_COMPONENT(UICardPack_ListPacks, Base) {
    FIELDS(cardPackProtoform, cardPackScale, container, emptyPackText);
}

DESCRIBE_COMPONENT(UIOpenCardPackButton, Base) {
    FIELDS(cardPackType, cardPackProtoform, cardContainer, explosionArea);
    OPERATIONS(OnTouch);
}

void UICardPack::OnStart() {
    if (receivedCards) StartRoutine(Open());
}

Routine UICardPack::Open() {
    pack->GetComponent<Animation>()->Play();
    const auto rect = rectTransform();
    while (glm::dot(rect->AnchoredPosition3D(), rect->AnchoredPosition3D()) > 50) {
        rect->SetAnchoredPosition3D(Lerp(rect->AnchoredPosition3D(), Vec3(0), Time::Delta() * 5));
        co_await EndOfFrame();
    }
    co_await Seconds(animationDuration);
    explode->SetActive(true);
    SoundManager::PlaySound("Sounds/PackOpen");
    co_await Seconds(explosionDuration);
    pack->SetActive(false);

    while (HasCardsLeft()) {
        if (Deal(dealt++)) co_await Seconds(0.2f);
    }
    Destroy(sceneItem(), 1);
}

void UICardPack::RevealAtOnce() {
    StopAllRoutines();
    pack->SetActive(false);
    while (HasCardsLeft()) Deal(dealt++);
    Destroy(sceneItem());
}

// False for an entry that is no card of the catalogue.
bool UICardPack::Deal(int place) {
    const std::string& code = receivedCards->Cards[place];
    if (support::Length(code) < 3 || support::Contains(code, "$")) return false;
    const auto card = CardManager::CreateUICard(code, cardParentProtoform);
    if (!card) return false;

    const auto cell = card->parent->GetComponent<UICardParent_Pack>();
    cell->index = place;
    cell->UpdateData(card->code);
    TransformEM::SetParent(*card->parent, sceneItem().Find("CardHolder"), true, true, true);
    cell->destPosition = Vec3(-place, 10 - 5 * place, 10 - 5 * place);
    cell->rectTransform()->SetAnchoredPosition3D(cell->destPosition);
    sceneItem().SendMessageUpwards("DropCard", cell);
    return true;
}

void UICardPack_ListPacks::Fill() {
    TransformEM::RemoveChildren(*container);
    const int count = game().player.CardPacks();
    for (int i = 0; i < count; ++i)
        Instantiate(cardPackProtoform, container)->transform().SetLocalScale(Vec3(cardPackScale));
    emptyPackText->SetActive(count <= 0);
    DelayCall(0.2f, [self = Ref(this)] { self->UpdateScrollPosition(); });
}

void UICardPack_ListPacks::UpdateScrollPosition() {
    container->GetComponentInParent<ScrollView>()->SetVerticalPosition(0);
}

int UIOpenCardPackButton::PackCount(Asset type) {
    const bool isPack = type == Asset::NormalCardPack_2 || type == Asset::SpecialCardPack_29;
    return isPack ? game().player.GetAssetIntValue(type) : 0;
}

void UIOpenCardPackButton::OnTouch() {
    if (PackCount(cardPackType) <= 0 || explosionArea->ChildCount() > 0) return;
    if (cardContainer->ChildCount() > 0) guiManager().CurrentPage<GUI_OpenCardPack>()->CollectAll();

    Game::SetShowLoader(true);
    network().UseMarketItem(cardPackType, 1,
                            {Id(), "CardPack", std::bind_front(UseMarketcallback, Ref(this), cardPackType)});
    GetComponent<Button>()->interactable = false;
    Schedule("EnableButton", 5, [self = Ref(this)] { self->EnableButton(); });
    ++openCount;
    SendAnalyticsEvent();
}

bool UIOpenCardPackButton::UseMarketcallback(Ref<UIOpenCardPackButton> button, Asset type, NetRequest& request,
                                             const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (const auto* received = reply.Succeeded() ? reply.Value<MarketItemReceived>() : nullptr) {
        game().player.SetAssetValue(type, ConvertToInt(received->RemainingStock, PackCount(type)));
        if (button) button->ShowOpening(*received);
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

void UIOpenCardPackButton::ShowOpening(const MarketItemReceived& received) {
    ObjectEM::Clone(cardPackProtoform, sceneItem(), explosionArea)->GetComponent<UICardPack>()->receivedCards =
        received;
    if (const auto shelf = GetComponentInParent<GUI_Page>()->GetComponentInChildren<UICardPack_ListPacks>())
        shelf->Fill();
}

void UIOpenCardPackButton::EnableButton() {
    GetComponent<Button>()->interactable = true;
}

void UIOpenCardPackButton::SendAnalyticsEvent() const {
    if (cardPackType == Asset::SpecialCardPack_29) AnalyticsManager::CardPack::SendOpenSpecialPack(openCount);
    if (cardPackType == Asset::NormalCardPack_2) AnalyticsManager::CardPack::SendOpenPack(openCount);
}

}  // namespace Lumo::Tarvelund
