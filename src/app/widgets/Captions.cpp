// Widgets for links and for facts about the application.

#include "app/Tarvelund.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

// Lets a button open a link.
class UiOpenUrl : public Component {
public:
    std::string url;

    void OpenUrl() { OpenCustomUrl(url); }
    void OpenCustomUrl(std::string link) { Links::Open(link); }
};

DESCRIBE_COMPONENT(UiOpenUrl, Component) {
    FIELDS(url);
    OPERATIONS(OpenUrl, OpenCustomUrl);
}

// Writes the application's version into a label.
class UiShowVersion : public Component {
public:
    Ref<Label> versionText;  // Its own, unless one is named.
    std::string format = "v {0}";

private:
    void OnStart() override {
        if (!versionText) versionText = GetComponent<Label>();
        try {
            versionText->SetText(support::Format(format, AppInfo::Version));
        } catch (const support::FormatError&) {
            versionText->SetText("");
        }
    }
};

DESCRIBE_COMPONENT(UiShowVersion, Component) {
    FIELDS(versionText, format);
}

// Marks the label that a profiler may write to.
class ProfilerInfo : public Component {
public:
    Ref<Label> displayText;
};

DESCRIBE_COMPONENT(ProfilerInfo, Component) {
    FIELDS(displayText);
}

}  // namespace Lumo::Tarvelund
