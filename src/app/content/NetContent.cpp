/*
 * Downloads catalogue files, keeps them with their version on the device and opens them again as
 * XML. UpdateFile starts a routine for each matching entry whose stored version differs; the
 * routine waits for the transfer, then stores the result and calls back, or after a failure goes
 * through UpdateFile again. The stored version decides whether an entry is fetched, so it is set
 * back to "0" when a saved text cannot be opened. The running downloads of all catalogues share
 * one counter.
 */
#include "app/content/NetContent.h"

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

std::string BytesPath(const NetContent::Content& entry) {
    return "TarveLund/" + entry.Filename() + ".ContentBytes";
}

// Counts a download for as long as it lives, however its routine ends.
struct CountedDownload {
    CountedDownload() { ++NetContent::downloadingCount; }
    ~CountedDownload() { --NetContent::downloadingCount; }
    CountedDownload(const CountedDownload&) = delete;
};

}  // namespace

DESCRIBE_COMPONENT(NetContent, Base) {
    FIELDS(contents);
}

// With client version "1.2" and name "cards" this gives "1.2.cards", and the key of the stored
// version is then "1.2.cards.ContentVersion".
std::string NetContent::Content::Filename() const {
    return Base::network().Version() + "." + name;
}

// "0" stands for nothing usable in store, so that any other version counts as new.
std::string NetContent::Content::Version() const {
    return Settings::GetString(Filename() + ".ContentVersion", "0");
}

void NetContent::Content::SetVersion(std::string_view version) const {
    Settings::SetString(Filename() + ".ContentVersion", version);
}

std::string NetContent::Content::SavedContentText() const {
    return Settings::GetString(Filename() + ".ContentText");
}

void NetContent::Content::SetSavedContentText(std::string_view text) const {
    Settings::SetString(Filename() + ".ContentText", text);
}

std::optional<support::Bytes> NetContent::Content::SavedContentBytes() const {
    return LoadData(BytesPath(*this));
}

bool NetContent::Content::SetSavedContentBytes(support::ByteView bytes) const {
    return SaveData(BytesPath(*this), bytes);
}

// The name is compared without regard to case but the version exactly, so a lower version counts
// as a difference too.
std::vector<NetContent::Content> NetContent::Outdated(std::string_view filename, std::string_view version) const {
    std::vector<Content> outdated;
    std::ranges::copy_if(contents, std::back_inserter(outdated), [&](const Content& entry) {
        return support::EqualsIgnoreCase(entry.name, filename) && entry.Version() != version;
    });
    return outdated;
}

void NetContent::UpdateFile(std::string filename, std::string version, std::string link, Callback callback) {
    // The count is taken once, before a routine can store something and shorten the list.
    for (size_t count = Outdated(filename, version).size(); count > 0; --count) {
        StartRoutine(DoDownload(filename, version, link, callback));
    }
}

Routine NetContent::DoDownload(std::string filename, std::string version, std::string link, Callback callback) {
    // Held in an optional so that the count can fall as soon as the transfer ends, before the
    // storing, the callback or the pause of a retry.
    std::optional<CountedDownload> counted(std::in_place);
    support::Log::Info(fmt::format("Downloading file version {} from {}", version, link));
    HttpTransfer transfer({.url = Network::Uncached(link)});
    co_await transfer.Finished();
    counted.reset();

    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        support::Log::Error(fmt::format("Failed to download [{}]:{}", link, response.error));
        // After the pause UpdateFile compares the stored version again, so nothing is fetched if
        // the entry has become current meanwhile.
        co_await Seconds(1);
        UpdateFile(filename, version, link, callback);
        co_return;
    }
    support::Log::Info(fmt::format("Downloaded file version {} from {}", version, link));
    // Asked afresh, because entries may have become current during the transfer. The callback
    // follows even when Store could not write the bytes.
    for (const Content& entry : Outdated(filename, version)) Store(entry, version, response);
    if (callback) callback();
}

// The version is written last: content that did not reach the disk must not pass for current.
void NetContent::Store(const Content& entry, std::string_view version, const HttpResponse& response) {
    // "text/xml" or "application/xml" goes into the settings as text; "image/png", or a response
    // without the header, goes into a file as bytes.
    const std::string type = response.Header("Content-Type").value_or("");
    if (support::ContainsIgnoreCase(type, "text") || support::ContainsIgnoreCase(type, "application")) {
        entry.SetSavedContentText(response.Text());
    } else if (!entry.SetSavedContentBytes(support::AsBytes(response.body))) {
        return;
    }
    entry.SetVersion(version);
}

std::optional<XmlReader> NetContent::ParseXml(std::string_view xmlText) {
    if (xmlText.empty()) return std::nullopt;
    try {
        return XmlReader(support::WithoutBom(xmlText));
    } catch (const support::FormatError& failure) {
        LastErrorMessage = failure.what();
        return std::nullopt;
    }
}

std::optional<XmlReader> NetContent::OpenXml(const Content& entry) {
    auto reader = ParseXml(entry.SavedContentText());
    if (reader) return reader;
    support::Log::Error(fmt::format("Can't parse XML content '{}' - version {} - Error: {}", entry.name,
                                    entry.Version(), LastErrorMessage));
    // An entry that was never downloaded comes here too, since its saved text is empty.
    entry.SetVersion("0");
    return std::nullopt;
}

std::optional<XmlReader> NetContent::WarnOfUnknownNodes(std::optional<XmlReader> reader) {
    if (!reader) return reader;
    for (const std::string_view kind : reader->PassedOver()) ReturnError(fmt::format("UnknownNodeType: {}", kind));
    return reader;
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] { NetContent::downloadingCount = 0; });

}  // namespace

}  // namespace Lumo::Tarvelund
