#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class World;

// What config.xml says besides addresses, links and content versions.
struct Notices {
    bool forceUpdate = false;
    bool maintenance = false;
    bool silentUpdate = false;
    std::string text;
    bool debugMode = false;
    bool warningEvents = false;  // A client reads this last, so its console follows this one.
    std::string externalLeague;  // The address of its page. Empty: it is not offered.
    std::optional<int> rushTimeSeconds;
    bool forceRushTime = false;
};

// The web endpoint that a client starts from. For any client version V it serves /V/config.xml and the catalogues
// /V/strings.xml, cards, pictures, heroes, achievements, countries and stickers; and /pictures/<card code>.dxt.
// A catalogue's version is a digest of its text. All of it may be used from any thread.
class Locator {
public:
    // The world is read here and never again.
    Locator(World& world, int gamePort);
    ~Locator();

    // "http://127.0.0.1:<port>"
    std::string Address() const;

    void SetNotices(Notices notices);
    // Serves this in place of a catalogue, or of "config".
    void Replace(const std::string& name, std::string text);
    // While out of order, every request is answered with status 503.
    void SetOutOfOrder(bool outOfOrder);
    // The paths that were asked for, oldest first.
    std::vector<std::string> Requests() const;

private:
    class Site;

    std::unique_ptr<Site> site_;
};

}  // namespace standin
