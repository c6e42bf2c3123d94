#pragma once

#include "app/Base.h"

// The client's own files on the phone: the settings, the key that protects the password, and the device id. An account
// is looked for or made only once they can be read and kept, and what the phone refuses later is said.
namespace Lumo::Tarvelund::OwnFiles {

// Runs `then` once the files can be read and kept: at once if they can, or else after the player has been told why,
// over the curtain, and has asked to try again.
void WhenKept(Base::Callback then);

// Once a frame, by the root: the first refusal of the phone's storage since the files were last found fit is said
// once in a run, in a toast, when the player is free to read it.
void Step();

}  // namespace Lumo::Tarvelund::OwnFiles
