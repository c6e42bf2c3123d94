/*
 * Queues what the Feed functions report and plays it back frame by frame, so that pointer and keys
 * stay the same throughout a frame. BeginFrame clears what belongs to one frame, then takes events
 * in order until a button changes or the queue is empty; the pointer's position and the held
 * buttons carry over. Fingers are matched to buttons as they are fed, ahead of the playback.
 * Gyroscope readings bypass the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Loop.h"

namespace engine::Input {
namespace {

struct Move {
    glm::vec2 position;
    bool touch;
};

struct ButtonChange {
    int button;
    bool down;
};

struct WheelTurn {
    glm::vec2 notches;
};

using Event = std::variant<Move, ButtonChange, WheelTurn, Keystroke>;

struct State {
    std::deque<Event> queue;
    std::array<std::optional<long long>, ButtonCount> fingers;  // As of the end of the queue.

    glm::vec2 position{0};
    bool touch = false;
    std::array<bool, ButtonCount> held{};
    std::optional<ButtonChange> change;
    glm::vec2 wheel{0};
    std::vector<Keystroke> keystrokes;

    std::optional<GyroscopeReading> gyroscope;
    bool gyroscopeEnabled = false;

    void Take(const Move& move) {
        position = move.position;
        touch = move.touch;
    }
    void Take(const ButtonChange& next) {
        // Only a real change counts, so releasing a button that is already up does not end the
        // frame's intake.
        if (std::exchange(held[static_cast<std::size_t>(next.button)], next.down) != next.down) change = next;
    }
    void Take(const WheelTurn& turn) { wheel += turn.notches; }
    void Take(const Keystroke& keystroke) { keystrokes.push_back(keystroke); }
};

State state;

const FrameService takeInput(Phase::Input, BeginFrame, -100);
// A finger that was down when the application ended is not down in the next run.
const FrameService forgetAtStop(Phase::Stop, [] { state = {}; });

bool IsButton(int button) {
    return button >= 0 && button < ButtonCount;
}

// The button that the finger stands for, or with no finger the first free one. ButtonCount when there is none.
int ButtonOf(std::optional<long long> finger) {
    // A search that fails stops at the array's end, whose index is ButtonCount.
    return static_cast<int>(std::ranges::find(state.fingers, finger) - state.fingers.begin());
}

void ChangeFinger(int button, long long finger, glm::vec2 position, bool down) {
    if (!IsButton(button)) return;
    // The slot changes at once, though the button follows with the queue, so a finger that lands
    // before the next frame finds the right slot.
    state.fingers[static_cast<std::size_t>(button)] = down ? std::optional(finger) : std::nullopt;
    // The move goes first so that the press or release is seen at its own position.
    if (button == 0) state.queue.emplace_back(Move{position, true});
    state.queue.emplace_back(ButtonChange{button, down});
}

}  // namespace

glm::vec2 PointerPosition() {
    return state.position;
}

bool ButtonDown(int button) {
    return state.change && state.change->button == button && state.change->down;
}

bool ButtonHeld(int button) {
    // The check also keeps the index within the array.
    return IsButton(button) && state.held[static_cast<std::size_t>(button)];
}

bool ButtonUp(int button) {
    return state.change && state.change->button == button && !state.change->down;
}

bool PointerIsTouch() {
    return state.touch;
}

glm::vec2 Wheel() {
    return state.wheel;
}

bool KeyDown(Key key) {
    return std::ranges::find(state.keystrokes, key, &Keystroke::key) != state.keystrokes.end();
}

std::span<const Keystroke> Keystrokes() {
    return state.keystrokes;
}

bool HasGyroscope() {
    return state.gyroscope.has_value();
}

void EnableGyroscope() {
    state.gyroscopeEnabled = true;
}

GyroscopeReading Gyroscope() {
    return state.gyroscopeEnabled ? state.gyroscope.value_or(GyroscopeReading{}) : GyroscopeReading{};
}

void BeginFrame() {
    state.change.reset();
    state.wheel = {0, 0};
    state.keystrokes.clear();
    // For a tap fed as move, press, move and release, one frame takes the first two and the next
    // frame the rest.
    while (!state.queue.empty() && !state.change) {
        std::visit([](const auto& event) { state.Take(event); }, state.queue.front());
        state.queue.pop_front();
    }
}

void Feed::MouseMove(glm::vec2 position) {
    state.queue.emplace_back(Move{position, false});
}

void Feed::MouseButton(int button, bool down) {
    if (IsButton(button)) state.queue.emplace_back(ButtonChange{button, down});
}

void Feed::Wheel(glm::vec2 notches) {
    state.queue.emplace_back(WheelTurn{notches});
}

void Feed::FingerDown(long long finger, glm::vec2 position) {
    ChangeFinger(ButtonOf(std::nullopt), finger, position, true);
}

void Feed::FingerMove(long long finger, glm::vec2 position) {
    // A finger without a button gives ButtonCount here, so only the one on button 0 moves the
    // pointer.
    if (ButtonOf(finger) == 0) state.queue.emplace_back(Move{position, true});
}

void Feed::FingerUp(long long finger, glm::vec2 position) {
    ChangeFinger(ButtonOf(finger), finger, position, false);
}

void Feed::ReleaseAll() {
    // With the slots emptied, a later FingerUp for one of these fingers finds no button and is
    // ignored.
    state.fingers = {};
    for (int button = 0; button < ButtonCount; ++button) MouseButton(button, false);
}

void Feed::KeyPress(Key key, bool shift) {
    state.queue.emplace_back(Keystroke{key, {}, shift});
}

void Feed::Text(std::string text) {
    state.queue.emplace_back(Keystroke{Key::Text, std::move(text), false});
}

void Feed::Gyroscope(const GyroscopeReading& reading) {
    state.gyroscope = reading;
}

bool Feed::Pending() {
    return !state.queue.empty();
}

}  // namespace engine::Input
