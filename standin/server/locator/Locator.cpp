/*
 * Runs a small web server on its own thread and answers from memory. Catalogues and pictures are
 * loaded once, when the Site is built; the picture list and config are written again for each
 * document request, so they carry the client's version and the current notices. Locator's setters
 * and the request handler meet in the Site's shared state, under one mutex.
 */
#include "standin/server/locator/Locator.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/locator/Documents.h"
#include "support/Crypto.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int webThreads = 3;

// Twelve hex digits are the first 6 bytes of the digest. Equal texts get equal versions, so a
// version changes only when the content does.
std::string VersionOf(const std::string& text) {
    return support::ToHex(support::Md5(support::AsBytes(text))).substr(0, 12);
}

// Works on its own copy, so the caller's texts survive while each one here is replaced by its
// digest.
Documents VersionsOf(Documents documents) {
    for (auto& [name, text] : documents) text = VersionOf(text);
    return documents;
}

// By card code. All are read at the start, so no request ever names a file.
Documents ReadPictures(const std::filesystem::path& folder) {
    Documents pictures;
    // An empty setting means no pictures; a folder that is named but missing throws instead.
    if (folder.empty()) return pictures;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".dxt") continue;
        pictures[file.stem()] = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    }
    return pictures;
}

}  // namespace

// The web server and what it serves.
class Locator::Site {
public:
    Site(World& world, int gamePort)
        : documents(WriteCatalogues(world)),
          gamePort_(gamePort),
          pictures_(ReadPictures(world.options.pictures)),
          pictureVersions_(VersionsOf(pictures_)) {
        // The server takes ownership of the pool and deletes it.
        web_.new_task_queue = [] { return new httplib::ThreadPool(webThreads); };
        web_.set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
        web_.set_tcp_nodelay(true);
        web_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.path, response);
        });
        // Set before the thread starts and never changed afterwards, which is why Address() can
        // read it without the lock.
        address = "http://127.0.0.1:" + FieldText(Bind(world.options.locatorPort));
        thread_ = std::thread([this] { web_.listen_after_bind(); });
        while (!web_.is_running()) std::this_thread::yield();  // Until then, stop() would be lost.
    }

    ~Site() {
        // Ends listen_after_bind(), so that the join can return. A thread that is still joinable
        // when destroyed would end the program.
        web_.stop();
        thread_.join();
    }

    std::string address;
    std::mutex mutex;  // Guards the four below.
    Documents documents;
    Notices notices;
    bool outOfOrder = false;
    std::vector<std::string> requests;

private:
    // Port 0 lets the system pick a free one. The result is the port really bound, which the
    // address needs.
    int Bind(int port) {
        socket_t listener = INVALID_SOCKET;
        web_.set_socket_options([&listener](socket_t socket) {
            const int on = 1;
            // Lets a restarted server take its port again while old connections are still closing.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listener = socket;
        });
        const int bound = port == 0                              ? web_.bind_to_any_port("127.0.0.1")
                          : web_.bind_to_port("127.0.0.1", port) ? port
                                                                 : -1;
        // The callback refers to a local variable, so it must not stay in the server after this
        // method returns.
        web_.set_socket_options(nullptr);
        if (bound < 0) throw std::runtime_error("The locator cannot listen on port " + FieldText(port));
        listen(listener, SOMAXCONN);  // The library queues five connections; a client asks for every picture at once.
        return bound;
    }

    void Serve(const std::string& path, httplib::Response& response) {
        // Held for the whole answer, so requests are handled one at a time and each sees notices
        // and documents from a single moment.
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        response.status = outOfOrder ? 503 : 404;
        // "/1.2/config.xml" gives "1.2" and "config.xml". Any other number of pieces keeps the 404
        // set above.
        const std::vector<std::string> steps = support::Split(path, '/', support::EmptyPieces::Drop);
        if (outOfOrder || steps.size() != 2) return;

        const std::filesystem::path file = steps[1];
        if (steps[0] == "pictures" && file.extension() == ".dxt" && pictures_.contains(file.stem())) {
            // A client stores any "text" or "application" type as text.
            response.set_content(pictures_.at(file.stem()), "image/x-dxt1");
            response.status = 200;
        } else if (const Documents all = DocumentsFor(steps[0]);
                   file.extension() == ".xml" && all.contains(file.stem())) {
            // The string table comes as a bare download, which a client still takes for text.
            const bool isBare = file.stem() == "strings";
            response.set_content(all.at(file.stem()), isBare ? "application/octet-stream" : "text/xml; charset=utf-8");
            response.status = 200;
        }
    }

    // The caller must hold the mutex. The result is a copy, so one client's config never enters
    // the shared documents.
    Documents DocumentsFor(const std::string& client) const {
        Documents all = documents;
        // try_emplace keeps a text set through Replace. The picture list goes in before the
        // config, so that the config lists its version as well.
        all.try_emplace("pictures", WritePictureList(client, address, pictureVersions_));
        all.try_emplace("config", WriteConfig(client, gamePort_, notices, VersionsOf(all)));
        return all;
    }

    const int gamePort_;
    // Must stay ahead of pictureVersions_, which is computed from it.
    const Documents pictures_;
    const Documents pictureVersions_;
    httplib::Server web_;
    std::thread thread_;
};

Locator::Locator(World& world, int gamePort) : site_(std::make_unique<Site>(world, gamePort)) {}

// Defined here because Site is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Locator::~Locator() = default;

std::string Locator::Address() const {
    return site_->address;
}

void Locator::SetNotices(Notices notices) {
    const std::scoped_lock lock(site_->mutex);
    site_->notices = std::move(notices);
}

void Locator::Replace(const std::string& name, std::string text) {
    const std::scoped_lock lock(site_->mutex);
    // A name not yet known adds a document, which is then served and listed in the config. A
    // replaced "config" is the same for every client version.
    site_->documents[name] = std::move(text);
}

void Locator::SetOutOfOrder(bool outOfOrder) {
    const std::scoped_lock lock(site_->mutex);
    site_->outOfOrder = outOfOrder;
}

std::vector<std::string> Locator::Requests() const {
    const std::scoped_lock lock(site_->mutex);
    return site_->requests;
}

}  // namespace standin
