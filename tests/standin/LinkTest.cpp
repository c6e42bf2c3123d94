/*
 * Exercises the connection itself: frames sent again, answers that fail, get lost or come late,
 * broken input, a stalled or closed link, and timers. Many tests send a prepared purchase and
 * count the card packs in the account, which tells whether a request was carried out, while the
 * messages taken tell how it was answered. Planned faults are set on the server before the request
 * that they are to hit, and delays pass through Advance instead of real waiting, except in the
 * last test.
 */
#include <future>

#include <gmock/gmock.h>

#include "TestClient.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/player/Inventory.h"
#include "support/Random.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using enum ProcessCode;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

auto Is(ProcessCode code, Error error = Error::NoError) {
    return testing::AllOf(Field(&Message::code, code), Field(&Message::error, error));
}

// The answer bears the number of the request, by which the client knows whose it is.
auto Answers(const std::string& request) {
    return Field(&Message::number,
                 wire::ReadFrame(request, wire::CryptographicAlgorithm::MasterKey())->Text(wire::Field::Numb));
}

// purchase is one fixed frame: sent twice it is a resend, whereas client.Frame makes a new request
// with the same content.
class LinkTest : public StandinTest {
protected:
    // A request that shows how often it was carried out.
    const std::string purchase = client.Frame(BuyMarketItem, "10");
    // A new account holds two of these packs and each purchase adds one: three packs mean one
    // purchase.
    int Purchases() { return server.Read<Inventory>(id).Count(Asset::NormalCardPack_2) - 2; }
};

TEST_F(LinkTest, AResentFrameIsCarriedOutOnceAndAnsweredOncePerConnection) {
    client.Send(purchase + purchase);
    const std::vector<Message> answers = client.Take();
    ASSERT_THAT(answers, ElementsAre(Is(BuyMarketItemResponse)));

    client.Reconnect();
    client.Send(purchase + purchase);
    // The frame is compared byte for byte, so the first answer is repeated and not composed anew.
    EXPECT_THAT(client.Take(), ElementsAre(Field(&Message::frame, answers[0].frame)));
    EXPECT_EQ(Purchases(), 1);
    EXPECT_TRUE(server.Requests().back().resent);
    // The test sent nothing after the reconnect but the resent frame, and the player counts as
    // online.
    EXPECT_TRUE(server.Do([&](World& world) { return world.IsOnline(id); }));
}

TEST_F(LinkTest, TheSameNumberOnAnotherFrameIsANewRequest) {
    const wire::CipherKey& key = wire::CryptographicAlgorithm::MasterKey();
    wire::MessageRecord afterRestart = wire::ReadFrame(purchase, key).value();
    // Only this field differs, while the number stays: a request is known again by its whole frame
    // and not by its number alone.
    afterRestart[wire::Field::Date] = "260110100000";
    client.Send(purchase + wire::WriteFrame(afterRestart, key));
    EXPECT_EQ(client.Take().size(), 2u);
    EXPECT_EQ(Purchases(), 2);
}

TEST_F(LinkTest, AnAnswerCanBeAnErrorLostOrLate) {
    // The three plans are used up in this order by the next purchases, and the request for the
    // profile takes none of them.
    server.FailNext(BuyMarketItem, Error::ServerIsUnderMaintenance);
    server.LoseNext(BuyMarketItem);
    server.DelayNext(BuyMarketItem, 20s);
    EXPECT_EQ(client.Ask(GetProfile).error, Error::NoError);

    EXPECT_THAT(client.Ask(BuyMarketItem, "10"), Is(BuyMarketItemResponse, Error::ServerIsUnderMaintenance));
    EXPECT_EQ(Purchases(), 0);

    // A lost answer still means a purchase. The resend brings the answer, and the count stays at
    // 1.
    client.Send(purchase);
    EXPECT_THAT(client.Take(), IsEmpty());
    client.Send(purchase);
    EXPECT_THAT(client.Take(), ElementsAre(testing::AllOf(Is(BuyMarketItemResponse), Answers(purchase))));
    EXPECT_EQ(Purchases(), 1);

    const std::string slow = client.Frame(BuyMarketItem, "10");
    client.Send(slow + slow);
    EXPECT_THAT(client.Take(), IsEmpty());
    // What is pushed meanwhile queues behind the late answer, so the order of messages is kept:
    // both appear once 19 and 1 seconds have passed.
    server.Push({OpponentChat, "7"});
    server.Advance(19s);
    EXPECT_THAT(client.Take(), IsEmpty());
    server.Advance(1s);
    const std::vector<Message> late = client.Take();
    ASSERT_THAT(late, ElementsAre(testing::AllOf(Is(BuyMarketItemResponse), Answers(slow)), Is(OpponentChat)));
    EXPECT_EQ(late[1].number, "");
    EXPECT_EQ(Purchases(), 2);
}

// What was planned for a request holds for every copy of it: the client sends a frame again while its answer is late,
// and once it has given the connection up, on the next one.
TEST_F(LinkTest, WhatIsPlannedForARequestHoldsForEveryCopyOnAnyConnection) {
    server.DelayNext(BuyMarketItem, 20s);
    const std::string slow = client.Frame(BuyMarketItem, "10");
    client.Send(slow);
    server.Advance(5s);
    client.Send(slow);
    client.Reconnect();
    client.Send(slow);
    EXPECT_THAT(client.Take(), IsEmpty());
    server.Push({OpponentChat, "7"});
    // 5 seconds passed before the resend, so 14 more make 19 and the next one makes 20. The delay
    // counts from the first copy; neither a resend nor a new connection starts it again.
    server.Advance(14s);
    EXPECT_THAT(client.Take(), IsEmpty());
    server.Advance(1s);
    EXPECT_THAT(client.Take(), ElementsAre(testing::AllOf(Is(BuyMarketItemResponse), Answers(slow)), Is(OpponentChat)));

    server.FailNext(BuyMarketItem, Error::ServerIsUnderMaintenance);
    const std::string refused = client.Frame(BuyMarketItem, "10");
    client.Send(refused);
    // The first refusal goes with the old connection. The copy gets the same error, though the
    // plan for a failure is used up.
    client.Reconnect();
    client.Send(refused);
    EXPECT_THAT(client.Take(), ElementsAre(Is(BuyMarketItemResponse, Error::ServerIsUnderMaintenance)));
    EXPECT_EQ(Purchases(), 1);
}

// A server says "duplicate" of a request that it has already, so what it says so of has been carried out. One that it
// refuses was not, and keeps its refusal.
TEST_F(LinkTest, ADuplicateIsSaidOnlyOfARequestThatWentThrough) {
    server.DuplicateNext(BuyMarketItem);
    const Message duplicate = client.Ask(BuyMarketItem, "10");
    EXPECT_THAT(duplicate, Is(BuyMarketItemResponse, Error::RequestIsDuplicated));
    EXPECT_EQ(duplicate.payload, "");
    EXPECT_EQ(Purchases(), 1);

    server.DuplicateNext(BuyMarketItem);
    const Message refused = client.Ask(BuyMarketItem, "no such package");
    EXPECT_NE(refused.error, Error::NoError);
    EXPECT_NE(refused.error, Error::RequestIsDuplicated);
    // The refused request used up the plan, so this purchase is answered plainly.
    EXPECT_THAT(client.Ask(BuyMarketItem, "10"), Is(BuyMarketItemResponse));
    EXPECT_EQ(Purchases(), 2);
}

TEST_F(LinkTest, TheLinkCanBeStalledCutAndRefused) {
    const int sent = server.FramesSent();
    server.SetStalled(true);
    client.Send(purchase);
    // A stalled server neither carries out nor answers what it is sent; the frame waits and is
    // handled once the stall ends.
    EXPECT_EQ(Purchases(), 0);
    EXPECT_EQ(server.FramesSent(), sent);
    server.SetStalled(false);
    EXPECT_THAT(client.Take(), ElementsAre(Is(BuyMarketItemResponse)));

    server.SetReachable(false);
    EXPECT_TRUE(client.WasClosed());
    EXPECT_FALSE(server.Do([&](World& world) { return world.IsOnline(id); }));
    EXPECT_THROW(client.Reconnect(), std::runtime_error);
    server.SetReachable(true);
    client.Reconnect();
    EXPECT_THAT(client.Ask(Reconnect), Is(Reconnect));
}

TEST_F(LinkTest, BadFramesGetTheirErrorAndOnlyGarbageEndsAConnection) {
    std::string forged = purchase;
    // Picks a character that differs from the one there, whatever it was. The number stays
    // readable, so the answer can still name the request.
    forged.back() = forged.back() == '0' ? '1' : '0';
    client.Send(forged);
    EXPECT_THAT(client.Take(),
                ElementsAre(testing::AllOf(Is(BuyMarketItemResponse, Error::SecurityError), Answers(purchase))));
    EXPECT_EQ(Purchases(), 0);
    EXPECT_THAT(client.Ask(SetVasID), Is(SetVasIDResponse, Error::RequestWasNotSuccessfull));
    EXPECT_THAT(client.Ask(UseMarketItem, "two#1"), Is(UseMarketItemResponse, Error::FormatError));

    TestClient vandal(server);
    vandal.Send("GET / HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(vandal.WasClosed());

    // Byte by byte, the frame has to be gathered before it can be read. That the purchase succeeds
    // also shows that the forged copy was not remembered in its place.
    for (const char byte : purchase) client.Send({&byte, 1});
    EXPECT_THAT(client.Take(), ElementsAre(Is(BuyMarketItemResponse)));
}

// An internal error is logged, which fails the test.
TEST_F(LinkTest, EveryRequestIsAnsweredWhateverItsPayload) {
    // Payloads join up to seven pieces: separators, numbers up to the largest of 32 bits, text
    // outside ASCII and a byte that is not valid UTF-8. The seed is fixed, so that a failure can
    // be repeated.
    const std::vector<std::string> pieces = {"",  "0", "1", "01", "011",  "-1",   "2",    "59",    "2147483647",
                                             "#", "#", " ", "$",  "G101", "کارت", "\xff", "cancel"};
    support::Random random(7);
    for (const support::EnumMember& member : DescribeEnum(ProcessCode{})) {
        const auto code = static_cast<ProcessCode>(member.value);
        if (code == InvalidProcessCode || code == ChangePassword) continue;
        for (int length = 0; length < 8; ++length) {
            std::string payload;
            for (int i = 0; i < length; ++i) payload += random.Pick(pieces);
            EXPECT_NE(client.Ask(code, payload).error, Error::ServerInternalError) << member.name << " " << payload;
        }
    }
}

TEST_F(LinkTest, AFrameLargerThanTheSocketTakesArrivesWhole) {
    const std::string text(6'000'000, 'x');
    server.Push({MessageFromOpponent, text});
    const std::vector<Message> messages = client.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].payload == text);
}

TEST_F(LinkTest, TimersFireInOrderAtTheirOwnTimes) {
    std::vector<Timer> timers(3);
    server.Do([&](World& world) {
        const auto tell = [&world, start = world.clock.Now(), this] {
            world.Push(id, OpponentChat, FieldText(WholeSeconds(world.clock.Now() - start)));
        };
        timers[0] = world.clock.After(30s, tell);
        timers[1] = world.clock.After(20s, tell);
        // At 10 seconds this cancels the timer for 20, and puts one for 15 in its own place before
        // it reports. The running callback must therefore outlive the replacement of its handle.
        // The timer for 30 is untouched, which gives 10 15 30.
        timers[2] = world.clock.After(10s, [&, tell] {
            timers[1].Cancel();
            timers[2] = world.clock.After(5s, tell);
            tell();
        });
    });
    server.Advance(1h);
    EXPECT_EQ(List(" ", client.Take(), &Message::payload), "10 15 30");
}

TEST(RunningClock, TimersFireByThemselves) {
    Options options = TestOptions();
    options.clockStandsAt.reset();
    std::promise<void> fired;
    Timer timer;
    // Declared last and so destroyed first, before the promise and the timer that its callback
    // uses.
    Server server(options);
    server.Do([&](World& world) { timer = world.clock.After(20ms, [&] { fired.set_value(); }); });
    EXPECT_EQ(fired.get_future().wait_for(5min), std::future_status::ready);
}

}  // namespace
}  // namespace standin
