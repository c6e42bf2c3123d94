#pragma once

#include <string>

#include "standin/server/Account.h"
#include "standin/server/Feature.h"

namespace standin {

// Carries lines between friends. A line is pushed at once, and kept until its reader has fetched and confirmed it.
class FriendChat : public Feature {
public:
    static constexpr std::size_t pageSize = 20;

    explicit FriendChat(World& owner);

    // Gives the line as a payload. The text must hold neither "#" nor "@".
    std::string Post(Account& writer, Account& reader, const std::string& text);

private:
    void Add(Request& request);
    void Fetch(Request& request);
    void Confirm(Request& request);
    void CountUnread(Request& request);
};

}  // namespace standin
