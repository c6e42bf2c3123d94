#pragma once

#include <string>
#include <vector>

#include "protocol/wire/SocialEnums.h"
#include "standin/server/Feature.h"
#include "standin/server/Payload.h"

namespace standin {

struct NewsItem {
    int id = 0;
    wire::MessageType type = wire::MessageType::Normal;
    std::string date;  // Like "12/21/2025 6:00:00 PM".
    Bilingual title;
    Bilingual body;
};

// The news inbox. The client shows a message as it comes, so each is sent in the player's language, under an id of
// that language: after a change of language the old copies are withdrawn.
class News : public Feature {
public:
    explicit News(World& owner);

    std::vector<NewsItem> items;  // From news.yaml.

private:
    void Synchronise(Request& request);
};

}  // namespace standin
