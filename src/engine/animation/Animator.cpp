/*
 * Picks a clip by rules over integer parameters and fades to it. Setting a parameter or enabling
 * the component runs Follow, which starts a clip just when the chosen state differs from current_.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(Animator, ClipPlayer) {
    FIELDS(when, fade);
}

void Codec<Animator::Rules>::Read(Animator::Rules& value, const Data& data, const ReadContext&) {
    value.inOrder.clear();
    for (const Data& entry : data.Entries()) {
        Animator::Rule& rule = value.inOrder.emplace_back(entry.key);
        for (const Data& wanted : entry.Entries()) {
            // Flags go through bool and are stored as 0 or 1, matching what SetBool sets.
            const bool isFlag = wanted.text == "true" || wanted.text == "false";
            rule.wanted[wanted.key] = isFlag ? engine::Read<bool>(wanted) : engine::Read<int>(wanted);
        }
    }
}

void Animator::SetInteger(std::string_view parameter, int value) {
    parameters_[std::string(parameter)] = value;
    if (IsActiveAndEnabled()) Follow(fade);
}

int Animator::GetInteger(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    Follow(0);
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // Disabling stops the clips, so the state is forgotten too; otherwise Follow would see no
    // change on enabling and start nothing.
    current_.clear();
}

void Animator::Follow(float fadeSeconds) {
    const auto rule = std::ranges::find_if(when.inOrder, [this](const Rule& candidate) {
        return std::ranges::all_of(candidate.wanted,
                                   [this](const auto& entry) { return GetInteger(entry.first) == entry.second; });
    });
    // The first match wins, so the order of rules matters. A rule without conditions holds in any
    // case and hides those after it.
    const std::string_view next = rule == when.inOrder.end() ? FirstClipName() : rule->state;
    if (next == current_) return;
    // Set before fading, so a state without a clip logs its error once and not on every parameter
    // change.
    current_ = next;
    CrossFade(current_, fadeSeconds);
}

}  // namespace engine
