/*
 * Keeps the list of scenarios and carries figures between processes: the reference's come in
 * through an environment variable, and a scenario's rows go out as tab-separated lines, which the
 * runner splits again.
 */
#include "Bench.h"

#include <sstream>

#include <fmt/format.h>

namespace bench {

Scenario::Scenario(std::string name, void (*run)(), int rounds) : name(std::move(name)), run(run), rounds(rounds) {
    All().push_back(*this);
}

std::vector<Scenario>& Scenario::All() {
    // Made on first use, so scenarios in other files can register themselves during static
    // initialisation in whatever order.
    static std::vector<Scenario> all;
    return all;
}

const Reference& GetReference() {
    static const Reference reference = [] {
        Reference read;
        const char* figures = std::getenv(ReferenceVariable);
        std::istringstream(figures ? figures : "") >> read.frame >> read.firstFrame >> read.megabytes;
        return read;
    }();
    return reference;
}

void Report(std::string_view label, double value, std::string_view unit, double base, double limit) {
    fmt::print("{}\t{}\t{}\t{}\t{}\n", label, value, unit, base, limit);
}

}  // namespace bench
