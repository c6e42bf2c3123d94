/*
 * Opens the community links and writes to support, with addresses that Network holds. Each is read
 * at the moment of the call, so a button's test and its press both see the current value.
 */
#include "app/sharing/SocialAndSharing.h"

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "engine/platform/Links.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::SocialAndSharing {

void SendEmail(std::string_view extraParam) {
    // A link of five characters or fewer counts as none. Opening the page does not end the call:
    // the mail is prepared as well.
    if (const std::string link = Network::FeedbackLink.Get(); support::Length(link) > 5) Links::Open(link);

    // The nickname, the device id and the caller's text take a line each above a rule of 55
    // dashes; the game's own text follows after an empty line.
    const std::string body = fmt::format("{}\n{}\n{}\n{}\n\n{}\n\n\n", Base::game().player.NickName(), Core::DeviceId,
                                         extraParam, std::string(55, '-'), GameStringTable::Get(103311, false));
    Quorix::SocialAndSharing::SendEmail(Network::FeedbackEmail.Get(), GameStringTable::Get(103310, false), body);
}

bool HaveTermsOfService() {
    // Here, as in the tests below, one character is enough to count as a link.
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
    // The openers pass on what is stored without asking the matching test, so the caller has to
    // have done that.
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

}  // namespace Lumo::Tarvelund::SocialAndSharing
