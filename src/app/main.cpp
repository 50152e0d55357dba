/*
 * Reads the command line, sends log lines above Info level to the terminal, and runs the game
 * until the player quits.
 */
#include "app/Application.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>

// Only a failure to allocate, before the game starts, can leave it.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    using namespace vantor;

    std::string scene = "boot";
    CLI::App arguments("Vantor: a hundred floors, and one way down.");
    arguments.add_option("--scene", scene, "Start in this scene, such as random_editor")->option_text("NAME");
    arguments.set_version_flag("--version", "Vantor " + device::applicationVersion());
    // The macro returns from main by itself for --help, --version or a wrong argument, so then no
    // window opens.
    CLI11_PARSE(arguments, argc, argv);

    // Made before the Application, so that it is already listening while the game starts.
    const LogListener terminal([](const LogLine& line) {
        if (line.level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", nameOf(line.level), line.text);
    });
    try {
        // The Application is a temporary, so it is destroyed on this line, still inside the try.
        Application(scene).run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
