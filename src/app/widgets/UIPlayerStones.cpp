/*
 * Counts a label to a stone total in a routine that shakes a picture and plays a sound as it goes.
 * InitStones, AddStones and OnDisable all stop a running count first, which also restores the
 * picture's scale and ends the sound, so two counts never write to the label together.
 */
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

// The player's stones, counted out one by one with a rattle.
class UIPlayerStones : public Base {
public:
    Ref<RectTransform> image;
    float imageShake = 0.1f;
    Ref<Label> text;

    void InitStones(int count) {
        StopCounting();
        Show(static_cast<float>(count));
    }

    // Goes back by `count`, and counts from there to `count`.
    void AddStones(int count) {
        StopCounting();
        currStones -= static_cast<float>(count);
        StartRoutine(CountTo(count));
    }

private:
    void OnEnable() override { InitStones(game().player.Stone()); }
    void OnDisable() override { StopCounting(); }

    Routine CountTo(int target) {
        const auto shake = [this] { return 1 + Random::Range(-imageShake, imageShake); };
        // Compares rounded values, so the loop can end short of the target: from 0 to 3 it is over
        // by 2.75, and InitStones then stores the exact 3.
        while (support::RoundToInt(currStones) != target) {
            Show(MoveTowards(currStones, static_cast<float>(target), 0.25f));
            image->SetLocalScale({shake(), shake(), 1});
            if (!counterSound) counterSound = SoundManager::PlaySound("counter", 0, 0.5f);
            co_await Seconds(0.4f * Time::Delta());
        }
        // Stops all routines, this one among them, so it has to stay the last step.
        InitStones(target);
    }

    void StopCounting() {
        StopAllRoutines();
        if (image) image->SetLocalScale(Vec3(1));
        counterSound = SoundManager::StopPlayer(counterSound);
    }

    void Show(float count) {
        currStones = count;
        text->SetText(PersianText(support::RoundToInt(count)));
    }

    float currStones = 0;
    Ref<SoundPlayer> counterSound;
};

DESCRIBE_COMPONENT(UIPlayerStones, Base) {
    FIELDS(image, imageShake, text);
    OPERATIONS(InitStones, AddStones);
}

}  // namespace Lumo::Tarvelund
