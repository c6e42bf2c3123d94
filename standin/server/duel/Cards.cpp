/*
 * Loads the card set from the content folder during construction.
 */
#include "standin/server/duel/Cards.h"

#include "standin/server/World.h"

namespace standin {

STANDIN_FEATURE(Cards);

Cards::Cards(World& owner) : Feature(owner), set_(owner.options.content) {}

}  // namespace standin
