#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Describe.h"

// What the player wrote and the server has not stored yet, kept on the device in the folder of the account that wrote
// it, so that a quit, or a process that dies, loses none of it: after a restart it goes under that account, and a line
// that had gone out goes again as it went, so that a server which stored it knows it for the same.
namespace Lumo::Tarvelund::ChatOutbox {

struct Line {
    std::string text;  // As typed.
    // What the request bore when it first went out; empty until it has.
    std::string date;
    std::string number;
};
DESCRIBE_RECORD(Line, text, date, number);

// The lines to one friend.
struct Queue {
    int profileId = 0;
    std::vector<Line> lines;  // Oldest first.
    std::string returned;     // Refused while no chat was open: for the field, when it opens.
};
DESCRIBE_RECORD(Queue, profileId, lines, returned);

// What is kept in `folder`; none kept is an empty list. Nothing while the file cannot be read: that is logged once, and
// the file is not written over until it has been read.
std::optional<std::vector<Queue>> Read(const std::string& folder);

// Replaces what is kept in `folder`; with nothing to keep, the file goes. What cannot be written is logged once, is
// written with the next change, and is logged with its lines if it still cannot be when the game stops.
void Write(const std::string& folder, const std::vector<Queue>& queues);

}  // namespace Lumo::Tarvelund::ChatOutbox
