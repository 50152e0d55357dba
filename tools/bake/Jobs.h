#pragma once

#include <atomic>
#include <functional>
#include <vector>

namespace vantor::bake {

/// Work to be spread over every core. A job that throws is reported, and the others go on.
class Jobs {
public:
    void add(std::function<void()> job) { waiting.push_back(std::move(job)); }
    /// Returns when every job added so far is done.
    void run();
    /// Does one job here and now.
    void attempt(const std::function<void()>& job);
    bool hasFailed() const { return failed; }

private:
    std::vector<std::function<void()>> waiting;
    std::atomic<bool> failed = false;
};

} // namespace vantor::bake
