// Takes its input for the deployment.yaml that someone put in the data folder, and checks every setting of the game.

#include <cctype>

#include <yaml-cpp/yaml.h>

#include "Promise.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Folder.h"

namespace {

// The values of the file that look like keys or salts, as far as it reads: none of them may be quoted.
std::vector<std::string> Values(const std::string& text) {
    std::vector<std::string> values;
    try {
        for (const auto& entry : YAML::Load(text)) {
            const std::string& value = entry.second.IsScalar() ? entry.second.Scalar() : std::string();
            const auto has = [&](int (*test)(int)) {
                return std::ranges::any_of(value,
                                           [&](char letter) { return test(static_cast<unsigned char>(letter)); });
            };
            if (value.size() >= 8 && has(isdigit) && has(isalpha) && !has(isspace)) values.push_back(value);
        }
    } catch (const std::exception&) {
        return {};  // Then there is no value that the message could quote.
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::MakeScratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const fuzzing::LogWatch watch;
    const std::string text(data, size);
    engine::DataFolder().WriteText(engine::PlatformFiles::Deployment, text);
    try {
        engine::Deployment::Validate();
    } catch (const engine::Deployment::Error& failure) {
        std::string message = failure.what();
        const std::string folder = engine::DataFolder().Path().string();
        if (const auto at = message.find(folder); at != std::string::npos) message.erase(at, folder.size());
        for (const std::string& value : Values(text)) {
            fuzzing::Expect(message.find(value) == std::string::npos, "a bad setting is named, and its value is not");
        }
    } catch (const std::exception& failure) {
        fuzzing::Broken(std::string("a bad setting stops the start with its name: ") + failure.what());
    }
    return 0;
}
