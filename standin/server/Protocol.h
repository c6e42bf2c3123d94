#pragma once

#include "protocol/wire/AccountEnums.h"
#include "protocol/wire/Asset.h"
#include "protocol/wire/Error.h"
#include "protocol/wire/MatchEnums.h"
#include "protocol/wire/ProcessCode.h"

// The server shares codes and framing with the client, but none of its readers: it writes each payload itself.
namespace standin {

namespace wire = Lumo::Tarvelund::GameClient;

using wire::Asset;
using wire::Error;
using wire::HeroType;
using wire::Language;
using wire::ProcessCode;

}  // namespace standin
