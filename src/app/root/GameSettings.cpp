/*
 * Stores each volume and hands it to SoundManager in the same call; ApplyAllSettings sends the
 * three stored volumes through those setters, so it also writes them back unchanged.
 */
#include "app/root/GameSettings.h"

#include "app/sound/SoundManager.h"

namespace Lumo::Tarvelund {

void GameSettings::SetSoundVolume(float volume) {
    sound_.Set(volume);
    SoundManager::SetSoundVolume(volume);
}

void GameSettings::SetMusicVolume(float volume) {
    music_.Set(volume);
    SoundManager::SetMusicVolume(volume);
}

void GameSettings::SetAmbientSoundVolume(float volume) {
    ambient_.Set(volume);
    SoundManager::SetAmbientVolume(volume);
}

void GameSettings::ApplyAllSettings() {
    SetSoundVolume(SoundVolume());
    SetMusicVolume(MusicVolume());
    SetAmbientSoundVolume(AmbientSoundVolume());
}

}  // namespace Lumo::Tarvelund
