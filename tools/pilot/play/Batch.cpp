#include "pilot/play/Batch.h"

#include <fmt/format.h>

#include <cstring>
#include <iostream>
#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantor {
namespace {

/// Apart from the 1 that the sanitizers exit with.
constexpr int hadProblems = 3;
/// Ends a run that is caught in a loop within one frame.
constexpr rlimit processorSeconds{3600, 3601};

void print(const RunReport& report)
{
    std::cout << report.toJson() + '\n' << std::flush;
}

pid_t launch(const RunOptions& options)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "Could not start a run");
    if (child > 0)
        return child;
    setrlimit(RLIMIT_CPU, &processorSeconds);
    const RunReport report = playRun(options);
    print(report);
    std::exit(report.problems.empty() ? 0 : hadProblems);
}

/// Waits for one of the runs; true when it had no problem.
bool collect(std::map<pid_t, std::uint64_t>& seedsRunning)
{
    int status = 0;
    const auto run = seedsRunning.extract(wait(&status));
    if (run && (WIFSIGNALED(status) || (status != 0 && WEXITSTATUS(status) != hadProblems))) {
        print({.seed = run.mapped(),
            .outcome = "crash",
            .problems = {WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                                             : fmt::format("Exit status {}", WEXITSTATUS(status))}});
    }
    return status == 0;
}

} // namespace

bool playBatch(RunOptions next, std::uint64_t lastSeed, int jobs)
{
    std::map<pid_t, std::uint64_t> seedsRunning;
    bool isClean = true;
    while (next.seed <= lastSeed || !seedsRunning.empty()) {
        if (next.seed <= lastSeed && std::ssize(seedsRunning) < jobs) {
            seedsRunning[launch(next)] = next.seed;
            ++next.seed;
        } else {
            isClean &= collect(seedsRunning);
        }
    }
    return isClean;
}

} // namespace vantor
