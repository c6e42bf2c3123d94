// Reading the locator's configuration.

#include "app/content/NetContent.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "engine/platform/XmlReader.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Assets.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// The document serves the builds of all stores; this is the build for one of them.
constexpr std::string_view market = "myket";

// One row of the table below: the attribute of an element, and the stored setting that takes its
// text. The setting is held by reference, so a row writes straight to Network's own object.
struct Link {
    std::string_view element;
    std::string_view attribute;
    const Stored<std::string>& setting;
};

// An element with several links has one row for each, as "social" has ten. ReadLinks goes through
// the whole table, so a new link needs only a row here and a setting in Network.
const Link links[]{
    {"update", "link", Network::UpdateLink},
    {"feedback", "email", Network::FeedbackEmail},
    {"feedback", "link", Network::FeedbackLink},
    {"feedback", "transactions", Network::FeedbackTransactions},
    {"social", "link", Network::SocialLink},
    {"social", "termsOfService", Network::SocialTermsOfService},
    {"social", "discord", Network::SocialDiscord},
    {"social", "socialMyShop", Network::SocialMyShop},
    {"social", "twitch", Network::SocialTwitch},
    {"social", "reddit", Network::SocialReddit},
    {"social", "instagram", Network::SocialInstagram},
    {"social", "telegramSupport", Network::SocialTelegramSupport},
    {"social", "telegramChannel", Network::SocialTelegramChannel},
    {"social", "facebook", Network::SocialFacebook},
    {"rateus", "package", Network::MarketPackage},
    {"rateus", "link", Network::RateUsLink},
};

// An attribute that is absent and one that is empty look the same to the callers.
std::string Value(const XmlReader& element, std::string_view attribute) {
    return element.Attribute(attribute).value_or("");
}

// The match is exact: "True", "1" or a missing attribute count as off.
bool IsOn(const XmlReader& element, std::string_view attribute) {
    return Value(element, attribute) == "true" || Value(element, attribute) == "yes";
}

void ReadLinks(const XmlReader& element) {
    // An element without a market attribute is passed over too, since its empty value differs from
    // the store's name.
    if (Value(element, "market") != market) return;
    for (const Link& link : links) {
        // An attribute that the element lacks clears its setting. When two elements of one name
        // match, the later one wins.
        if (link.element == element.Name()) link.setting.Set(Value(element, link.attribute));
    }
}

// Debug mode can be switched for one player or one device.
bool NamesThisClient(const XmlReader& element) {
    if (element.Name() == "device") return support::EqualsIgnoreCase(element.ElementText(), Core::DeviceId);
    return element.Name() == "player" &&
           support::EqualsIgnoreCase(element.ElementText(), Base::game().player.NickName());
}

}  // namespace

// Settings are stored as their elements are read, so a FormatError halfway leaves the earlier ones
// changed.
bool Network::ParseConfigString(std::string_view text) {
    if (text.empty()) return false;
    const auto catalogues = Scene::FindAll<NetContent>();
    bool isBlocked = false;
    for (XmlReader reader(support::WithoutBom(text)); reader.Read();) {
        if (reader.Kind() != XmlReader::NodeKind::Element) continue;
        ReadLinks(reader);
        if (NamesThisClient(reader)) SetDebugMode(IsOn(reader, "debugmode"));
        // ReadUpdate runs for every such element, and a later one cannot lift a block that an
        // earlier one set.
        if (reader.Name() == "update") isBlocked |= ReadUpdate(reader);
        if (reader.Name() == "ip-port") ReadServer(reader);
        if (reader.Name() != "version" || Value(reader, "client") != version_ir) continue;
        const std::string file = Value(reader, "file");
        for (const auto catalogue : catalogues)
            catalogue->UpdateFile(file, Value(reader, "version"), ContentAddress(file), {});
    }
    // Decided after the whole document is read, so a debug mode switched on below the blocking
    // element still lets the client in.
    if (isBlocked) return DebugMode();
    if (NetContent::IsDownloading()) Instantiate(Assets::LoadTemplate(downloadingMessage));
    return true;
}

// Gives whether the client must not connect.
bool Network::ReadUpdate(const XmlReader& element) {
    if (Value(element, "market") != market || Value(element, "version") != version_ir) return false;
    // Without a duration both rush time settings keep their values; with one, a flag that cannot
    // be parsed is stored as false.
    if (const std::string rushTime = Value(element, "ticketLeagueRushTimeDurationSeconds"); !rushTime.empty()) {
        TicketLeagueRushTimeDurationSeconds.Set(support::ParseInt(rushTime));
        TicketLeagueForceRushTime.Set(
            support::TryParse<bool>(Value(element, "ticketLeagueForceRushTime")).value_or(false));
    }
    // The order is the precedence, and an element gives one notice at most. With
    // maintenance="true" and the text "Back_soon", the message is "maintenance#Back", a line break
    // and "soon".
    for (const std::string kind : {"forceupdate", "maintenance", "silentupdate"}) {
        if (Value(element, kind) != "true") continue;
        // The dispatcher shows it as if the server had sent it.
        Enqueue(ParseResult::Of(ProcessCode::ServerUpdating,
                                kind + "#" + support::Replace(Value(element, "text"), "_", "\n")));
        return kind != "silentupdate";
    }
    return false;
}

void Network::ReadServer(const XmlReader& element) {
    const std::string timeout = Value(element, "timeout");
    // This comes before the check of the server type, so an entry for another type can set the
    // timeout too. "100" is taken, while "15" is too short and changes nothing.
    if (support::Length(timeout) >= 3) Timeout().Set(support::ToInt(timeout, Timeout().Get()));
    if (Value(element, "servertype") != ServerType().Get()) return;

    const auto address = support::Split(element.ElementText(), ':');
    // Checked before anything of the address is stored, so an entry without a port leaves the old
    // address and port together.
    if (address.size() < 2) throw support::FormatError("The server's address has no port");
    CurrentPort.Set(support::ParseInt(address[1]));
    CurrentIP().Set(support::Trim(address[0]));
    SetDebugMode(IsOn(element, "debugmode"));
    SetSendWarningEventsToAnalytics(IsOn(element, "sendWarningEventsToAnalytics"));
    XVRLLeagueEnable.Set(IsOn(element, "xvrlLeagueEnable"));
    XVRLLeagueUrl.Set(Value(element, "xvrlLeagueUrl"));
}

}  // namespace Lumo::Tarvelund
