#pragma once

#include "app/Base.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/wire/Asset.h"

namespace Lumo::Tarvelund {

// A pack. One that is given its cards before it starts glides to its parent's centre, bursts and deals them.
class UICardPack : public Base {
public:
    Ref<SceneItem> pack;  // The closed picture, with an animation.
    Ref<SceneItem> explode;
    Ref<SceneItem> cardParentProtoform;
    float animationDuration = 0.5f;
    float explosionDuration = 0.5f;
    std::optional<MarketItemReceived> receivedCards;

    bool HasCardsLeft() const { return receivedCards && dealt < std::ssize(receivedCards->Cards); }
    // Puts every card that is still in the pack into the row, and the pack away.
    void RevealAtOnce();

private:
    void OnStart() override;
    Routine Open();
    bool Deal(int place);

    int dealt = 0;  // Places of `receivedCards` that have been dealt or skipped.
};

// The shelf of unopened packs.
class UICardPack_ListPacks : public Base {
public:
    Ref<SceneItem> cardPackProtoform;
    float cardPackScale = 0.75f;
    Ref<SceneItem> container;  // In a scroll view.
    Ref<SceneItem> emptyPackText;

    void Fill();

private:
    void OnEnable() override { Fill(); }
    void UpdateScrollPosition();
};

// Opens a pack of one kind.
class UIOpenCardPackButton : public Base {
public:
    Asset cardPackType = Asset::NormalCardPack_2;
    Ref<SceneItem> cardPackProtoform;
    Ref<SceneItem> cardContainer;
    Ref<SceneItem> explosionArea;

    void OnTouch();

private:
    static int PackCount(Asset type);
    static bool UseMarketcallback(Ref<UIOpenCardPackButton> button, Asset type, NetRequest& request,
                                  const ParseResult& reply);
    void ShowOpening(const MarketItemReceived& received);
    void EnableButton();
    void SendAnalyticsEvent() const;

    int openCount = 0;
};

}  // namespace Lumo::Tarvelund
