/*
 * Finds the installed content and takes the secrets from a deployment file in YAML.
 */
#include "standin/server/Options.h"

#include <yaml-cpp/yaml.h>

namespace standin {

Options Options::Installed() {
    // Linux links this path to the running program, so the working folder does not matter:
    // /opt/game/bin/standin gives /opt/game/share.
    const auto share = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    Options options{.content = share / "content", .pictures = share / "art" / "pictures"};
    options.ReadDeployment(share / "assets" / "deployment.yaml");
    return options;
}

void Options::ReadDeployment(const std::filesystem::path& file) {
    const YAML::Node values = YAML::LoadFile(file.string());
    // A key that the file lacks keeps its present value.
    masterKey = values["masterKey"].as<std::string>(masterKey);
    claimSalt = values["Salt"].as<std::string>(claimSalt);
}

}  // namespace standin
