#pragma once

#include <string>

#include "social/friends/chat/Popup_FriendlyChat.h"

// A friend's history on the phone, in a file of its own. What can be read of it is never thrown away: a damaged file
// gives the lines before the damage, is logged and set aside; while the phone will not let the file be read or
// written, the lines of this run wait in memory, and are written with what the file holds once it can be.
namespace Lumo::Tarvelund::ChatHistory {

// The record in `file` for the friend, merged with what waits for it. New and empty when there is none.
Popup_FriendlyChat::ChatData Read(const std::string& file, int profileId);

// Keeps the last hundred lines, and gives back what it kept. Writes them, or holds them in memory until they can be
// written without losing what the file holds.
Popup_FriendlyChat::ChatData Write(const std::string& file, Popup_FriendlyChat::ChatData data);

}  // namespace Lumo::Tarvelund::ChatHistory
