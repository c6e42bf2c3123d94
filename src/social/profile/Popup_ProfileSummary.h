#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/ProfileRecords.h"
#include "protocol/wire/SocialEnums.h"

namespace Lumo::Tarvelund {

class UIProfile;

// Another player's profile, from which to ask for their friendship or to report what they have written.
class Popup_ProfileSummary : public GUI_Popup {
public:
    using SummaryCallback = std::function<void(const ProfileSummary&)>;

    // What was reported last in this run, and so cannot be reported again.
    static inline std::string LastBadName;
    static inline std::string LastBadStatus;

    Ref<UIProfile> profileContent;
    Ref<SceneItem> reportBadName;
    Ref<SceneItem> reportBadStatus;
    Ref<SceneItem> addFriend;
    Ref<SceneItem> totalLoss;  // Takes the place of that button.

    // Fetches the profile. Only if it arrives does the popup open, and then the callback run.
    static void Display(std::string_view nickName, bool offerFriendship, SummaryCallback callback = {});
    void Setup(ProfileSummary summary, bool showAddFriend);

    void AddAsFriend();
    void ReportBadName();
    void ReportBadStatus();

private:
    void AskToReport(ReportType type);

    ProfileSummary profileData;
};

}  // namespace Lumo::Tarvelund
