#include "standin/server/World.h"

namespace standin {
namespace {

// Friends. Nobody has any yet, so the lists that the main menu polls are empty.
class Friends : public Feature {
public:
    explicit Friends(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetFriends, [](Request&) {});
        Handle(ProcessCode::GetProfileAvailibilityStatus, [](Request&) {});
        Handle(ProcessCode::GetAllChatNotif, [](Request&) {});
    }
};

}  // namespace

STANDIN_FEATURE(Friends);

}  // namespace standin
