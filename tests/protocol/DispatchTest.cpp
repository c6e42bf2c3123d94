/*
 * Follows a reply from its code and error through its payload to the request that takes it.
 * Receive and AnswerUnder produce a ParseResult, and HandleServerRespond offers it to the requests
 * that AddRequest registered, returning the taker or null. A reply without a message number is
 * matched by its code, newest request first; one that answers a number goes to that request alone.
 * The waiting requests are shared state, which the fixture clears between tests.
 */
#include <fmt/format.h>

#include "Replies.h"
#include "protocol/link/NetRequest.h"
#include "protocol/payloads/ProfileRecords.h"
#include "protocol/payloads/SocialRecords.h"
#include "protocol/wire/StringUtilities.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Dispatch, CodeAndErrorAreCheckedBeforeThePayload) {
    // The body "2205" is a readable event list for 1011, so a null value shows that the error kept
    // it from being read as one. An unknown code is reported even when the error field is missing
    // too, whereas a known code with a missing or unreadable error field yields no code at all.
    const struct {
        int code;
        std::optional<std::string> erro;
        std::optional<ProcessCode> resultCode;
        Error error;
    } cases[]{
        {1013, std::nullopt, ProcessCode::InvalidProcessCode, Error::FormatError},
        {1011, "115", ProcessCode::LastEvent, Error::InvalidError},
        {1011, "16", ProcessCode::LastEvent, Error::WrongTurn},
        {1011, "99", ProcessCode::LastEvent, Error::InFriendlyGame},
        {1011, std::nullopt, std::nullopt, Error::ProcessError},
        {1011, "x", std::nullopt, Error::ProcessError},
    };
    for (const auto& [code, erro, resultCode, error] : cases) {
        const ParseResult reply = Receive(code, "2205", erro);
        EXPECT_EQ(reply.ProcessCode, resultCode) << reply.Dump();
        EXPECT_EQ(reply.ErrorType, error) << reply.Dump();
        EXPECT_EQ(reply.ObjectValue, nullptr) << reply.Dump();
    }
}

TEST(Dispatch, BeingInAFriendlyGameCarriesTheChallengeWhateverTheCode) {
    // Code 1019 would normally carry a profile; error 99 alone decides that the text is read as a
    // challenge.
    const ParseResult reply = Receive(1019, "12#1#Fox", "99");
    EXPECT_EQ(reply.ErrorType, Error::InFriendlyGame);
    EXPECT_EQ(reply.Value<Profile>(), nullptr);
    EXPECT_EQ(reply.Value<Challenge>()->EnemyNickName, "Fox");
}

TEST(Dispatch, PlainRepliesKeepOrDropTheirText) {
    for (const int code : {21, 1001, 1028, 1039, 1075, 2116}) ExpectReads(code, "a#b", "ObjectValue[a#b]");
    // Being refused with NoError means that the reply is accepted but its text is dropped.
    for (const int code : {1004, 1006, 1021, 1025, 1046, 1047, 1048, 1049, 1050, 1055, 1056, 1072, 1073, 1076, 1084})
        ExpectRefused(code, {"a#b"}, Error::NoError);
    for (const int code : {1003, 1005, 2124}) {
        EXPECT_TRUE(Receive(code, std::nullopt).Succeeded()) << code;
        EXPECT_EQ(Receive(code, std::nullopt).ObjectValue, nullptr) << code;
    }
    // An absent text is not an empty one: a code that keeps its text needs one to be there.
    EXPECT_EQ(Receive(1075, std::nullopt).ErrorType, Error::FormatError);
}

TEST(Dispatch, CredentialsAreDecodedButNeverDumped) {
    const ParseResult registered = Receive(1005, "001003x15yz3271002");
    EXPECT_EQ(*registered.Value<std::string>(), "xyz");
    EXPECT_THAT(registered.Dump(), Not(HasSubstr("xyz")));
    ExpectRefused(1005, {"xyz"}, Error::ProcessError);

    const ParseResult recovered = Receive(4001, "1#fox#hunter2");
    EXPECT_THAT(*recovered.Value<AccountRecoveryModel>(), testing::FieldsAre(true, "fox", "hunter2"));
    EXPECT_THAT(recovered.Dump(), AllOf(Not(HasSubstr("fox")), Not(HasSubstr("hunter2"))));
    // With a first field of 2 the name and password are discarded, although they were sent.
    EXPECT_THAT(*Receive(4001, "2#a#b").Value<AccountRecoveryModel>(), testing::FieldsAre(false, "", ""));
    ExpectRefused(4001, {"x", "1#fox"}, Error::ProcessError);
}

// The requests that a test leaves waiting hold on to its locals.
class Routing : public testing::Test {
protected:
    // The test body's locals are already gone here, so the callbacks may be dropped but not run.
    ~Routing() override { NetRequestManager::Clear(); }
};

TEST_F(Routing, TheNewestRequestThatWantsAReplyTakesIt) {
    using namespace NetRequestManager;
    constexpr auto code = ProcessCode::LoginReponse;
    std::vector<std::string> offers;
    const auto takes = [&](std::string tag) {
        return [&offers, tag](NetRequest& request, const ParseResult& reply) {
            offers.push_back(*request.userdesc);
            return !request.IsInvalid(7, tag) && request.Return(reply.ErrorType, NetRequest::Result::NotHandled);
        };
    };
    // Newest first, the error reply is offered to c, which declines because its caller is 8 and
    // not 7, and then to b, which takes it and leaves the list. The next one goes past c to a, and
    // the last finds only c. Hence the order c, b, c, a, c.
    const auto oldest = AddRequest(code, takes("a"), 7, "a");
    const auto middle = AddRequest(code, takes("b"), 7, "b");
    AddRequest(code, takes("c"), 8, "c");
    // Without a callback nothing is registered, so d never appears among the offers.
    EXPECT_EQ(AddRequest(code, nullptr, 7, "d"), nullptr);

    EXPECT_EQ(HandleServerRespond(Receive(1003, "")), nullptr);
    EXPECT_EQ(HandleServerRespond(ParseResult()), nullptr);
    EXPECT_EQ(HandleServerRespond(Receive(1001, "", "5")), middle);
    EXPECT_EQ(middle->error, Error::UserIsPlaying);
    EXPECT_EQ(middle->result, NetRequest::Result::NotHandled);
    EXPECT_EQ(HandleServerRespond(Receive(1001, "")), oldest);
    EXPECT_EQ(HandleServerRespond(Receive(1001, "")), nullptr);
    EXPECT_THAT(offers, ElementsAre("c", "b", "c", "a", "c"));
}

TEST_F(Routing, ARequestMadeInACallbackWaitsForTheNextReply) {
    using namespace NetRequestManager;
    constexpr auto code = ProcessCode::PairingResponse;
    std::shared_ptr<NetRequest> inner;
    const auto quietly = [](NetRequest& request, const ParseResult&) {
        return request.Return(std::nullopt, NetRequest::Result::Handled);
    };
    const auto asksAgain = [&](NetRequest&, const ParseResult&) {
        // The new request would accept any reply, so the null result of the first call proves that
        // it was not offered the reply during which it was made.
        inner = AddRequest(code, quietly, NetRequest::NoCaller, std::nullopt);
        return false;
    };
    AddRequest(code, asksAgain, 1, "");

    EXPECT_EQ(HandleServerRespond(Receive(1003, "")), nullptr);
    // Being newest, inner is asked before the outer callback could run again and replace it. The
    // reply's error 4 does not reach it, because the callback passes no error to Return.
    EXPECT_EQ(HandleServerRespond(Receive(1003, "", "4")), inner);
    EXPECT_EQ(inner->error, Error::NoError);
    EXPECT_FALSE(inner->IsInvalid(NetRequest::NoCaller, std::nullopt));
    EXPECT_TRUE(inner->IsInvalid(NetRequest::NoCaller, ""));
}

// A reply that bears a message number, as an answer does.
ParseResult AnswerUnder(int number, int code) {
    // No text is set, since routing looks at the code and number only.
    MessageRecord record;
    record[Field::Code] = std::to_string(code);
    record[Field::Numb] = fmt::format("{:06}", number);
    record[Field::Erro] = "0";
    return HandleMessage::HandleReceiveMessage(record);
}

TEST_F(Routing, AnAnswerGoesOnlyToTheRequestWhoseNumberItBears) {
    using namespace NetRequestManager;
    constexpr int login = 1001;
    constexpr int profile = 1019;
    constexpr int decks = 1024;
    std::vector<std::string> offers;
    std::map<std::string, int> numbers{{"none", 0}};
    std::map<std::string, std::shared_ptr<NetRequest>> waiting;
    // As the client sends them: each request under a new number, some without a callback, and some of those without
    // a code that their answer bears.
    const auto send = [&](const std::string& name, std::optional<int> answer, bool withCallback) {
        // The name is copied because the callback runs after send has returned, when the argument
        // may be gone. The callback accepts whatever it is offered, so a wrong offer would show.
        const auto takes = [&offers, name](NetRequest& request, const ParseResult&) {
            offers.push_back(name);
            return request.Return(std::nullopt, NetRequest::Result::Handled);
        };
        const auto code = answer ? std::optional(static_cast<ProcessCode>(*answer)) : std::nullopt;
        // A callback needs a known answer code: the optional is dereferenced here without a check.
        waiting[name] = withCallback ? AddRequest(*code, takes, NetRequest::NoCaller, name) : nullptr;
        numbers[name] = StringUtilities::GetNewMessageNumber();
        Sent(numbers[name], code);
        if (waiting[name]) waiting[name]->number = numbers[name];
    };
    send("unasked", std::nullopt, false);
    send("older", login, true);
    send("newer", login, true);
    send("profile", profile, true);
    send("decks", decks, false);
    send("latest", login, true);
    // Drawn after every send and never passed to Sent, so it lies above the last number in use.
    numbers["unsent"] = StringUtilities::GetNewMessageNumber();

    enum class Drop { No, AsRepeat, AsUnasked };
    // The rows are one continuous sequence, and their order matters: each depends on the numbers
    // and requests used up by those before it.
    const struct {
        const char* bears;  // Null for a push.
        int code;
        const char* taker;
        Drop drop;
    } replies[]{
        // The older request's answer comes first, then a copy of it, then the newer one's.
        {"older", login, "older", Drop::No},
        {"older", login, nullptr, Drop::AsRepeat},
        {"newer", login, "newer", Drop::No},
        // A frame of another code under a request's number belongs to the dispatcher, and leaves the number awaited
        // for the answer that comes after it. Only that answer uses the number up.
        {"profile", login, nullptr, Drop::No},
        {"profile", login, nullptr, Drop::No},
        {"profile", profile, "profile", Drop::No},
        {"profile", profile, nullptr, Drop::AsRepeat},
        // So too for a request that nobody waits on, when its answer's code is known.
        {"decks", login, nullptr, Drop::No},
        {"decks", decks, nullptr, Drop::No},
        {"decks", decks, nullptr, Drop::AsRepeat},
        // When it is not, the first frame under its number is its answer.
        {"unasked", login, nullptr, Drop::No},
        {"unasked", decks, nullptr, Drop::AsRepeat},
        // A number above the last one sent answers nothing that was sent; one below the first is left alone.
        {"unsent", decks, nullptr, Drop::AsUnasked},
        {"unsent", login, nullptr, Drop::AsUnasked},
        {"none", login, nullptr, Drop::No},
        // Pushes go by their code.
        {nullptr, login, "latest", Drop::No},
        {nullptr, login, nullptr, Drop::No},
    };
    for (const auto& reply : replies) {
        const std::string bears = reply.bears ? reply.bears : "push";
        const ParseResult data = reply.bears ? AnswerUnder(numbers.at(bears), reply.code) : Receive(reply.code, "");
        const std::string what = fmt::format("{} {}", bears, reply.code);
        // Both questions come before the reply is handed over. Afterwards its number would be used
        // up, and a first answer would look like its own repeat.
        EXPECT_EQ(IsRepeat(data), reply.drop == Drop::AsRepeat) << what;
        EXPECT_EQ(IsUnasked(data), reply.drop == Drop::AsUnasked) << what;
        EXPECT_EQ(HandleServerRespond(data), reply.taker ? waiting.at(reply.taker) : nullptr) << what;
    }
    // By code alone the newest login request would have been offered the first answer. Each
    // callback ran once, and "latest" only for the push.
    EXPECT_THAT(offers, ElementsAre("older", "newer", "profile", "latest"));
    // A request still knows its own number after it was answered, and a push is nobody's own
    // reply.
    EXPECT_TRUE(waiting.at("profile")->IsOwnReply(AnswerUnder(numbers.at("profile"), profile)));
    EXPECT_FALSE(waiting.at("profile")->IsOwnReply(AnswerUnder(numbers.at("latest"), profile)));
    EXPECT_FALSE(waiting.at("profile")->IsOwnReply(Receive(profile, "")));
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
