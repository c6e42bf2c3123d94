#pragma once

#include <string_view>

#include "engine/platform/Android.h"

// Reaching out of the game: the share sheet, the store's page, the community's links and the support address.
// What goes through an intent throws engine::Android::Error when the phone refuses it.
namespace Lumo::Tarvelund::SocialAndSharing {

// One Android intent. The setters chain.
class IntentClass {
public:
    IntentClass();

    IntentClass& SetText(std::string_view message, std::string_view title);
    IntentClass& SetImage(std::string_view imagePath);
    // Both leave the choice of application to the phone unless the package's name has a dot.
    IntentClass& SetView(std::string_view packName, std::string_view uri);
    IntentClass& SetRateUs(std::string_view marketPackage, std::string_view uri);
    void Start() const;

private:
    std::string Constant(std::string_view name) const;
    IntentClass& SetTarget(std::string_view action, std::string_view package, std::string_view uri);

    engine::Android::Object iClass;
    engine::Android::Object iObject;
    engine::Android::Object currentActivity;
};

void ShareText(std::string_view message, std::string_view title);
void RateUs();
// Opens the feedback page, a mail to support, or both: whichever the locator names.
void SendEmail(std::string_view extraParam);

// Whether the locator gave that link; a screen shows its button only then.
bool HaveTermsOfService();
bool HaveDiscord();
bool HaveTwitch();
bool HaveReddit();
bool HaveTelegramSupport();
bool HaveTelegramChannel();
bool HaveInstagram();
bool HaveFacebook();

void OpenTermsOfService();
void OpenDiscord();
void OpenSocialMyShop();
void OpenTwitch();
void OpenReddit();
void OpenTelegramSupport();
void OpenTelegramChannel();
void OpenInstagram();
void OpenFacebook();
void OpenTelegram(std::string_view username);

}  // namespace Lumo::Tarvelund::SocialAndSharing
