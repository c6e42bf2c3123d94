#pragma once

#include "app/dialogs/Popup_MessageBox.h"

namespace Lumo::Tarvelund {

// Tells one of its template's stories, a picture and a few words at a time. The callback runs after the last section.
class Popup_StoryBox : public Popup_MessageBox {
public:
    struct StorySection {
        std::string name;
        int stringId = 0;
        Ref<SceneItem> picture;  // A child of `pictures`.
    };
    struct Story {
        std::string name;
        int id = 0;
        std::vector<StorySection> sections;
    };

    Ref<SceneItem> pictures;
    std::vector<Story> stories;

    using Popup_MessageBox::Setup;
    virtual Ref<Popup_StoryBox> Setup(int storyId);
    // Goes on to the next section.
    void Back() override;

private:
    int currStory = 0;
    std::size_t sectionIndex = 0;
};

DESCRIBE_RECORD(Popup_StoryBox::StorySection, stringId, picture, name);
DESCRIBE_RECORD(Popup_StoryBox::Story, id, name, sections);

}  // namespace Lumo::Tarvelund
