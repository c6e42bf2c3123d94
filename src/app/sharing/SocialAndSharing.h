#pragma once

#include <string_view>

#include "framework/services/SocialAndSharing.h"

// Reaching out of the game: the share sheet, the store's page, the community's links and the support address.
// What goes through an intent throws engine::Android::Error when the phone refuses it.
namespace Lumo::Tarvelund::SocialAndSharing {

using Quorix::SocialAndSharing::OpenTelegram;
using Quorix::SocialAndSharing::RateUs;
using Quorix::SocialAndSharing::ShareText;

// The framework's intent, with the game's two further uses of it.
class IntentClass : public Quorix::SocialAndSharing::IntentClass {
public:
    auto& SetImage(std::string_view imagePath) { return SetImageFile(imagePath, "image/png"); }
    auto& SetRateUs(std::string_view marketPackage, std::string_view uri) { return SetEdit(marketPackage, uri); }
};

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

}  // namespace Lumo::Tarvelund::SocialAndSharing
