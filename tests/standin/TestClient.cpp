/*
 * Implements the test client on the real wire format. Ask builds a frame from the current
 * credentials, sends it and reads until the answer with the same number arrives, while other
 * messages wait in the inbox for Take. Reading goes from socket to splitter to deciphered record,
 * and it blocks the calling thread.
 */
#include "TestClient.h"

#include "protocol/link/Message.h"
#include "protocol/link/Socket.h"
#include "standin/server/Payload.h"
#include "support/Numbers.h"

namespace standin {

using namespace std::chrono_literals;
using wire::Field;

Options TestOptions(std::uint32_t seed) {
    Options options = Options::Installed();
    options.pictures.clear();
    options.seed = seed;
    options.clockStandsAt = std::chrono::sys_days(2026y / 1 / 10) + 9h;
    // Building the options also sets the key that Ask and Read decipher with, so this must run
    // before a client talks.
    wire::CryptographicAlgorithm::SetMasterKey(wire::ParseCipherKey(options.masterKey).value());
    return options;
}

wire::ParseResult Message::Parsed() const {
    return wire::Message::ParseMessage(frame, true, true);
}

TestClient::TestClient(Server& server, std::string device) : server_(server) {
    // Counted across all clients in the process, so unnamed devices get different names even on
    // different servers.
    static int devices = 0;
    credentials.device = device.empty() ? "device-" + FieldText(++devices) : std::move(device);
    Reconnect();
}

TestClient::~TestClient() = default;

AccountId TestClient::SignUp(const std::function<void(Account&)>& prepare) {
    const AccountLogin login = server_.CreateAccount(prepare);
    EXPECT_EQ(LogIn(login.user, login.password).error, Error::NoError);
    return login.id;
}

Message TestClient::LogIn(std::string user, std::string password) {
    // The credentials stay set after the call, even if the login is refused, and go into each
    // later frame.
    credentials.user = std::move(user);
    credentials.password = std::move(password);
    return Ask(ProcessCode::Login, "#");
}

Message TestClient::Ask(ProcessCode code, const std::string& payload) {
    const std::string frame = Frame(code, payload);
    // Frame does not set a number itself, so it is read back from the finished frame.
    const std::string number = wire::ReadFrame(frame, wire::CryptographicAlgorithm::MasterKey())->Text(Field::Numb);
    Send(frame);
    while (true) {
        // A keep-alive yields no message, and value() would then throw. Take therefore reads up to
        // the echo it asked for.
        const Message message = Read().value();
        if (message.number == number) return message;
        inbox_.push_back(message);
    }
}

// The echo of a keep-alive comes behind all that was sent before it.
std::vector<Message> TestClient::Take() {
    Send(wire::KeepAlivePacket);
    while (const std::optional<Message> message = Read()) inbox_.push_back(*message);
    return std::exchange(inbox_, {});
}

std::string TestClient::Frame(ProcessCode code, const std::string& payload) const {
    wire::MessageRecord record;
    record[Field::User] = credentials.user;
    record[Field::Pass] = credentials.password;
    record[Field::Oaut] = credentials.externalId;
    record[Field::Devi] = credentials.device;
    record[Field::Rund] = FieldText(round);
    record[Field::Code] = FieldText(code);
    record[Field::Desc] = payload;
    return wire::Message::CreateMessage(record).value();
}

void TestClient::Send(std::string_view bytes) {
    socket_->Write(bytes);
}

void TestClient::Disconnect() {
    socket_.reset();
    // Half a frame from the old connection would corrupt the first one of the next. The inbox is
    // kept, so messages already read survive.
    splitter_ = {};
    server_.WaitUntilIdle();
}

void TestClient::Reconnect() {
    Disconnect();
    socket_ = wire::Socket::Connect(*wire::IpAddress::Parse("127.0.0.1"), server_.GamePort(), 60s, 100ms,
                                    [] { return true; });
    if (!socket_) throw std::runtime_error("The server refused the connection");
}

bool TestClient::WasClosed() {
    const std::string bytes = socket_->Read();
    // The bytes read while waiting are kept, so a later Read still finds their frames.
    splitter_.Append(bytes);
    return bytes.empty();
}

std::optional<Message> TestClient::Read() {
    std::optional<std::string> frame;
    // Frames that are already complete are used up before the socket is read again, since that
    // read could block.
    while (!(frame = splitter_.Next())) {
        if (WasClosed()) throw std::runtime_error("The server closed the connection");
    }
    if (frame == wire::KeepAlivePacket) return std::nullopt;
    const wire::MessageRecord record = wire::ReadFrame(*frame, wire::CryptographicAlgorithm::MasterKey()).value();
    return Message{{static_cast<ProcessCode>(support::ParseInt(record.Text(Field::Code))), record.Text(Field::Desc),
                    static_cast<Error>(support::ParseInt(record.Text(Field::Erro)))},
                   record.Text(Field::Numb),
                   *frame};
}

}  // namespace standin
