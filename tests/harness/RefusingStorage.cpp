/*
 * Hooks a gate into the engine's storage that answers an access with the error of the first rule
 * that matches it, or with no error. The gate and the methods that change the rules take the same
 * mutex.
 */
#include "tests/harness/RefusingStorage.h"

namespace tests {

RefusingStorage::RefusingStorage() {
    engine::Storage::SetGate([this](Access access, const std::filesystem::path& file) {
        const std::lock_guard lock(mutex_);
        for (const Rule& rule : rules_) {
            // The empty name that FillUp passes is a prefix of every file name.
            if (rule.access == access && file.filename().string().starts_with(rule.name))
                return std::make_error_code(rule.reason);
        }
        return std::error_code();
    });
}

RefusingStorage::~RefusingStorage() {
    engine::Storage::SetGate(nullptr);
}

void RefusingStorage::Forbid(std::string name) {
    Refuse(name, Access::Read, std::errc::permission_denied);
    Refuse(std::move(name), Access::Write, std::errc::permission_denied);
}

void RefusingStorage::Refuse(std::string name, Access access, std::errc reason) {
    const std::lock_guard lock(mutex_);
    rules_.push_back({std::move(name), access, reason});
}

void RefusingStorage::Lift() {
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

}  // namespace tests
