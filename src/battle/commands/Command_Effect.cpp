/*
 * Plays one effect for a caster on the board and stays in the queue while it runs. Do finds the
 * caster, swaps in a hero face's own effect id, drops whatever would reveal the opponent's hand,
 * and then has Stage look the id up in a table to pick the staging. Stage and its helpers throw
 * the effect, pose the caster and leave a length in duration, which Update counts down to Done.
 * The commands share a static count of salvos, which the constructor raises and Shoot empties.
 */
#include "battle/commands/Command_Effect.h"

#include "app/helpers/Message.h"
#include "app/root/Game.h"
#include "battle/board/Board.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/SelfDestroy.h"
#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "engine/core/Loop.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {
namespace {

enum class Staging {
    Nothing,
    Nod,
    Projectiles,
    AtCaster,
    Pose,
    Lasting,
    InPlace,
    OverEnemies,
    Quake,
    Silence,
    AtEach,
    Ponder,
    Burn,
    AtFirst
};

// Both ends belong to the range: {1, 4} covers 1, 2, 3 and 4.
struct StagedIds {
    int first, last;
    Staging staging;
};

using enum Staging;
// An id in a gap, such as 34 or 44, is staged as Nothing.
constexpr StagedIds stagings[] = {
    {0, 0, Nod},           {1, 4, Projectiles},   {5, 5, AtCaster},      {6, 11, Projectiles},
    {12, 12, Pose},        {13, 13, Lasting},     {14, 18, Projectiles}, {19, 19, InPlace},
    {20, 20, OverEnemies}, {21, 25, Projectiles}, {26, 26, Quake},       {27, 27, Staging::Silence},
    {28, 28, Pose},        {29, 29, OverEnemies}, {30, 30, AtEach},      {31, 31, Ponder},
    {32, 32, Pose},        {33, 33, Projectiles}, {35, 35, AtCaster},    {36, 36, AtEach},
    {37, 41, Projectiles}, {42, 42, Burn},        {43, 43, Quake},       {45, 45, Projectiles},
    {46, 49, AtFirst},     {50, 51, Projectiles}, {103, 103, Burn},
};

// A hero's other face brings its own look of the hero's ability.
struct SkinEffect {
    std::string_view heroCode;
    int face, plainId, skinId;
};
// Plain and skin ids alike lie in Projectiles rows, so a swap changes the look but not the
// staging.
constexpr SkinEffect skinEffects[] = {{"ML0", 19, 38, 50}, {"PL0", 20, 39, 51}};

constexpr int salvoId = 11;

Staging StagingOf(int id) {
    const auto* found =
        std::ranges::find_if(stagings, [id](const StagedIds& ids) { return ids.first <= id && id <= ids.last; });
    return found == std::end(stagings) ? Nothing : found->staging;
}

bool IsInOpponentHand(int ingameId) {
    const auto card = Board::Instance()->FindCard(ingameId);
    return card && card->IsOpponentSide() && card->IsInHand();
}

}  // namespace

Command_Effect::Command_Effect(int ingameId, std::vector<int> targetIds, int effectNumber)
    : cardId(ingameId), targets(std::move(targetIds)), effectId(effectNumber) {
    // Counted when the command is made, not when it runs, so the first salvo to shoot knows of
    // those queued behind it.
    if (effectId == salvoId) ++consecutiveEffect;
}

void Command_Effect::Do() {
    const auto board = Board::Instance();
    const auto effects = EffectManager::Instance();
    if (!board || !effects) return Done();
    const auto caster = board->GetCardById(cardId);
    if (!caster) {
        Base::ReturnError(support::Format("Can't find card {0} for effect command", cardId));
        return Done();
    }
    // This must come before Stage, which reads effectId both to choose the staging and to throw
    // the effect.
    HandleHeroSkinSpecificEffect(*caster);
    if (WouldShowOpponentHand()) return Done();
    Stage(*caster, *effects);
}

void Command_Effect::Update() {
    // A staging that leaves duration at 0, such as Burn, ends at the first Update.
    duration -= Time::Delta();
    if (duration <= 0) Done();
}

void Command_Effect::HandleHeroSkinSpecificEffect(const BoardItem& caster) {
    for (const SkinEffect& skin : skinEffects) {
        if (caster.code != skin.heroCode || effectId != skin.plainId) continue;
        const Player& owner = caster.IsPlayerSide() ? Base::game().player : Base::game().opponent;
        if (static_cast<int>(owner.CurrentHeroFace()) == skin.face) effectId = skin.skinId;
    }
}

// One hidden card, caster or target, is enough to drop the whole effect, the pose included.
bool Command_Effect::WouldShowOpponentHand() const {
    return IsInOpponentHand(cardId) || std::ranges::any_of(targets, IsInOpponentHand);
}

std::vector<Ref<BoardItem>> Command_Effect::FindTargets(size_t atMost) const {
    std::vector<Ref<BoardItem>> found;
    // A span's first() must not ask for more than it holds, and atMost is SIZE_MAX by default,
    // hence the min.
    for (const int number : std::span(targets).first(std::min(atMost, targets.size()))) {
        if (const auto target = Board::Instance()->GetCardById(number)) {
            found.push_back(target);
        } else {
            // A missing target is reported and skipped, so the result can be shorter than the
            // list.
            Base::ReturnError(support::Format("Can't find the target card {0} for effect id {1}", number, effectId));
        }
    }
    return found;
}

void Command_Effect::Stage(BoardItem& caster, EffectManager& effects) {
    const auto pose = [&](float seconds) { caster.Animation()->MagicSpell(seconds); };
    const auto throwAt = [&](std::optional<Vec3> place) {
        duration = effects.ThrowEffect(effectId, place).info.duration;
    };

    // Cases that return have seen to the pose themselves or want none; those that break go on to
    // hold it for duration.
    switch (StagingOf(effectId)) {
        case Nothing: return;
        case Nod: duration = 0.25f; return pose(1);
        case Pose: duration = 1; return pose(1);
        case Ponder: duration = 0.5f; return pose(Board::Instance()->IsPlayerTurn() ? 3.5f : 2);
        case Projectiles: return Shoot(caster, effects);
        case Lasting: return TieToCaster(caster, effects);
        // Qualified, because plain Silence names the member function here.
        case Staging::Silence: pose(1); return Silence(effects);
        case Burn:
            for (const auto target : FindTargets())
                Message::Broadcast(target->sceneItem(), {.destName = "Effects", .param = "Burn"});
            return pose(1);
        case AtEach:
            // Each throw overwrites duration, so the last target's effect sets the wait.
            for (const auto target : FindTargets()) throwAt(target->position);
            return pose(1);

        // The caster holds its pose for as long as these take.
        case AtCaster: throwAt(caster.position); break;
        case InPlace: throwAt({}); break;
        case OverEnemies: throwAt(Vec3(-4, caster.IsOpponentSide() ? -1.5f : 3, 0)); break;
        case Quake:
            throwAt({});
            if (const auto shaker = CameraShakeSingleton::Instance()) shaker->Shake(nullptr, 2, 2);
            break;
        case AtFirst:
            // Without a target there is neither a pose nor a wait.
            if (targets.empty()) return;
            for (const auto target : FindTargets(1)) throwAt(target->transform().Position());
            break;
    }
    pose(duration);
}

void Command_Effect::Shoot(BoardItem& caster, EffectManager& effects) {
    for (const auto target : FindTargets()) {
        duration = effects.ThrowEffect(effectId, caster.position, target->transform(), Vec3(0)).duration;
    }
    // The first shot takes the whole count and leaves 0. With three salvos queued and a duration
    // of 0.5, it poses for 0.5 * (3 + 1) = 2 seconds, and the next two for 0.5 each.
    caster.Animation()->MagicSpell(duration * static_cast<float>(std::exchange(consecutiveEffect, 0) + 1));
}

void Command_Effect::TieToCaster(const BoardItem& caster, EffectManager& effects) const {
    // A caster carries one such effect at a time, so a repeat adds nothing.
    if (SelfDestroy::Exist(caster.ingameId)) return;
    const auto effect = effects.ThrowEffect(effectId).instance;
    if (!effect) return;
    effect->Child(0)->transform().SetPosition(caster.IsPlayerSide() ? Vec3(-1.12f, 1.28f, -0.3f)
                                                                    : Vec3(-0.8f, -2.78f, -0.3f));
    // The caster's ingameId is the key that Exist looks for above and that Silence passes to
    // Performe. Duration stays 0, so the queue does not wait for this effect.
    if (const auto end = effect->GetComponent<SelfDestroy>()) end->signalCode = caster.ingameId;
}

void Command_Effect::Silence(EffectManager& effects) const {
    for (const auto target : FindTargets()) {
        const auto card = target.As<Card>();
        // Targets that are not cards are passed over.
        if (!card) continue;
        effects.ThrowEffect(effectId, card->position + Vec3(0, 0, -0.1f));
        card->SetIsDisabled(true);
        SelfDestroy::Performe(card->ingameId);
    }
}

}  // namespace Lumo::Tarvelund
