/*
 * Keeps the player's options as stored values with defaults, and passes the volumes on to the
 * sound code when they are set or applied together.
 */
#pragma once

#include "app/helpers/Stored.h"

namespace Lumo::Tarvelund {

// The player's switches and volumes. A volume takes effect as it is set.
class GameSettings {
public:
    float SoundVolume() const { return sound_.Get(); }
    float MusicVolume() const { return music_.Get(); }
    float AmbientSoundVolume() const { return ambient_.Get(); }
    bool PlayEffects() const { return effects_.Get(); }
    bool ShowQuickGuied() const { return quickGuide_.Get(); }
    bool ConserveBattery() const { return battery_.Get(); }

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetAmbientSoundVolume(float volume);
    void SetPlayEffects(bool on) { effects_.Set(on); }
    void SetShowQuickGuied(bool on) { quickGuide_.Set(on); }
    void SetConserveBattery(bool on) { battery_.Set(on); }

    // Covers the three volumes alone; the switches are only stored.
    void ApplyAllSettings();

private:
    // AudioManager makes a GameSettings of its own for each reading, so a value has to be shared
    // through its store and not held in one object.
    Stored<float> sound_{"m_sound", 1};
    Stored<float> music_{"m_music", 0.3f};
    Stored<float> ambient_{"m_ambientSound", 1};
    Stored<bool> effects_{"m_showEffects", true};
    Stored<bool> quickGuide_{"m_showQuickGuide", true};
    Stored<bool> battery_{"m_conserveBattery", false};
};

}  // namespace Lumo::Tarvelund
