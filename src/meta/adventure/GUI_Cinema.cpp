/*
 * Tells a story page by page: a movie cloned into the cinema writes its text, picture and voice
 * into the cinema's own widgets. Setup has to run before OnStart, which reads whether the movie
 * was found. From then on TurnPage drives UIMovie::GoToNext, and after the last page that calls
 * the cinema's Back, the common way out. Back restores the music and then closes the page or runs
 * the end action.
 */
#include "meta/adventure/GUI_Cinema.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/Factory.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_Cinema, GUI_Page) {
    FIELDS(storyImage, storyText, storyVoice, skip);
    OPERATIONS(TurnPage);
}

DESCRIBE_COMPONENT(UIMovie, Base) {
    FIELDS(sequences);
}

Ref<GUI_Cinema> GUI_Cinema::Setup(int storyId, Callback onEnd) {
    onMovieEnds = std::move(onEnd);
    // A missing movie is only noted here. OnStart then calls Back, so the end action still runs
    // and the player is not left on an empty page.
    canOpen = static_cast<bool>(Factory::Ui::LoadCinematicUi(storyId));
    if (canOpen) {
        currMovie = Factory::Ui::CloneCinematicUi(storyId, Ref(Content()->sceneItem()))->GetComponent<UIMovie>();
        currMovie->SetVisible(true);
    } else {
        support::Log::Error("Can't find story movie for ID " + std::to_string(storyId));
    }
    return this;
}

void GUI_Cinema::OnStart() {
    skip->onClick.AddListener([page = Ref(this)] {
        if (page) page->TurnPage();
    });
    Game::SetShowLoader(false);
    if (!canOpen) return Back();
    skip->interactable = false;
    Game::Door().Open(0);
    DelayCall(3, [this] { skip->interactable = true; });
}

void GUI_Cinema::TurnPage() {
    if (currMovie && !isClosing && skip->interactable) currMovie->GoToNext();
}

void GUI_Cinema::OnDisable() {
    storyText->SetText("");
    storyImage->sprite = nullptr;
    if (currMovie) Destroy(currMovie->sceneItem());
}

void GUI_Cinema::PlayStoryAudio(std::shared_ptr<AudioClip> clip, float delay) {
    if (!clip || !storyVoice) return;
    storyVoice->clip = std::move(clip);
    storyVoice->Play(delay);
}

void GUI_Cinema::Back() {
    if (currMovie) currMovie->RestoreMusic();
    if (!onMovieEnds) return GUI_Page::Back();
    // A second press while the curtain falls must not start a second battle.
    if (!std::exchange(isClosing, true)) onMovieEnds();
}

void UIMovie::OnEnable() {
    index = 0;
    // Read before the first page lowers the music. Every page halves this saved value and not the
    // current one: 0.8 gives 0.4 on each page, not 0.4, 0.2 and so on.
    tmpMusicVolumeValue = SoundManager::MusicVolume();
    DisplayPage();
}

void UIMovie::DisplayPage() {
    GUI_Cinema& cinema = *GetComponentInParent<GUI_Cinema>();
    const Sequence& page = sequences.at(index);

    GeneralEM::SetText(*cinema.storyText, GameStringTable::Get(page.stringId, true));
    textFade_.Stop();
    // At 0.31 per second the text takes about 3.2 seconds to appear. The earlier fade is stopped
    // first, or two routines would raise the same alpha.
    textFade_ = StartRoutine(FadeIn(cinema.storyText, 0.1f, 0.31f));
    if (page.sprite && cinema.storyImage->sprite != page.sprite) {
        cinema.storyImage->sprite = page.sprite;
        imageFade_.Stop();
        imageFade_ = StartRoutine(FadeIn(cinema.storyImage, 0, 0.15f));
    }
    SoundManager::SetMusicVolume(tmpMusicVolumeValue / 2);
    cinema.PlayStoryAudio(Factory::Audio::GetStory(std::to_string(page.stringId)), page.audioPlayDelay);
}

Routine UIMovie::FadeIn(Ref<Graphic> graphic, float delay, float speed) {
    graphic->color.a = 0;
    if (delay > 0) co_await Seconds(delay);
    while (graphic->color.a < 1) {
        graphic->color.a = std::min(graphic->color.a + speed * Time::Delta(), 1.0f);
        co_await NextFrame();
    }
}

void UIMovie::GoToNext() {
    ++index < sequences.size() ? DisplayPage() : GetComponentInParent<GUI_Cinema>()->Back();
}

void UIMovie::RestoreMusic() const {
    SoundManager::SetMusicVolume(tmpMusicVolumeValue);
}

}  // namespace Lumo::Tarvelund
