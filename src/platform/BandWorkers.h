#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantor {

/// Threads kept for drawing a frame in bands of rows side by side: the caller's own thread draws the first band, and
/// each helper one more.
class BandWorkers {
public:
    explicit BandWorkers(int helperCount);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int bands() const { return static_cast<int>(helpers.size()) + 1; }
    /// Calls `work` with every band's number at once, and returns when all have returned.
    void run(const std::function<void(int band)>& work);

private:
    void serve(int band);

    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable finished;
    const std::function<void(int)>* work = nullptr;
    std::uint64_t round = 0;
    int busy = 0;
    bool isStopping = false;
    std::vector<std::thread> helpers;
};

} // namespace vantor
