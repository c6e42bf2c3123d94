#include "standin/server/World.h"

namespace standin {
namespace {

// The periodic league. No period has ended yet, so nobody has a previous standing; the main menu waits to hear so.
class Leagues : public Feature {
public:
    explicit Leagues(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetPreviousLeagueStanding, [](Request&) {});
    }
};

}  // namespace

STANDIN_FEATURE(Leagues);

}  // namespace standin
