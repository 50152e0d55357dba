#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace vantor {

/// An X server with no screen of its own, for as long as it lives. It keeps what its root window holds when nobody is
/// connected, and takes connections at any time, as a desktop's server does.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int numbers[2];
        if (pipe(numbers) != 0)
            return;
        server = fork();
        if (server == 0) {
            close(numbers[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(numbers[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numbers[1]);
        std::string number;
        char letter = 0;
        while (read(numbers[0], &letter, 1) == 1 && letter != '\n')
            number += letter;
        close(numbers[0]);
        if (!number.empty())
            name = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string name; ///< Empty when the server did not start.

private:
    pid_t server = -1;
};

} // namespace vantor
