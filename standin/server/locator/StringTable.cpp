/*
 * Merges the YAML files of a folder into one table by id. It is all or nothing: the first faulty
 * entry throws an error that names its place.
 */
#include "standin/server/locator/StringTable.h"

#include <set>

#include "standin/server/Content.h"

namespace standin {

std::map<int, Bilingual> ReadStringTable(const std::filesystem::path& folder) {
    std::map<int, Bilingual> table;
    std::map<int, std::string> places;
    // Directory order is unspecified; the set sorts the files, so a duplicate is reported the same
    // way on each run.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".yaml") continue;
        std::string place = file.filename().string();
        try {
            for (const auto& entry : YAML::LoadFile(file.string())) {
                // Lines count from 0 in the parser. Set before the id is read, so a bad id is
                // reported at its own line.
                place = Fields(":", file.filename().string(), entry.first.Mark().line + 1);
                const int id = entry.first.as<int>();
                if (!places.emplace(id, place).second) throw std::runtime_error("already defined at " + places[id]);
                const Bilingual text{entry.second["fa"].as<std::string>(""), entry.second["en"].as<std::string>("")};
                if (text.fa.empty() || text.en.empty()) throw std::runtime_error("both en and fa are needed");
                // In {fa: x, en: a, b} the unquoted comma makes b a third key.
                if (entry.second.size() != 2) throw std::runtime_error("a text with a comma needs quotes");
                table[id] = text;
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error("strings/" + place + ": " + failure.what());
        }
    }
    return table;
}

}  // namespace standin
