#pragma once

#include "app/navigation/GUI_Page.h"
#include "support/Describe.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Graphic;
}  // namespace engine

namespace Lumo::Tarvelund {

class UIMovie;

// The page on which a story is told before or after a battle.
class GUI_Cinema : public GUI_Page {
public:
    Ref<Image> storyImage;
    Ref<Label> storyText;
    Ref<AudioSource> storyVoice;
    Ref<Button> skip;  // Turns one page.

    // A tap anywhere on the page turns it as the skip button does, and only while that can be pressed.
    void TurnPage();

    // Without an end action the page closes when the story is over. With one, it stays until that takes it away.
    Ref<GUI_Cinema> Setup(int storyId, Callback onEnd);
    void PlayStoryAudio(std::shared_ptr<AudioClip> clip, float delay);
    // Ends the story, wherever it is.
    void Back() override;

private:
    void OnStart() override;
    void OnDisable() override;

    Callback onMovieEnds;
    Ref<UIMovie> currMovie;
    bool canOpen = true;
};

// The pages of one story, which it shows on the cinema that holds it. The music is lowered meanwhile.
class UIMovie : public Base {
public:
    struct Sequence {
        int stringId = 0;  // Also the name of its voice.
        std::shared_ptr<Sprite> sprite;
        float audioPlayDelay = 3;
    };

    std::vector<Sequence> sequences;

    void DisplayPage();
    void GoToNext();
    void RestoreMusic() const;

private:
    void OnEnable() override;
    static Routine FadeIn(Ref<Graphic> graphic, float delay, float speed);

    std::size_t index = 0;
    float tmpMusicVolumeValue = 0;
    RoutineHandle textFade_;
    RoutineHandle imageFade_;
};

DESCRIBE_RECORD(UIMovie::Sequence, stringId, sprite, audioPlayDelay);

}  // namespace Lumo::Tarvelund
