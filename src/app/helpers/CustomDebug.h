#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// Log lines that the locator's configuration switches on.
namespace CustomDebug {
// Only in the developer debug mode.
void Log(std::string_view message);
// Only while warnings are wanted for analytics.
void LogWarning(std::string_view message);
}  // namespace CustomDebug

// Where frames that fail to parse are reported. Players' devices keep no such file, so the text goes nowhere.
class FileLog : public Component {
public:
    static Ref<FileLog> Instance() { return instance; }
    // From any thread.
    static void SaveLog(std::string_view /*message*/) {}

private:
    void OnCreate() override;

    static inline Ref<FileLog> instance;
};

}  // namespace Lumo::Tarvelund
