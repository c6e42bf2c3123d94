// Small components for trying things out on the workbench. No screen of the game carries them.

#include <fmt/format.h>

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/wire/KolvaneCustomEncoder.h"
#include "support/Crypto.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

// Shows how a long text wraps, and flies to a target on a path that a second point bends.
class Test_Movement : public Component {
public:
    Ref<Label> text;
    Ref<Transform> targetPoint;
    Ref<Transform> deflector;
    bool canMove = false;
    float movementSpeed = 5;
    float maxDistance = 14;

private:
    void OnEnable() override { GeneralEM::SetTextAndWrap(*text, GameStringTable::Get(100907, true)); }

    void OnFrame() override {
        if (!canMove) return;
        const Vec3 here = transform().Position();
        const float share = Clamp01(glm::distance(here, targetPoint->Position()) / maxDistance);
        const Vec3 aim = glm::mix(targetPoint->Position(), deflector->Position(), share);
        transform().SetPosition(MoveTowards(here, aim, movementSpeed * Time::Delta()));
    }
};

DESCRIBE_COMPONENT(Test_Movement, Component) {
    FIELDS(text, targetPoint, deflector, canMove, movementSpeed, maxDistance);
}

// Logs both directions of the scrambler for two sample texts, which must never be real passwords.
class MyPasswordEncoderDecoder : public Component {
public:
    class UniqueIdGenerator {
    public:
        std::string Encode(std::string_view text) { return KolvaneCustomEncoder::Encode(text, random_); }
        static std::string Decode(std::string_view text) { return KolvaneCustomEncoder::Decode(text); }

        // A user name of twenty digits and a password of four.
        static std::pair<std::string, std::string> GenerateRandomUserV2() {
            const support::Bytes digest = support::Sha256(support::SecureRandomBytes(16));
            std::string user;
            for (size_t i = 0; i < 20; ++i) user += std::to_string(digest[i] % 10);
            return {user, fmt::format("{:0<4}", (digest[24] | digest[25] << 8) % 10000)};
        }

    private:
        support::Random random_;
    };

    std::string encoded;
    std::string decoded;

private:
    void OnStart() override {
        constexpr std::string_view separator = "_____________-----------_____________";
        support::Log::Info(separator);
        support::Log::Info("decoded result: " + UniqueIdGenerator::Decode(encoded));
        support::Log::Info(separator);
        support::Log::Info("encoded result: " + generator_.Encode(decoded));
        support::Log::Info(separator);
    }

    UniqueIdGenerator generator_;
};

DESCRIBE_COMPONENT(MyPasswordEncoderDecoder, Component) {
    FIELDS(encoded, decoded);
}

}  // namespace Lumo::Tarvelund
