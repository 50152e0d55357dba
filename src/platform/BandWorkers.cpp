/*
 * Hands one job to sleeping helper threads by raising `round` under the mutex, does band 0 on the
 * caller's thread, and waits until `busy` is back at zero.
 */
#include "platform/BandWorkers.h"

namespace vantor {

BandWorkers::BandWorkers(int helperCount)
{
    for (int band = 1; band <= helperCount; ++band)
        helpers.emplace_back([this, band] { serve(band); });
}

BandWorkers::~BandWorkers()
{
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    started.notify_all();
    for (std::thread& helper : helpers)
        helper.join();
}

void BandWorkers::run(const std::function<void(int band)>& bandWork)
{
    {
        const std::lock_guard lock(mutex);
        // Only a pointer is kept; the function outlives its use because `run` waits for the
        // helpers.
        work = &bandWork;
        busy = static_cast<int>(helpers.size());
        ++round;
    }
    started.notify_all();
    bandWork(0);
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return busy == 0; });
    work = nullptr;
}

void BandWorkers::serve(int band)
{
    std::uint64_t done = 0;
    std::unique_lock lock(mutex);
    while (true) {
        // Comparing rounds lets a helper that starts late still find its first job.
        started.wait(lock, [&] { return isStopping || round != done; });
        if (isStopping)
            return;
        done = round;
        const std::function<void(int)>& bandWork = *work;
        lock.unlock();
        bandWork(band);
        lock.lock();
        if (--busy == 0)
            finished.notify_one();
    }
}

} // namespace vantor
