#include "standin/server/Payload.h"
#include "standin/server/World.h"

namespace standin {
namespace {

// The ticket league. None is running; the client drops empty fields, so even that must be told in full.
class TicketLeague : public Feature {
public:
    explicit TicketLeague(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetCurrentTicketLeagueLeaderboardMeta, [](Request& request) {
            const int cacheSeconds = 600;
            const std::string league =
                Fields("$$", "-", "NotActive", 0, 0, 0, 0, 0, 0, 0, 0, "NULL", "NULL", 0,
                       /*rows*/ "-#1#0#0#0", /*rewards*/ "1#1#0#NULL#NULL", /*coefficients*/ "1#1#1");
            request.Answer(Fields("@@", 0, cacheSeconds, Fields("$$$", league, "NULL#NULL")));
        });
    }
};

}  // namespace

STANDIN_FEATURE(TicketLeague);

}  // namespace standin
