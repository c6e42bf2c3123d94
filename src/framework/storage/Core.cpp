#include "framework/storage/Core.h"

#include <mutex>
#include <optional>

#include "engine/core/Loop.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "framework/utility/CompoEx.h"

namespace Quorix::Core {
namespace {

namespace Deployment = engine::Deployment;
using CompoEx::ComputeMD5;

const Deployment::Key cryptokey("cryptokey", Deployment::NonEmptyText());
const Deployment::Key salt("salt", Deployment::NonEmptyText());

struct Derived {
    std::string baseDeviceId = engine::Device::UniqueIdentifier();
    std::string deviceId = ComputeMD5(baseDeviceId, salt.Value());
    std::string hashsalt = ComputeMD5(salt.Value(), salt.Value());
    support::Bytes cryptoKey = support::ToBytes(support::ToAscii(cryptokey.Value()) + hashsalt);
    std::string gameName = GetGameName(engine::AppInfo::Identifier, engine::AppInfo::ProductName);
};

std::mutex mutex;
std::optional<Derived> instance;

// Derived at its first use in each run, from that run's deployment.
Derived& Instance() {
    const std::lock_guard lock(mutex);
    if (!instance) instance.emplace();
    return *instance;
}

const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    const std::lock_guard lock(mutex);
    instance.reset();
});

}  // namespace

const std::string& BaseDeviceId() {
    return Instance().baseDeviceId;
}

const std::string& DeviceId() {
    return Instance().deviceId;
}

const std::string& Salt() {
    return Instance().hashsalt;
}

const support::Bytes& CryptoKey() {
    return Instance().cryptoKey;
}

const std::string& GameName() {
    return Instance().gameName;
}

void SetGameName(std::string name) {
    Instance().gameName = std::move(name);
}

std::string GetGameName(std::string_view identifier, std::string_view productName) {
    const auto parts = support::Split(identifier, '.', support::EmptyPieces::Drop);
    return parts.empty() ? support::ToLower(support::Replace(productName, " ", "")) : parts.back();
}

support::Bytes AddKey(support::ByteView data, support::ByteView key, int sign) {
    if (key.empty()) throw std::invalid_argument("The key is empty");
    support::Bytes result(data.size());
    for (size_t i = 0; i < data.size(); ++i)
        result[i] = static_cast<std::uint8_t>(data[i] + sign * key[i % key.size()]);
    return result;
}

support::Bytes Encrypt(support::ByteView data) {
    return AddKey(data, CryptoKey(), 1);
}

support::Bytes Decrypt(support::ByteView data) {
    return AddKey(data, CryptoKey(), -1);
}

}  // namespace Quorix::Core
