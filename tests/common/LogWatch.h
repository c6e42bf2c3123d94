#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/Log.h"

// A test fails if it logs an error, an assert or an exception that it did not announce here.
namespace tests {

// The running test must log at least one error or exception that contains `fragment`; all such lines are accepted.
void ExpectError(std::string fragment);

// Such lines are accepted, but need not appear.
void AllowError(std::string fragment);

// Every line that the running test has logged so far, of any kind and from any thread.
std::vector<support::Log::Entry> LoggedLines();
bool WasLogged(std::string_view fragment);

// Judges the log so far, for a process that will not reach the end of its test.
void JudgeLog();

// Used by the test program's main function.
void InstallLogWatch();

}  // namespace tests
