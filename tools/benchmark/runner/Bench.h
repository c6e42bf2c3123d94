#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Meter.h"

// A scenario is a file in scenarios/ that defines a `Scenario` at namespace scope. It runs in a process of its own and
// reports the rows of the table.
namespace bench {

struct Scenario {
    // Of several rounds, each row's best counts.
    Scenario(std::string name, void (*run)(), int rounds = 3);

    static std::vector<Scenario>& All();

    std::string name;
    void (*run)();
    int rounds;
};

// What the reference program measured in the same round.
struct Reference {
    double frame = 0;
    double firstFrame = 0;
    double megabytes = 0;
};
const Reference& GetReference();
constexpr const char* ReferenceVariable = "BENCH_REFERENCE";

// The figure is met when `value` is at most `limit` times `base`.
void Report(std::string_view label, double value, std::string_view unit, double base, double limit);

}  // namespace bench
