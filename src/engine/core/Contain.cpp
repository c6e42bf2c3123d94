/*
 * Turns a std::exception that escapes the action into a log entry and a false result; whatever
 * else is thrown passes through.
 */
#include "engine/core/Contain.h"

#include "support/Log.h"

namespace engine {

bool Contain(std::string_view where, FunctionRef<void()> action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, where);
        return false;
    }
}

}  // namespace engine
