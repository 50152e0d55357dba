/*
 * Command line tool that poses a skeleton and saves its film strips as a PNG. The arguments fill a
 * Request, from which the figure is set up in a scene of its own and handed to FilmStrips.
 * Failures while drawing or saving arrive as exceptions and become a message and a failing exit
 * code.
 */
#include "FilmStrips.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"

#include <CLI/CLI.hpp>

using namespace vantor;

namespace {

struct Request {
    std::vector<std::string> names; ///< The skeleton, its animations, and the file to write.
    std::string skin;
    std::vector<std::pair<std::string, std::string>> attachments;
    int frames = 9;
    float zoom = 1.5f;
};

void drawStrips(const Request& request)
{
    const TemporaryFolder userFolder;
    const Runtime runtime({.dataFolder = dataFolder(), .userFolder = userFolder.path()});
    auto& figure = Scenes::create("figure").add<SkeletonAnimation>();
    figure.setSkeleton(request.names.front());
    figure.validate();
    figure.setSkin(request.skin);
    for (const auto& [slot, attachment] : request.attachments)
        figure.setAttachment(slot, attachment);

    // Needs at least two names, which the parser ensures. "hero walk run out.png" chooses walk and
    // run; "hero out.png" leaves this empty, which means every animation.
    const std::vector<std::string> chosen(request.names.begin() + 1, request.names.end() - 1);
    FilmStrips strips(figure, chosen.empty() ? figure.animationNames() : chosen, request.frames);
    if (!strips.draw(request.zoom).savePng(request.names.back()))
        throw GameError("cannot write " + request.names.back());
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App app("Draws film strips of a skeleton's animations.");
    app.add_option("names", request.names, "SKELETON [ANIMATION...] OUT.png")->required()->expected(2, -1);
    app.add_option("--skin", request.skin, "The skin to wear");
    // Each --attach takes just one pair, so the names after it are not swallowed as more pairs.
    app.add_option("--attach", request.attachments, "A slot and the attachment to show in it")->allow_extra_args(false);
    app.add_option("--frames", request.frames, "Frames in a row")->check(CLI::Range(1, 60));
    app.add_option("--zoom", request.zoom, "Pixels to the unit")->check(CLI::Range(0.05, 8.0));
    // Returns from main by itself on bad arguments or --help.
    CLI11_PARSE(app, argc, argv);

    try {
        drawStrips(request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor-sheet: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
