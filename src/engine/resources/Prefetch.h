#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor {

/// Pieces of work done in order on a thread of their own, each taken by its name when it is needed. The work must
/// touch nothing but its own data.
template <typename T>
class Prefetch {
public:
    using Work = std::vector<std::pair<std::string, std::function<T()>>>;

    Prefetch() = default;
    Prefetch(const Prefetch&) = delete;
    Prefetch& operator=(const Prefetch&) = delete;
    /// Waits for the thread.
    ~Prefetch() { stop(); }

    void start(Work work)
    {
        stop();
        std::vector<std::pair<std::promise<T>, std::function<T()>>> pieces;
        for (auto& [name, job] : work) {
            std::promise<T>& promise = pieces.emplace_back(std::promise<T>(), std::move(job)).first;
            results.insert_or_assign(name, promise.get_future());
        }
        worker = std::async(std::launch::async, [this, pieces = std::move(pieces)]() mutable {
            for (auto& [promise, job] : pieces) {
                if (isStopping)
                    return promise.set_exception(std::make_exception_ptr(std::runtime_error("stopped")));
                try {
                    promise.set_value(job());
                } catch (...) {
                    promise.set_exception(std::current_exception());
                }
            }
        });
    }

    /// The piece's result, waiting for it if need be; nothing if there is no such piece or it was taken. Rethrows
    /// what the piece threw.
    std::optional<T> take(const std::string& name)
    {
        const auto found = results.find(name);
        if (found == results.end())
            return std::nullopt;
        std::future<T> result = std::move(found->second);
        results.erase(found);
        return result.get();
    }

private:
    void stop()
    {
        isStopping = true;
        if (worker.valid())
            worker.wait();
        results.clear();
        isStopping = false;
    }

    std::map<std::string, std::future<T>, std::less<>> results;
    std::future<void> worker;
    std::atomic<bool> isStopping = false;
};

} // namespace vantor
