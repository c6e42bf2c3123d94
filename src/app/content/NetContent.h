#pragma once

#include "app/Base.h"
#include "engine/platform/XmlReader.h"
#include "support/Describe.h"

namespace engine {
struct HttpResponse;
}

namespace Lumo::Tarvelund {

// The base of every catalogue that is downloaded from the locator and kept on the device.
class NetContent : public Base {
public:
    // One named piece of content. Its keys hold the client's version, so a new client starts with an empty cache.
    struct Content {
        std::string name;

        std::string Filename() const;
        std::string Version() const;
        void SetVersion(std::string_view version) const;
        std::string SavedContentText() const;
        void SetSavedContentText(std::string_view text) const;
        std::optional<support::Bytes> SavedContentBytes() const;
        bool SetSavedContentBytes(support::ByteView bytes) const;
    };

    std::vector<Content> contents;

    // Over all catalogues. The start-up and the dispatcher wait while it is above 0.
    static inline int downloadingCount = 0;
    static bool IsDownloading() { return downloadingCount > 0; }

    // Reads the stored content into the catalogue's own records.
    virtual void OnDownloadCompleted() = 0;
    // Fetches the content if it is one of ours and its version differs, again and again until that succeeds.
    virtual void UpdateFile(std::string filename, std::string version, std::string link, Callback callback);

    // None, with the reason in LastErrorMessage, for a text that is not XML.
    static std::optional<XmlReader> ParseXml(std::string_view xmlText);

protected:
    // None after an error in the log; the entry is then fetched afresh when the locator is next read.
    static std::optional<XmlReader> OpenXml(const Content& entry);
    // For a catalogue that is to hold nothing but tags and texts. Hands the reader on.
    static std::optional<XmlReader> WarnOfUnknownNodes(std::optional<XmlReader> reader);

private:
    Routine DoDownload(std::string filename, std::string version, std::string link, Callback callback);
    std::vector<Content> Outdated(std::string_view filename, std::string_view version) const;
    static void Store(const Content& entry, std::string_view version, const HttpResponse& response);
};

DESCRIBE_RECORD(NetContent::Content, name);

}  // namespace Lumo::Tarvelund
