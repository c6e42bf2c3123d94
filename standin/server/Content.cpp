/*
 * Reads YAML content into the server's own types, and puts the place in front of the message of
 * whatever fails on the way.
 */
#include "standin/server/Content.h"

namespace standin {

void ReadEntries(const std::filesystem::path& file, const std::function<void(const YAML::Node&)>& read) {
    std::string place = file.filename().string();
    try {
        for (const YAML::Node& entry : YAML::LoadFile(file.string())) {
            // Marks count lines from 0, so an entry on the first line of cards.yaml is reported as
            // "cards.yaml:1". Until an entry is reached, the place is the file name alone.
            place = Fields(":", file.filename().string(), entry.Mark().line + 1);
            read(entry);
        }
    } catch (const std::exception& failure) {
        throw std::runtime_error(place + ": " + failure.what());
    }
}

Bilingual ReadText(const YAML::Node& node) {
    if (!node) return {};
    return {.fa = node["fa"].as<std::string>(), .en = node["en"].as<std::string>()};
}

std::vector<Goods> ReadGoods(const YAML::Node& node) {
    std::vector<Goods> goods;
    for (const auto& entry : node) goods.push_back({ReadEnum<Asset>(entry.first), entry.second.as<int>()});
    return goods;
}

}  // namespace standin
