// Takes its input for a code, a blank and a payload, and hands them to the stand-in in an authentic frame from a
// player who is logged in, as a client would send them; the whole input also goes in as a frame of its own.

#include "Promise.h"
#include "protocol/link/Message.h"
#include "protocol/wire/Frame.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/net/Envelope.h"
#include "standin/server/player/Logins.h"
#include "support/Numbers.h"
#include "support/Text.h"

using namespace standin;
using wire::Field;

namespace {

class Nobody : public Players {
public:
    bool IsOnline(AccountId) const override { return true; }
    void Push(AccountId, const Reply&) override {}
};

struct Stage {
    Stage() : world(MakeOptions(), players), envelope(world.options.masterKey) {
        wire::CryptographicAlgorithm::SetMasterKey(wire::ParseCipherKey(world.options.masterKey).value());
        account = &world.CreateAccount();
        credentials = world.Get<Logins>().Issue(*account);
    }

    static Options MakeOptions() {
        standin::Options options = Options::Installed();
        options.pictures.clear();
        options.clockStandsAt = std::chrono::sys_days(std::chrono::year(2026) / 1 / 10) + std::chrono::hours(9);
        return options;
    }

    Nobody players;
    World world;
    Envelope envelope;
    Account* account = nullptr;
    Credentials credentials;
};

std::optional<Stage> stage;

// A request that the stand-in refuses is answered with an error; nothing else may escape a handler or a timer.
void Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        const bool refused =
            dynamic_cast<const Refusal*>(&failure) || dynamic_cast<const support::FormatError*>(&failure);
        if (!refused) fuzzing::Broken(std::string("a request is refused or served: ") + failure.what());
    }
}

// Any number leads to some code, so that no input is wasted.
ProcessCode ChooseCode(int number) {
    if (number >= 0 && support::IsEnumMember(ProcessCode{number})) return ProcessCode{number};
    const auto codes = DescribeEnum(ProcessCode{});
    return static_cast<ProcessCode>(codes[static_cast<unsigned>(number) % codes.size()].value);
}

// None for what a client would not send: a code that it does not know, or a frame too long.
std::optional<std::string> Frame(ProcessCode code, std::string_view payload) {
    wire::MessageRecord record;
    record[Field::User] = stage->credentials.user;
    record[Field::Pass] = stage->credentials.password;
    record[Field::Devi] = "fuzzing-device";
    record[Field::Rund] = "1";
    record[Field::Code] = FieldText(code);
    record[Field::Desc] = support::ValidUtf8(payload);
    return wire::Message::CreateMessage(record);
}

void Serve(ProcessCode code, std::string_view payload) {
    const auto frame = Frame(code, payload);
    if (!frame) return;
    const auto record = stage->envelope.Open(*frame);
    fuzzing::Expect(record.has_value(), "an authentic frame is opened");
    bool answered = false;
    Request request([&](const Reply&) { answered = true; });
    request.code = code;
    request.account = stage->account;
    Guard([&] {
        stage->envelope.Unpack(*record, request);
        const Credentials& told = request.credentials;
        fuzzing::Expect(told.user == stage->credentials.user && told.password == stage->credentials.password,
                        "the credentials are deciphered");
        if (const World::Route* route = stage->world.FindRoute(code)) route->handler(request);
    });
    request.Answer();
    fuzzing::Expect(answered, "a request is answered");

    Clock& clock = stage->world.clock;
    const Time later = clock.Now() + std::chrono::seconds(5);
    while (const auto call = clock.TakeDue(later)) Guard(call);
    clock.ForwardTo(later);
    Guard([] { stage->world.accounts.Commit(); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::MakeScratch();
    stage.emplace();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const fuzzing::LogWatch watch;
    const std::string input(data, size);
    if (const auto record = stage->envelope.Open(input)) {
        Request request([](const Reply&) {});
        Guard([&] { stage->envelope.Unpack(*record, request); });
    }
    (void)stage->envelope.Rejection(input, stage->world.clock.Now());

    const std::size_t blank = input.find(' ');
    if (blank == std::string::npos) return 0;
    Serve(ChooseCode(support::ToInt(input.substr(0, blank), -1)), std::string_view(input).substr(blank + 1));
    return 0;
}
