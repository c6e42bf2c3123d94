#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tests {

// Takes the place of the speakers, and notes what comes out of them.
class SoundWatch {
public:
    struct Sound {
        std::string clip;  // The asset's path.
        float volume = 0;  // The latest.
        bool loop = false;
        bool stopped = false;  // Cut off, as opposed to running or run out.
    };

    SoundWatch();

    // In the order of starting.
    const std::vector<Sound>& Sounds() const { return notes_->sounds; }
    bool IsPaused() const { return notes_->isPaused; }

private:
    struct Notes {
        std::vector<Sound> sounds;
        bool isPaused = false;
    };
    class Output;

    std::shared_ptr<Notes> notes_ = std::make_shared<Notes>();
};

}  // namespace tests
