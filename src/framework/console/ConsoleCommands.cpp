#include "engine/core/Contain.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Folder.h"
#include "engine/platform/Settings.h"
#include "framework/console/Console.h"
#include "framework/console/ConsoleAttribute.h"
#include "framework/services/SocialAndSharing.h"
#include "framework/storage/SettingsStoreEx.h"
#include "support/DateTime.h"
#include "support/Format.h"
#include "support/Secrets.h"

// The console's command line, and the framework's own commands.
namespace Quorix {
namespace {

namespace Log = support::Log;
using support::Format;
using Words = std::vector<std::string>;

// The words before the arguments: the group and the command.
constexpr size_t leadingWords = 2;

std::string Usage(const ConsoleAttribute& command) {
    return Format("{0} {1} {2}", command.cmdClass, command.cmdMethod, command.cmdInfo);
}

std::string Help() {
    std::string text = ConsoleAttribute::All().empty() ? "No command founded!" : "List of commands:\n";
    for (const ConsoleAttribute* command : ConsoleAttribute::All()) text += Usage(*command) + '\n';
    return text;
}

const ConsoleAttribute* FindCommand(const Words& words) {
    if (words.size() < leadingWords) return nullptr;
    for (const ConsoleAttribute* command : ConsoleAttribute::All()) {
        if (command->cmdClass == support::ToLower(words[0]) && command->cmdMethod == support::ToLower(words[1])) {
            return command;
        }
    }
    return nullptr;
}

bool Fits(const Words& words, const ConsoleAttribute* command) {
    return command && words.size() == leadingWords + command->parameters.size();
}

// In a line that fits no command any argument may be a password, so all of them are masked.
std::string MaskedLine(Words words, const ConsoleAttribute* command) {
    for (size_t i = leadingWords; i < words.size(); ++i) {
        if (!Fits(words, command) || support::IsSecretName(command->parameters[i - leadingWords].name)) {
            words[i] = support::Mask(words[i]);
        }
    }
    return support::Join(words, " ");
}

}  // namespace

void Console::RunCommand(std::string_view line) {
    if (support::EqualsIgnoreCase(line, "help")) return Log::Info(Help());
    const Words words = support::Split(line, ' ');
    const ConsoleAttribute* command = FindCommand(words);
    Log::Info("Execute: " + MaskedLine(words, command));
    if (words.size() < leadingWords) return Log::Info("Nothing to execute!");
    if (!command) return Log::Info("Command not found!");
    if (!command->parameters.empty() && !Fits(words, command)) {
        return Log::Info("Mismatched parameters!\n" + Usage(*command));
    }
    engine::Contain("a console command", [&] { command->call(std::span(words).subspan(leadingWords)); });
}

void Console::SaveLog() {
    std::string text;
    for (const LogText& entry : Entries()) text += entry.VisualText() + '\n';
    text = support::Replace(text, "\n", "\r\n");
    const std::string name = Format("log{0}.txt", support::DateTime::Now().Ticks());
    engine::CacheFolder().WriteText(name, text);
    Log::Info("Saved to " + engine::CacheFolder().Resolve(name).string());
    ShareText(Format("{0} {1}", engine::AppInfo::ProductName, engine::AppInfo::Version), text);
}

void Console::ShareText(std::string_view title, std::string_view message) {
    try {
        SocialAndSharing::ShareText(message, title);
    } catch (const engine::Android::Error&) {
        Log::Info("There is no share sheet here; the file is in the cache folder");
    }
}

void Console::ClearCache() {
    engine::Settings::DeleteAll();
    Log::Info("Cache Cleared");
}

void Console::ClearData() {
    ClearCache();
    SettingsStoreEx::ClearData();
    Log::Info("Data Cleared");
}

void Console::PathData() {
    Log::Info(engine::DataFolder().Path().string());
}

void Console::PathCache() {
    Log::Info(engine::CacheFolder().Path().string());
}

CONSOLE_COMMAND("save", "log", "", Console::SaveLog);
CONSOLE_COMMAND("clear", "cache", "", Console::ClearCache);
CONSOLE_COMMAND("clear", "data", "", Console::ClearData);
CONSOLE_COMMAND("path", "data", "", Console::PathData);
CONSOLE_COMMAND("path", "cache", "", Console::PathCache);

}  // namespace Quorix
