/*
 * Extends the board item with a hero's own values, sounds, ability icon and stickers. SetParam
 * tries the name first, then the hero's own numbers in SetOwnParam, and leaves the rest to the
 * base. Sounds that depend on a rise or fall are chosen before the base call, while the old value
 * is still there to compare with.
 */
#include "battle/board/Hero.h"

#include <fmt/format.h>

#include "app/content/HeroManager.h"
#include "app/dialogs/Popup_MessageBox.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "battle/board/Board.h"
#include "battle/board/HeroAbility.h"
#include "battle/screens/hud/Sticker.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int lowHealth = 10;

struct SkinIcon {
    std::string_view heroCode;
    int face;
    int icon;
};
// An icon applies only if both code and face match: "ML0" with face 19 shows icon 9.
constexpr SkinIcon skinIcons[]{{"ML0", 19, 9}, {"PL0", 20, 10}};

}  // namespace

DESCRIBE_COMPONENT(Hero, BoardItem) {
    FIELDS(ability, stickerHolder);
    OPERATIONS(DisplayRemainedCards);
}

void Hero::OnCreate() {
    BoardItem::OnCreate();
    for (BoardProperty* property : {&displayName, &armor, &nextEnergy, &remainedCards})
        property->sceneItem = sceneItem();
}

void Hero::OnDestroy() {
    // The low-health sound is held by this hero, so it must not outlast it.
    SoundManager::StopPlayer(lowHealthAudio);
}

bool Hero::SetParam(std::string_view param, std::string_view value, bool showEffect) {
    if (param == "name") {
        displayName.SetText(PlayerName(value));
        return true;
    }
    // Every name except "name" needs a number here, so a bad text is logged even when the name is
    // unknown.
    const auto number = ReadParam(param, value);
    if (!number) return false;
    if (SetOwnParam(param, *number, showEffect)) return true;

    // Only a visible rise makes this sound; going from 3 to 5 does, 5 to 3 does not.
    if (param == "energy" && showEffect && *number > energy.Cur()) SoundManager::PlaySound("Sounds/EnergyRefresh");
    if (param == "health") {
        if (showEffect && *number < health.Cur()) SoundManager::PlaySound("Sounds/DecreaseCommanderHealth", 0, 0.5f);
        HandleLowHealth(*number);
    }
    return BoardItem::SetParam(param, value, showEffect);
}

bool Hero::SetOwnParam(std::string_view param, int value, bool showEffect) {
    // Sets the flag before the setter runs, because the setter's broadcast carries it.
    const auto changed = [showEffect](BoardProperty& property) -> BoardProperty& {
        property.showEffect = showEffect;
        return property;
    };
    if (param == "nextEnergy") {
        changed(nextEnergy).SetCurrent(std::clamp(value, 0, 10));
    } else if (param == "overlock") {
        // Energy does not clamp, so the new minimum is stored and broadcast without changing the
        // current value.
        changed(energy).SetMin(value);
    } else if (param == "overload") {
        changed(nextEnergy).SetMin(value);
    } else if (param == "remainedCards") {
        changed(remainedCards).SetCurrent(value);
    } else if (param == "armor") {
        if (showEffect) SoundManager::PlaySound("Sounds/Armor");
        changed(armor).SetCurrent(value);
    } else {
        return false;
    }
    // Reached only for the names above; the board then checks again which cards can be paid for.
    if (const auto board = Board::Instance()) board->VerifyCardsEnergy();
    return true;
}

void Hero::HandleLowHealth(int newHealth) {
    // The warning is for the player's own hero only.
    if (!IsPlayerSide()) return;
    const bool isLow = IsInRange(newHealth, 0, lowHealth);
    // The held sound also serves as the state. Falling from 12 to 8 starts it, a further drop to 5
    // leaves it running, and a return to 12 stops it and resumes the ambient sound.
    if (isLow && !lowHealthAudio) {
        lowHealthAudio = SoundManager::PlaySound("Sounds/LowHealth", 0, 1, true);
        SoundManager::StopPlayers(SoundPlayer::AudioType::Ambient);
    } else if (!isLow && lowHealthAudio) {
        SoundManager::PlayAmbient(0);
        lowHealthAudio = SoundManager::StopPlayer(lowHealthAudio);
    }
}

int Hero::HandelHeroSkinSpecificAbilityIcon(int index) const {
    // The face comes from the player record of whichever side this hero is on.
    const Player& owner = IsPlayerSide() ? game().player : game().opponent;
    for (const SkinIcon& skin : skinIcons) {
        if (code == skin.heroCode && static_cast<int>(owner.CurrentHeroFace()) == skin.face) return skin.icon;
    }
    return index;
}

void Hero::UpdateAbilityLogo(int index) {
    if (!ability) return;
    index = HandelHeroSkinSpecificAbilityIcon(index);
    // An index of 0 or less means no special icon, so the hero type's number is used instead.
    ability->SetAbilityImage(index > 0 ? index : static_cast<int>(HeroManager::GetHeroTypeFromCode(code)));
}

void Hero::ShowSticker(Ref<Sticker> sticker) {
    if (!sticker) return;
    sticker->transform().SetPosition(Vec3(0));
    sticker->sceneItem().SetParent(stickerHolder);
    sticker->Use();
    Game::Wakeup();
}

void Hero::DisplayRemainedCards() {
    if (const auto box = Popup_MessageBoxAutoHide::Show(102717, 210, 70)) box->PlaceAtPointer();
}

}  // namespace Lumo::Tarvelund
