/*
 * Runs the waiting jobs on one thread per core, each thread taking the next index from a shared
 * counter. The list itself has no lock, so a job must not add others.
 */
#include "Jobs.h"

#include <fmt/core.h>
#include <thread>

namespace vantor::bake {

void Jobs::run()
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < waiting.size(); i = next++)
                attempt(waiting[i]);
        });
    }
    // Destroying a jthread joins it, so the list is cleared only after the last job has ended.
    workers.clear();
    waiting.clear();
}

void Jobs::attempt(const std::function<void()>& job)
{
    try {
        job();
    } catch (const std::exception& error) {
        failed = true;
        fmt::print(stderr, "{}\n", error.what());
    }
}

} // namespace vantor::bake
