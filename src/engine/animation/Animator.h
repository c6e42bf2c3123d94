#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

namespace engine {

// A state machine whose states are its clips. It is in the state of the first rule that holds, or else in that of
// its first clip, and fades over when a parameter changes that. Parameters start at 0 and outlast disabling.
class Animator : public ClipPlayer {
public:
    // A flag is an integer that is 0 or 1.
    using Parameters = std::map<std::string, int, std::less<>>;

    struct Rule {
        std::string state;
        Parameters wanted;
    };

    // Written as `State: {Parameter: value}` entries.
    struct Rules {
        std::vector<Rule> inOrder;
    };

    Rules when;
    float fade = 0.1f;

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

    // Empty while it is disabled.
    const std::string& CurrentState() const { return current_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(float fadeSeconds);

    Parameters parameters_;
    std::string current_;
};

ENGINE_DECLARE_CODEC(Animator::Rules);

}  // namespace engine
