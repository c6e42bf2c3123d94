#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "standin/server/Payload.h"
#include "standin/server/player/Inventory.h"
#include "support/Describe.h"

// Reading the files of standin/content. For .cpp files only: the YAML header is slow.
namespace standin {

// Calls `read` for each entry of the list that the file holds. A failure is passed on with the file and the line.
void ReadEntries(const std::filesystem::path& file, const std::function<void(const YAML::Node&)>& read);

// {en: ..., fa: ...}; empty if absent.
Bilingual ReadText(const YAML::Node& node);

// {Stone_0: 100, Booster_7: 2}, in that order.
std::vector<Goods> ReadGoods(const YAML::Node& node);

inline int ReadInt(const YAML::Node& node, int absent = 0) {
    return node ? node.as<int>() : absent;
}

template <class E>
E ReadEnum(const YAML::Node& node, E absent = {}) {
    if (!node) return absent;
    const auto value = support::ParseEnum<E>(node.as<std::string>());
    if (!value || !support::IsEnumMember(*value)) throw std::runtime_error("unknown word " + node.as<std::string>());
    return *value;
}

}  // namespace standin
