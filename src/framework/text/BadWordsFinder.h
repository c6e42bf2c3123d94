#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Quorix {

// Finds forbidden words, also where letters are repeated or have digits and punctuation slipped between them.
// The list is the whole application's; a component brings one in when it is created.
class BadWordsFinder : public engine::Component {
public:
    std::string badWords;  // The path of a .txt asset with one word on each line.

    static void Initialize(std::span<const std::string> words);
    static void AddBadWord(std::string_view word);
    static bool HasBadWord(std::string_view text);
    static std::string Censore(std::string text, std::string_view replaceWith);

private:
    void OnCreate() override;
};

}  // namespace Quorix
