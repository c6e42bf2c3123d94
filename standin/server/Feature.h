#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "standin/server/Request.h"

namespace standin {

class World;

// One part of the game on the server: its requests, its timers and whatever it keeps in accounts. To add one, derive,
// call Handle in the constructor, and write STANDIN_FEATURE(Name) in the .cpp file. Others reach it as
// world.Get<Name>(). Everything runs on the server's one thread.
class Feature {
public:
    explicit Feature(World& owner) : world(owner) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    // The hooks reach the features in the order of their names.

    // The account is new, or was just reset: give it what it starts with.
    virtual void OnAccountCreated(Account&) {}
    // A login was accepted. A feature that the player is in the middle of says so with login.Fail(...).
    virtual void OnLogin(Request& /*login*/) {}
    // The client asked to resume on a new connection, and was answered: push what it has missed.
    virtual void OnReconnect(Account&) {}
    // The account's connection is gone.
    virtual void OnDisconnect(Account&) {}

protected:
    using Handler = std::function<void(Request&)>;

    // The handler runs only for a request with good credentials, so it may rely on request.Sender().
    void Handle(ProcessCode code, Handler handler);
    void HandleForAnyone(ProcessCode code, Handler handler);

    template <class Self>
    void Handle(ProcessCode code, void (Self::*handler)(Request&)) {
        Handle(code, std::bind_front(handler, static_cast<Self*>(this)));
    }
    template <class Self>
    void HandleForAnyone(ProcessCode code, void (Self::*handler)(Request&)) {
        HandleForAnyone(code, std::bind_front(handler, static_cast<Self*>(this)));
    }

    World& world;
};

struct FeatureType {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<Feature> (*create)(World&);
};

bool RegisterFeature(const FeatureType& type);

#define STANDIN_FEATURE(Name)                                                                      \
    [[maybe_unused]] static const bool registered##Name = ::standin::RegisterFeature(              \
        {#Name, typeid(Name), [](::standin::World& world) -> std::unique_ptr<::standin::Feature> { \
             return std::make_unique<Name>(world);                                                 \
         }})

}  // namespace standin
