#include "pilot/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace vantor;

    PilotOptions options{.userFolder = userFolder()};
    std::vector<int> size{options.screen.width, options.screen.height};

    CLI::App arguments("Plays Vantor with no display: reads a command a line, and answers each with a line of JSON.");
    arguments.add_option("--seed", options.seed, "What every roll follows from");
    arguments.add_option("--size", size, "The screen, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    arguments.add_option("--scene", options.scene, "Start in this scene");
    CLI11_PARSE(arguments, argc, argv);

    options.screen = {size[0], size[1]};
    Pilot pilot(options);
    runCommands(pilot, std::cin, std::cout);
}
