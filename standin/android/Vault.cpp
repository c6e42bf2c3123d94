/*
 * Keeps the content sealed on disk with a plain copy in memory. The first Read or Change loads
 * that copy, or makes and stores a new one; later reads touch no disk, while each Change writes
 * the whole content back.
 */
#include "standin/android/Vault.h"

#include "engine/platform/Folder.h"
#include "support/Crypto.h"
#include "support/JsonMapping.h"

namespace standin {

DESCRIBE_RECORD(Vault::Content, accountId, purchases, cloudFiles);

namespace {

constexpr std::string_view contentFile = "vault";
constexpr std::string_view keyFile = "vault.key";
constexpr size_t keySize = 32;

engine::Folder Home() {
    return engine::Folder(engine::DataFolder().Path().parent_path() / "tarvelund-phone");
}

support::Bytes Key() {
    // A key of any other length is replaced, and what was sealed with the earlier key then no
    // longer opens.
    if (auto key = Home().Read(keyFile); key && key->size() == keySize) return std::move(*key);
    support::Bytes key = support::SecureRandomBytes(keySize);
    Home().Write(keyFile, key);
    return key;
}

std::optional<Vault::Content> Load() {
    const auto sealed = Home().Read(contentFile);
    const auto json = sealed ? support::Unseal(Key(), *sealed) : std::nullopt;
    return json ? support::TryFromJson<Vault::Content>(support::AsText(*json)) : std::nullopt;
}

void Store(const Vault::Content& content) {
    Home().Write(contentFile, support::Seal(Key(), support::AsBytes(support::ToJson(content))));
}

}  // namespace

const Vault::Content& Vault::Read() {
    if (!content_) content_ = Load();
    // Ten random bytes make 20 hexadecimal digits, so an id has 21 characters.
    if (!content_) Store(content_.emplace(Content{.accountId = "g" + support::ToHex(support::SecureRandomBytes(10))}));
    return *content_;
}

void Vault::Change(engine::FunctionRef<void(Content&)> change) {
    Read();
    change(*content_);
    Store(*content_);
}

}  // namespace standin
