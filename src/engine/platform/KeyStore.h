#pragma once

#include <optional>
#include <string>
#include <string_view>

// Protects secrets that are stored, under a key that never leaves this device's data folder.
namespace engine::KeyStore {

// Printable text, different each time. Throws when the key cannot be read or made.
std::string Protect(std::string_view secret);

// Whether the text has the form that Protect gives, as opposed to a value that was stored in the clear.
bool IsProtected(std::string_view text);

// Nothing when the text is not protected, was changed, or was protected under another key.
std::optional<std::string> Unprotect(std::string_view text);

// Whether the key can be read, or made and kept. What the disk refused is logged.
bool IsReady();

// For a key that opens no more what it protected: renames the key file, so that the next use makes a new key, and
// gives the name that it now has. Nothing for a key that was made in this run, which has protected only what came
// since.
std::optional<std::string> SetAside();

// For a key that opens no more what it protected, but was made in this run: why the file that it replaced could not
// serve, as "was missing". Given once for each key, so that it is said once.
std::optional<std::string> WhyMadeAnew();

}  // namespace engine::KeyStore
