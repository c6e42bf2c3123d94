#include "app/sharing/SocialAndSharing.h"

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Links.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::SocialAndSharing {
namespace {

constexpr std::string_view intentClassName = "android.content.Intent";

const Deployment::Key messengerLinkPrefix("messengerLinkPrefix", Deployment::WebAddress());

Android::Object ParseUri(std::string_view address) {
    return Android::Class("android.net.Uri").Call<Android::Object>("parse", address);
}

}  // namespace

IntentClass::IntentClass()
    : iClass(Android::Class(intentClassName)),
      iObject(Android::Create(intentClassName)),
      currentActivity(Android::CurrentActivity()) {}

std::string IntentClass::Constant(std::string_view name) const {
    return iClass.Get<std::string>(name);
}

IntentClass& IntentClass::SetText(std::string_view message, std::string_view title) {
    iObject.Call("setAction", Constant("ACTION_SEND"));
    if (!title.empty()) iObject.Call("putExtra", Constant("EXTRA_TITLE"), title);
    iObject.Call("putExtra", Constant("EXTRA_TEXT"), message);
    iObject.Call("setType", "text/plain");
    return *this;
}

IntentClass& IntentClass::SetImage(std::string_view imagePath) {
    iObject.Call("setAction", Constant("ACTION_SEND"));
    iObject.Call("putExtra", Constant("EXTRA_STREAM"), ParseUri(fmt::format("file://{}", imagePath)));
    iObject.Call("setType", "image/png");
    return *this;
}

IntentClass& IntentClass::SetView(std::string_view packName, std::string_view uri) {
    return SetTarget("ACTION_VIEW", packName, uri);
}

IntentClass& IntentClass::SetRateUs(std::string_view marketPackage, std::string_view uri) {
    return SetTarget("ACTION_EDIT", marketPackage, uri);
}

IntentClass& IntentClass::SetTarget(std::string_view action, std::string_view package, std::string_view uri) {
    iObject.Call("setAction", Constant(action));
    iObject.Call("setData", ParseUri(uri));
    if (support::Contains(package, ".")) iObject.Call("setPackage", package);
    return *this;
}

void IntentClass::Start() const {
    currentActivity.Call("startActivity", iObject);
}

void ShareText(std::string_view message, std::string_view title) {
    IntentClass().SetText(message, title).Start();
}

void RateUs() {
    IntentClass().SetView({}, fmt::format("myket://comment?id={}", AppInfo::Identifier)).Start();
}

void SendEmail(std::string_view extraParam) {
    if (const std::string link = Network::FeedbackLink.Get(); support::Length(link) > 5) Links::Open(link);

    const std::string address = Network::FeedbackEmail.Get();
    if (support::Length(address) <= 4) return;
    const std::string body = fmt::format("{}\n{}\n{}\n{}\n\n{}\n\n\n", Base::game().player.NickName(), Core::DeviceId,
                                         extraParam, std::string(55, '-'), GameStringTable::Get(103311, false));
    Links::Open(fmt::format("mailto:{}?subject={}&body={}", address,
                            support::EscapeUrl(GameStringTable::Get(103310, false)), support::EscapeUrl(body)));
}

bool HaveTermsOfService() {
    return !Network::SocialTermsOfService.Get().empty();
}

bool HaveDiscord() {
    return !Network::SocialDiscord.Get().empty();
}

bool HaveTwitch() {
    return !Network::SocialTwitch.Get().empty();
}

bool HaveReddit() {
    return !Network::SocialReddit.Get().empty();
}

bool HaveTelegramSupport() {
    return !Network::SocialTelegramSupport.Get().empty();
}

bool HaveTelegramChannel() {
    return !Network::SocialTelegramChannel.Get().empty();
}

bool HaveInstagram() {
    return !Network::SocialInstagram.Get().empty();
}

bool HaveFacebook() {
    return !Network::SocialFacebook.Get().empty();
}

void OpenTermsOfService() {
    Links::Open(Network::SocialTermsOfService.Get());
}

void OpenDiscord() {
    Links::Open(Network::SocialDiscord.Get());
}

void OpenSocialMyShop() {
    Links::Open(Network::SocialMyShop.Get());
}

void OpenTwitch() {
    Links::Open(Network::SocialTwitch.Get());
}

void OpenReddit() {
    Links::Open(Network::SocialReddit.Get());
}

void OpenTelegramSupport() {
    Links::Open(Network::SocialTelegramSupport.Get());
}

void OpenTelegramChannel() {
    Links::Open(Network::SocialTelegramChannel.Get());
}

void OpenInstagram() {
    Links::Open(Network::SocialInstagram.Get());
}

void OpenFacebook() {
    Links::Open(Network::SocialFacebook.Get());
}

void OpenTelegram(std::string_view username) {
    Links::Open(messengerLinkPrefix.Value() + support::EscapeUrl(username));
}

}  // namespace Lumo::Tarvelund::SocialAndSharing
