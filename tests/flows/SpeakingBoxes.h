#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/Base.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/hints/Popup_Help.h"
#include "app/hints/Popup_StoryBox.h"
#include "app/hints/Popup_TrainingBox.h"
#include "app/navigation/GUIManager.h"
#include "engine/ui/Label.h"
#include "tests/harness/Sight.h"

namespace Lumo::Tarvelund {

// A box whose words the player reads while it is up, and which nothing that comes over the screen may hide.
struct SpeakingBox {
    std::string name;
    std::function<void()> open;
};

// The boxes that speak to the player wherever they are: a lesson's step, its text box `lessonHeight` above the centre,
// a keyword's hint, a story and a help page. A flow adds those of its own screen.
inline std::vector<SpeakingBox> BoxesThatSpeak(int lessonHeight) {
    using DialogType = MessageBoxManager::DialogType;
    return {
        {"a lesson's step",
         [lessonHeight] {
             Popup_TrainingBox::Show(TrainingHint{.StringId = 100920,
                                                  .TextBoxPosition = {0, lessonHeight, 500, 190},
                                                  .TextBoxHasOK = true,
                                                  .TextBoxType = 1});
         }},
        {"a keyword's hint", [] { MessageBoxManager::ShowHint(DialogType::CardAbility_Rush); }},
        {"a story", [] { Base::guiManager().OpenPopup<Popup_StoryBox>()->Setup(3); }},
        {"a help page", [] { Popup_Help::Display(Popup_Help::Topics::Tournament); }},
    };
}

// The box has words, and nothing from another canvas is drawn over any of them. `what` names the box in a failure.
inline void ExpectEveryWordInSight(const SceneItem& box, const std::string& what) {
    const auto words = box.GetComponentsInChildren<Label>();
    ASSERT_FALSE(words.empty()) << what;
    for (const auto label : words) {
        if (label->Text().empty() || !label->IsActiveAndEnabled()) continue;
        EXPECT_THAT(::tests::Sight::DrawnOver(label->sceneItem()), testing::IsEmpty())
            << label->sceneItem().Path() << " of " << what;
    }
}

}  // namespace Lumo::Tarvelund
