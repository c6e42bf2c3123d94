#include "battle/board/Card.h"
#include "engine/physics/Physics.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// Keeps a card's collider as large as the face that shows, and flat however the card leans. So where the cards of a
// hand overlap, a finger gets the one that is drawn on top. What is left of a dying card is in nobody's way.
class CardTouchArea : public Component {
public:
    Vec2 inHand{1.66f, 2.35f};
    Vec2 onDesk{1.6f, 1.8f};

private:
    void OnCreate() override {
        card_ = GetComponentInParent<Card>(true);
        collider_ = GetComponent<BoxCollider>();
    }

    void OnLateFrame() override {
        if (card_->isDying) return collider_->SetEnabled(false);
        collider_->size = Vec3(card_->IsOnDesk() ? onDesk : inHand, 0);
        if (transform().Version() == levelledAt_) return;
        transform().SetRotation(Quat(1, 0, 0, 0));
        levelledAt_ = transform().Version();
    }

    Ref<Card> card_;
    Ref<BoxCollider> collider_;
    std::uint32_t levelledAt_ = 0;
};

DESCRIBE_COMPONENT(CardTouchArea, Component) {
    FIELDS(inHand, onDesk);
}

}  // namespace Lumo::Tarvelund
