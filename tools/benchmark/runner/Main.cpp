/*
 * Runs the benchmark as a parent that starts other processes and reads their output. For each
 * round Measure runs the reference program, hands its figures on through the environment, and
 * starts this same executable again with the run option, which makes Main call a single scenario.
 * The rows that come back are merged by label, and PrintTable compares them with their limits. A
 * missed limit or an exception ends in a failing exit code.
 */
#include <filesystem>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Bench.h"
#include "support/Text.h"

namespace bench {
namespace {

constexpr std::string_view RunOption = "--run";

struct Row {
    std::string label;
    double value = 0;
    std::string unit;
    double base = 0;
    double limit = 0;

    double Ratio() const { return value / base; }
    // With a base of 0, a positive value gives an infinite ratio and a value of 0 gives NaN; both
    // fail the comparison, so the row counts as missed.
    bool Met() const { return Ratio() <= limit; }
};

// What the program prints. Throws when it fails.
std::string Run(std::vector<std::string> command, bool countCpu) {
    // The pointers lead into the strings of `command`, which must not change before the spawn. The
    // list has to end in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe could be made");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Set just before the spawn, so that the child's Now includes the launch itself. Without the
    // variable, Now counts processor time.
    if (!countCpu) setenv(StartVariable, std::to_string(Read(CLOCK_MONOTONIC)).c_str(), true);
    pid_t child = 0;
    int status = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a writing end, the read below would not come to an end.
    close(ends[1]);

    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // would not exit.
    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
    close(ends[0]);
    // `status` first holds the error number of posix_spawn. Only if that is 0 is there a child to
    // wait for, and then it takes the child's wait status.
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0 || output.empty()) throw std::runtime_error(support::Join(command, " ") + " failed");
    return output;
}

std::vector<Row> Measure(const Scenario& scenario, bool countCpu) {
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<Row> best;
    for (int round = 0; round < scenario.rounds; ++round) {
        setenv(ReferenceVariable, Run({self.parent_path() / "bench_reference"}, countCpu).c_str(), true);
        const std::string output = Run({self, std::string(RunOption), scenario.name}, countCpu);
        for (const std::string& line : support::Split(output, '\n', support::EmptyPieces::Drop)) {
            const auto cells = support::Split(line, '\t');
            const Row row{cells.at(0), std::stod(cells.at(1)), cells.at(2), std::stod(cells.at(3)),
                          std::stod(cells.at(4))};
            const auto known = std::ranges::find(best, row.label, &Row::label);
            if (known == best.end()) {
                best.push_back(row);
            } else {
                // The two minima are taken apart, so they may stem from different rounds: 10
                // against 8 and then 9 against 9 leaves 9 against 8. The limit stays that of the
                // first round.
                known->value = std::min(known->value, row.value);
                known->base = std::min(known->base, row.base);
            }
        }
    }
    return best;
}

bool PrintTable(std::string_view filter, bool countCpu) {
    fmt::print("{:<50}{:>12}{:>12}{:>8}{:>8}\n", countCpu ? "Processor time" : "Wall time", "measured", "against",
               "ratio", "limit");
    bool allMet = true;
    int rows = 0;
    for (const Scenario& scenario : Scenario::All()) {
        if (!support::ContainsIgnoreCase(scenario.name, filter)) continue;
        fmt::print("{}\n", scenario.name);
        for (const Row& row : Measure(scenario, countCpu)) {
            fmt::print("  {:<48}{:>9.2f} {:<2}{:>9.2f} {:<2}{:>8.2f}{:>8.2f}  {}\n", row.label, row.value, row.unit,
                       row.base, row.unit, row.Ratio(), row.limit, row.Met() ? "met" : "MISSED");
            // No early exit on a miss, so the rest of the table is still measured and printed.
            allMet &= row.Met();
            ++rows;
        }
    }
    if (rows == 0) throw std::runtime_error("No scenario has that name");
    return allMet;
}

bool Main(std::vector<std::string_view> arguments) {
    if (arguments.size() == 2 && arguments[0] == RunOption) {
        const auto scenario = std::ranges::find(Scenario::All(), arguments[1], &Scenario::name);
        if (scenario != Scenario::All().end()) scenario->run();
        return scenario != Scenario::All().end();
    }
    // The option may stand anywhere; the first argument that is left is the filter.
    const bool countCpu = std::erase(arguments, "--cpu") > 0;
    return PrintTable(arguments.empty() ? "" : arguments.front(), countCpu);
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) {
    try {
        return bench::Main({arguments + 1, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "{}\n", exception.what());
        return EXIT_FAILURE;
    }
}
