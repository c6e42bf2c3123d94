/*
 * Makes the features and connects them to each other and to the requests that they handle. The
 * World's constructor goes through the registered types and makes each by way of Get, so a type
 * must be registered before the World is made. The features' constructors may call Get for others
 * and add their routes, which FindRoute then looks up by code.
 */
#include "standin/server/World.h"

#include <algorithm>

#include "support/Describe.h"

namespace standin {
namespace {

// Sorted by name, so that the order of linking decides nothing.
std::vector<FeatureType>& FeatureTypes() {
    // Made on the first call, so registration during static initialization works whichever source
    // file is initialized first.
    static std::vector<FeatureType> types;
    return types;
}

}  // namespace

bool RegisterFeature(const FeatureType& type) {
    auto& types = FeatureTypes();
    types.insert(std::ranges::upper_bound(types, type.name, {}, &FeatureType::name), type);
    return true;
}

void Feature::Handle(ProcessCode code, Handler handler) {
    world.AddRoute(code, {std::move(handler)});
}

void Feature::HandleForAnyone(ProcessCode code, Handler handler) {
    world.AddRoute(code, {.handler = std::move(handler), .openToAnyone = true});
}

World::World(Options settings, Players& players)
    : options(std::move(settings)),
      clock(options.clockStandsAt),
      random(options.seed),
      accounts(options.data),
      players_(players) {
    for (const FeatureType& type : FeatureTypes()) byName_.push_back(&Get(type.type));
}

// A feature goes before those that it asked for when it was made.
World::~World() {
    while (!features_.empty()) features_.pop_back();
}

Feature& World::Get(std::type_index type) {
    for (const auto& [made, feature] : features_) {
        if (made == type) return *feature;
    }
    const auto known = std::ranges::find(FeatureTypes(), type, &FeatureType::type);
    if (known == FeatureTypes().end()) throw std::logic_error(std::string("No STANDIN_FEATURE for ") + type.name());
    std::unique_ptr<Feature> feature = known->create(*this);
    // Added once its constructor has returned, hence behind whatever that constructor asked for.
    // Two constructors must not ask for each other: neither would be found here, and the calls
    // would recurse without end.
    return *features_.emplace_back(type, std::move(feature)).second;
}

Account& World::CreateAccount() {
    Account& account = accounts.Add();
    ResetAccount(account);
    return account;
}

void World::ResetAccount(Account& account) {
    // Wiping comes first, or it would undo what the features are about to write.
    accounts.Wipe(account);
    for (Feature* feature : Features()) feature->OnAccountCreated(account);
}

void World::Push(AccountId account, ProcessCode code, std::string payload, Error error) {
    players_.Push(account, {code, std::move(payload), error});
}

void World::AddRoute(ProcessCode code, Route route) {
    if (!routes_.emplace(code, std::move(route)).second) {
        throw std::logic_error("Two features handle " + support::EnumName(code));
    }
}

const World::Route* World::FindRoute(ProcessCode code) const {
    const auto found = routes_.find(code);
    return found == routes_.end() ? nullptr : &found->second;
}

}  // namespace standin
