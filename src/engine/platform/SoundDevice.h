#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// The machine's speakers. The device is opened for the first sound; when that fails, the log gets a line and the
// output stays silent.
std::unique_ptr<AudioOutput> MakeSoundDevice();

}  // namespace engine
