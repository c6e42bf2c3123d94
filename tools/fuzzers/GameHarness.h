#pragma once

// The game's root, as the menu scene brings it, in a process without a window, a server or a single frame step: its
// catalogues and its network component exist and can be handed input, but nothing has started, connected or fetched.

namespace fuzzing {

// Once per process, before the first input: a fuzzer that links the harness has it done as libFuzzer starts.
void StartGame();
// Ends whatever an input set going (downloads, messages on screen), so that inputs do not pile up.
void SettleGame();

}  // namespace fuzzing
