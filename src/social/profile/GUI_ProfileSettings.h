#pragma once

#include "app/navigation/GUI_Page.h"
#include "engine/ui/ReadingDirection.h"
#include "protocol/payloads/ProfileRecords.h"

namespace Lumo::Tarvelund {

class UIProfile;
class UISettings;

// The player's own profile as others see it, next to the settings.
class GUI_ProfileSettings : public GUI_Page, public ReadingDirection::Follower {
public:
    Ref<UIProfile> profileContent;
    Ref<UISettings> settingsContent;

    // Closes the credits first, if they show.
    void Back() override;
    void OnPlayerNameEdit();
    void OnPlayerStatusEdit();

private:
    void OnStart() override;
    void OnFrame() override;
    // The language can be changed on this very page.
    void OnDirectionChanged() override { Refresh(); }
    void Refresh();

    std::optional<ProfileSummary> profileSummary;
};

}  // namespace Lumo::Tarvelund
