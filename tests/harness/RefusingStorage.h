#pragma once

#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Storage.h"

namespace tests {

// The phone's storage as it fails: full, or refusing a file that the user may not read. Tests run as a user whom file
// modes do not stop, on a disk that does not fill, so the refusals come through the platform's gate. It is open again
// when this goes.
class RefusingStorage {
public:
    using Access = engine::Storage::Access;

    RefusingStorage();
    ~RefusingStorage();
    RefusingStorage(const RefusingStorage&) = delete;
    RefusingStorage& operator=(const RefusingStorage&) = delete;

    // Every write, as a full disk.
    void FillUp() { Refuse("", Access::Write, std::errc::no_space_on_device); }
    // Reads and writes of the files of the data or cache folder whose names begin so ("settings.db" takes its journal).
    void Forbid(std::string name);
    void Refuse(std::string name, Access access, std::errc reason);
    // The space is back, the modes are mended.
    void Lift();

private:
    struct Rule {
        std::string name;
        Access access;
        std::errc reason;
    };

    std::mutex mutex_;
    std::vector<Rule> rules_;
};

}  // namespace tests
