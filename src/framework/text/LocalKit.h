#pragma once

#include <string>
#include <string_view>

// The framework's string tables: for each key, one text for each language. The choice of language is kept across runs.
// At start-up it loads the JSON files that the resource index lists in the folder "LocalKit".
namespace Quorix::LocalKit {

int LanguageIndex();
bool IsRtl();
// Also refreshes every keyed text that is showing.
void SetLanguageIndex(int languageIndex, bool rtl);

bool Exist(std::string_view key);
// The key itself where there is no text for the current language.
std::string Get(std::string_view key);

// An object of lists of texts; it replaces keys that are there already. Throws support::FormatError.
void LoadFromJson(std::string_view json);
void OnRuntimeInitialize();

}  // namespace Quorix::LocalKit
