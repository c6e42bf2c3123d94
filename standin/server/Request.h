#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "standin/server/Protocol.h"

namespace standin {

class Account;

// Thrown by a handler to answer its request with an error. Check before you change: nothing is rolled back.
struct Refusal : std::runtime_error {
    explicit Refusal(Error reason) : std::runtime_error("The request was refused"), error(reason) {}
    Error error;
};

inline void Require(bool condition, Error otherwise) {
    if (!condition) throw Refusal(otherwise);
}

// What a frame from the server says.
struct Reply {
    ProcessCode code{};
    std::string payload;
    Error error = Error::NoError;
};

// The code that a request is answered under unless its handler names another: the response that bears the request's
// name, or else the request's own code.
ProcessCode AnswerCode(ProcessCode request);

// Whom a request claims to come from. The password is already deciphered.
struct Credentials {
    std::string user;
    std::string password;
    std::string externalId;
    std::string device;

    bool operator==(const Credentials&) const = default;
};

// One request from a client. It gets exactly one answer; if its handler gives none, an empty one without error.
// The answer and any pushes leave in the order in which the handler made them.
class Request {
public:
    explicit Request(std::function<void(const Reply&)> send) : send_(std::move(send)) {}

    ProcessCode code{};
    std::string payload;
    int round = 0;
    // The date and number of the frame that bore it. With the device, they tell this request from every other one,
    // and a copy that the client sends again bears them too.
    std::string stamp;
    Credentials credentials;
    // The account that proved itself in this request. For a handler that is open to anyone: the account that last
    // did so on this connection, if any.
    Account* account = nullptr;

    // Refuses the request if there is no account.
    Account& Sender() const;

    void Answer(std::string text = {}) { Answer(AnswerCode(code), std::move(text)); }
    void Answer(ProcessCode as, std::string text = {}) { Answer(Reply{as, std::move(text)}); }
    void Fail(Error error, std::string text = {}) { Answer(Reply{AnswerCode(code), std::move(text), error}); }
    // Only the first answer counts.
    void Answer(const Reply& reply);
    bool Answered() const { return !send_; }

private:
    std::function<void(const Reply&)> send_;
};

}  // namespace standin
