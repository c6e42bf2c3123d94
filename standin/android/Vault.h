#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "standin/android/Phone.h"
#include "support/Describe.h"

namespace standin {

DESCRIBE_RECORD(Phone::Purchase, sku, token, status, payload, obfuscated_account_id, obfuscated_profile_id);

// What the store and the cloud remember of a player. It is kept sealed, since the cloud save holds a password.
class Vault {
public:
    struct Content {
        std::string accountId;
        std::vector<Phone::Purchase> purchases;
        std::map<std::string, std::string> cloudFiles;
    };

    // The disk is first touched here. A file that cannot be read counts as none.
    const Content& Read();
    void Change(engine::FunctionRef<void(Content&)> change);

private:
    std::optional<Content> content_;
};

}  // namespace standin
