#pragma once

#include "app/Base.h"
#include "protocol/payloads/SocialRecords.h"

namespace Lumo::Tarvelund {

// The banner of a friend's challenge. It counts down the time to answer, and once accepted, the time to choose a hero.
class UIFriendRequestFight : public Base {
public:
    Ref<Label> timer;
    Ref<Label> nickName;
    Ref<RectTransform> frame;
    Ref<SceneItem> buttons;

    static inline std::vector<Ref<UIFriendRequestFight>> allItem;  // Newest first.
    static inline Ref<UIFriendRequestFight> started;               // The accepted one, until it is destroyed.
    static inline bool givesWay = false;                           // To a box that speaks to the player.

    // Its time runs from `since`, when the challenge came, or else from now.
    static Ref<UIFriendRequestFight> Create(const Challenge& challenge,
                                            std::optional<support::DateTime> since = std::nullopt);
    static void RemoveAllRequests();

    // Does nothing while another is started.
    void StartFight();
    // It slides out of sight first.
    void RemoveMe();
    void OnFight();
    void OnRemove();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { std::erase(allItem, Ref(this)); }
    void Setup(const Challenge& challenge, std::optional<support::DateTime> since);
    void Tick();
    bool IsLeaving();
    static void UpdatePositions();

    Challenge data;
    support::DateTime timeSource;
    int lastNudge = -1;
};

}  // namespace Lumo::Tarvelund
