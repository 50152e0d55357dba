#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vantor {

/// While it lives, no file of the process grows past a few kilobytes: a save fails as on a full disk, and the
/// preferences, which are smaller, are still written.
class FullDisk {
public:
    static constexpr rlim_t room = 4096;

    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};

} // namespace vantor
