/*
 * Plays a story section by section: Setup shows the one at sectionIndex, and Back moves the index
 * on and calls Setup again.
 */
#include "app/hints/Popup_StoryBox.h"

#include "app/helpers/TransformEM.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_StoryBox, Popup_MessageBox) {
    FIELDS(pictures, stories);
}

Ref<Popup_StoryBox> Popup_StoryBox::Setup(int storyId) {
    currStory = storyId;
    TransformEM::SetActiveChild(*pictures, -1);
    const auto story = std::ranges::find(stories, storyId, &Story::id);
    if (story == stories.end()) support::Log::Error("Can't find story id " + std::to_string(storyId));
    if (story == stories.end() || sectionIndex >= story->sections.size()) {
        // Named in full because this class's own Back would call Setup again, without end for an
        // unknown id. Past the last section, this call is what closes the box.
        Popup_MessageBox::Back();
        return this;
    }

    const StorySection& section = story->sections[sectionIndex];
    section.picture->SetActive(true);
    SetMessage(section.stringId);
    if (section.stringId > 0) PlayDialog(std::to_string(section.stringId));
    return this;
}

void Popup_StoryBox::Back() {
    StopVoice();
    ++sectionIndex;
    Setup(currStory);
}

}  // namespace Lumo::Tarvelund
