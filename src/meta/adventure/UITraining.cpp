#include "app/helpers/Stored.h"
#include "engine/animation/Animation.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventurePlayer.h"

namespace Lumo::Tarvelund {

// One lesson on the training panel: ticked once it is passed, and pulsing while the player is at it.
class UITrainingLevel : public Base {
public:
    int level = 0;
    Ref<SceneItem> checkedObject;  // Its first child is only for the celebration.

    void UpdateState() {
        if (UIAdventureInfo::totalPassedLevels < level) return Destroy(*checkedObject);
        if (NotPassed().Get()) {
            NotPassed().Set(false);
            return DelayCall(2, [this] { checkedObject->GetComponent<Animation>()->Play(); });
        }
        checkedObject->GetComponent<Image>()->SetEnabled(true);
        Destroy(*checkedObject->Child(0));
    }

private:
    // Until this device has celebrated it.
    Stored<bool> NotPassed() const { return {"UITrainingLevel." + sceneItem().Name() + ".Passed", true}; }

    void OnFrame() override {
        const auto& location = UIAdventurePlayer::location;
        if (!location) return;
        const float scale = location->TargetID == level ? 0.9f + 0.1f * std::sin(Time::Now()) : 0.6f;
        transform().SetLocalScale(MoveTowards(transform().LocalScale(), Vec3(scale), Time::Delta()));
    }
};

// The list of lessons on the map. It leaves once the player has gone beyond them.
class UITraining : public Base {
    void OnStart() override { StartRoutine(Start()); }

    Routine Start() {
        co_await Until(UIAdventureInfo::IsDataReady);
        if (UIAdventureInfo::totalPassedLevels > UIAdventureInfo::trainingLevels) {
            Destroy(sceneItem());
            co_return;
        }
        for (const auto lesson : GetComponentsInChildren<UITrainingLevel>()) lesson->UpdateState();
    }
};

DESCRIBE_COMPONENT(UITrainingLevel, Base) {
    FIELDS(level, checkedObject);
}

DESCRIBE_COMPONENT(UITraining, Base) {}

}  // namespace Lumo::Tarvelund
