#include "standin/server/features/Adventure.h"

#include "standin/server/Payload.h"
#include "standin/server/World.h"

namespace standin {
namespace {

// The adventure. It has no map yet: only the summary that a login asks for.
class Adventure : public Feature {
public:
    explicit Adventure(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetAdventureSummary, [](Request& request) {
            const auto& progress = request.Sender().Read<AdventureProgress>();
            request.Answer(Fields("#", progress.passed, progress.passed, progress.domination));
        });
    }
};

}  // namespace

STANDIN_FEATURE(Adventure);

}  // namespace standin
