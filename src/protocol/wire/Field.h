#pragma once

#include "support/Describe.h"

namespace Lumo::Tarvelund::GameClient {

// The fields of a message, in the order in which they are written. A tag is the name in upper case.
enum class Field { User, Pass, Code, Numb, Desc, Date, Vers, Erro, Devi, Cver, Rund, Oaut };
DESCRIBE_ENUM(Field, User, Pass, Code, Numb, Desc, Date, Vers, Erro, Devi, Cver, Rund, Oaut);

}  // namespace Lumo::Tarvelund::GameClient
