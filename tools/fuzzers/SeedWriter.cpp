// Writes what the stand-in serves into the folder given, as the fuzzers' first inputs:
//   config/     the locator's configuration, plain and with each kind of notice;
//   catalogues/ each catalogue, behind the byte that makes fuzz_catalogues read it as that one;
//   strings/    the string table;
//   stores/     a settings database, behind the byte that makes fuzz_stores read it as one;
//   requests/   for each code that the stand-in serves, that code and a blank, for fuzz_requests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <httplib.h>
#include <pugixml.hpp>

#include "engine/platform/SettingsFile.h"
#include "standin/server/Server.h"
#include "standin/server/World.h"
#include "support/Describe.h"

namespace {

// The client's version, which the locator's documents are asked for under.
constexpr std::string_view clientVersion = "1.2.41";

// In the order in which fuzz_catalogues takes its first byte.
constexpr std::string_view catalogues[] = {"cards",    "heroes",  "achievements", "countries",
                                           "stickers", "strings", "pictures"};

std::string Fetch(standin::Server& server, std::string_view name) {
    httplib::Client web(server.locator().Address());
    const auto response = web.Get("/" + std::string(clientVersion) + "/" + std::string(name) + ".xml");
    if (!response || response->status != 200)
        throw std::runtime_error("The locator did not serve " + std::string(name));
    return response->body;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The fuzzers take no input longer than this, so a longer document is also written in pieces of whole entries.
constexpr std::size_t longestSeed = 12000;

std::string Text(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::vector<std::string> Pieces(const std::string& document) {
    pugi::xml_document whole;
    if (document.size() <= longestSeed || !whole.load_string(document.c_str())) return {document};
    const pugi::xml_node root = whole.document_element();
    std::vector<std::string> pieces;
    pugi::xml_document piece;
    piece.append_child(root.name());
    for (const pugi::xml_node entry : root.children()) {
        piece.document_element().append_copy(entry);
        if (Text(piece).size() < longestSeed) continue;
        pieces.push_back(Text(piece));
        piece.reset();
        piece.append_child(root.name());
    }
    pieces.push_back(Text(piece));
    return pieces;
}

}  // namespace

// A database as the settings store leaves it, with a value of each kind.
std::string SettingsDatabase(const std::filesystem::path& folder) {
    const auto file = folder / "settings.db";
    engine::SettingsFile(file).Commit(false, {{"Number", 7}, {"Fraction", 0.5f}, {"Text", std::string("درود")}});
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: fuzz_seed_writer FOLDER");
    const std::filesystem::path folder = argv[1];
    standin::Server server(standin::Options::Installed());

    const standin::Notices notices[] = {
        {},
        {.maintenance = true, .text = "Back_soon"},
        {.forceUpdate = true, .text = "Update"},
        {.silentUpdate = true},
        {.debugMode = true, .warningEvents = true, .externalLeague = "http://127.0.0.1/league"},
        {.rushTimeSeconds = 120, .forceRushTime = true},
    };
    int number = 0;
    for (const standin::Notices& notice : notices) {
        server.locator().SetNotices(notice);
        Write(folder / "config" / (std::to_string(++number) + ".xml"), Fetch(server, "config"));
    }
    for (std::size_t index = 0; index < std::size(catalogues); ++index) {
        const std::string name(catalogues[index]);
        const std::vector<std::string> pieces = Pieces(Fetch(server, name));
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            const std::string file = name + "-" + std::to_string(piece + 1);
            Write(folder / "catalogues" / file, std::string(1, static_cast<char>(index)) + pieces[piece]);
            if (name == "strings") Write(folder / "strings" / file, pieces[piece]);
        }
    }
    server.Do([&](standin::World& world) {
        for (const auto& code : DescribeEnum(standin::ProcessCode{})) {
            if (!world.FindRoute(static_cast<standin::ProcessCode>(code.value))) continue;
            Write(folder / "requests" / std::string(code.name), std::to_string(code.value) + " ");
        }
    });
    Write(folder / "stores" / "settings", "0" + SettingsDatabase(folder));
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
