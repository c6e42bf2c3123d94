#pragma once

#include "app/Tarvelund.h"
#include "protocol/payloads/BoardRecords.h"

namespace engine {
class Animation;
}

namespace Lumo::Tarvelund {

class Card;

// Everything that a card can be seen to do. An operation that gives a number gives the seconds for which the battle's
// playback waits; its clip may run longer. A hero carries one too, for being hit and for casting.
class CardAnimation : public Component {
public:
    Ref<engine::Animation> visualAnimation;  // Holds the clips that are the same wherever the card is.

    float Draw();
    // `count` is the number of cards that the own desk now holds.
    void PlaceCard(int location, int count);
    void OpponentPlaceCard();
    void BackToHand();
    float StealCard();
    float ShowEnemyCard();

    // Targets are points in the world.
    float Attack(Vec3 target);
    float OpponentAttack(Vec3 target);
    float AttackToKing(Vec3 target);
    float OpponentAttackToKing(Vec3 target);

    // These also take the card off the board.
    float UseMagic();
    float OpponentUseMagic();

    // The caller runs these two. They end early if the card goes.
    Routine ConquestCard(Vec3 target);
    Routine HintMe();

    void MagicSpell(float duration);
    // "Strike", "Magic" or "BlackHole". The card leaves the board two seconds later.
    void Die(std::string reason);
    void Summon();
    // The face of a card in the hand, and that of one on the desk.
    void Expand();
    void Shrink();
    // `amount` is the change of health, and so negative.
    void TakeDamage(int amount);
    void CopyCard(const Card& src);
    void ReplaceCard(const GameClient::OnTheGroundCardStatus& record);

private:
    Routine DoAttackToKing(Vec3 target);
    Routine DoOpponentAttackToKing(Vec3 target);
    Routine DoMagicSpell(float duration);
    Routine DoDie(std::string reason);

    Ref<Card> card();
    void Play(std::string_view clip);
    void PlayBetween(std::string_view clip, Vec3 from, Vec3 to);
    void Send(std::string destination, std::string param, bool flag = false);
    float Cast(std::string_view clip, Vec3 place);

    Ref<Card> card_;
};

}  // namespace Lumo::Tarvelund
