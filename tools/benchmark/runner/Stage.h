#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Display.h"

namespace bench {

// The engine in the reference's window, running as fast as it can. The test assets are at hand.
class Stage {
public:
    explicit Stage(std::string_view firstScene);
    ~Stage();

    // A whole frame, drawn to the last pixel.
    void Frame();
    // A frame with all but the GL driver's part. Gives the processor time that it took.
    double OwnWork();
    // The median of many such frames, with `change` called before each.
    double OwnWork(const std::function<void()>& change);

private:
    engine::Display display_;
};

}  // namespace bench
