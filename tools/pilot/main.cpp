/*
 * Turns the command line into either a batch of whole runs, played through playBatch, or one Pilot
 * that runCommands steers from standard input, with its answers on standard output. Both ways take
 * the screen size, while --seed and --scene reach only the single Pilot. The options are bound to
 * local variables, which hold their final values once CLI11_PARSE has run.
 */
#include "pilot/Commands.h"
#include "pilot/play/Batch.h"

#include <CLI/CLI.hpp>

#include <iostream>

// What escapes, such as a folder that cannot be made, ends the tool with its message, as it should.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    using namespace vantor;

    PilotOptions options{.userFolder = userFolder()};
    std::vector<int> size{options.screen.width, options.screen.height};

    CLI::App arguments("Plays Vantor with no display: reads a command a line, and answers each with a line of JSON.");
    arguments.add_option("--seed", options.seed, "What every roll follows from");
    // Split at the x, so 800x600 fills the vector with 800 and 600, each checked against the
    // range. It is copied into a PixelSize after parsing.
    arguments.add_option("--size", size, "The screen, in pixels")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 8192));
    arguments.add_option("--scene", options.scene, "Start in this scene");

    RunOptions run;
    std::string policy;
    std::string difficulty;
    std::vector<std::uint64_t> seeds{1};
    int jobs = 1;
    CLI::App& play = *arguments.add_subcommand("play", "Plays whole runs, and prints a line of JSON for each.");
    play.add_option("--policy", policy, "Who plays")->required()->check(CLI::IsMember({"player", "monkey"}));
    play.add_option("--seeds", seeds, "A seed, or a range")->option_text("A[-B]")->delimiter('-')->expected(1, 2);
    play.add_option("--difficulty", difficulty, "By default the seeds take turns")
        ->check(CLI::IsMember({"easy", "normal", "hard", "hardcore", "1", "2", "3", "4"}));
    play.add_option("--frames", run.frames, "The most that a run may take")->check(CLI::PositiveNumber);
    play.add_option("--jobs", jobs, "How many runs at a time")->check(CLI::PositiveNumber);
    play.add_option("--shot", run.shot, "Write the last frame to this PNG");
    play.add_flag("--times", run.timesFrames, "Give the slowest frame of logic of each scene");
    play.add_option("--check-drawing", run.checksDrawingEvery,
            "Draw each frame over the last, and every N frames whole too, and report where the two differ")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    // Leaves main here on a bad argument or a call for help, before anything is played.
    CLI11_PARSE(arguments, argc, argv);

    // Returns before a Pilot is made, so the processes that playBatch forks do not inherit one.
    if (play.parsed()) {
        run.policy = policy == "player" ? Policy::Player : Policy::Monkey;
        run.difficulty = difficulty.empty() ? 0 : difficultyNamed(difficulty);
        // A lone seed is both front and back: 7 plays one run, 7-9 plays 7, 8 and 9.
        run.seed = seeds.front();
        run.screen = {size[0], size[1]};
        return playBatch(run, seeds.back(), jobs) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    options.screen = {size[0], size[1]};
    Pilot pilot(options);
    runCommands(pilot, std::cin, std::cout);
}
