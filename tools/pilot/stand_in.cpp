// Bakes the picture that a StandIn shows in its scene's place while the scene's pages are read: the game draws the
// scene itself, from the baked art, once wider and once taller than the stage, so that the picture covers windows of
// every shape that the StandIn's size allows; then it is halved, which takes a millisecond to read, and kept as JPEG.
//
//   vantor-stand-in SCENE OBJECT     such as "boot opening/standIn"; writes data/stand-ins/PICTURE.jpg when it has
//   changed

#include "engine/graphics/StandIn.h"
#include "engine/graphics/View.h"
#include "pilot/Pilot.h"
#include "platform/Sdl.h"

#include <CLI/CLI.hpp>
#include <SDL_image.h>

namespace {

using namespace vantor;

/// Drawn at one pixel a unit, the 1x pages' own size, and kept at half that.
constexpr int shrinking = 2;
constexpr int quality = 85;

struct Shot {
    Picture picture;
    Rect visible; ///< In view units.
};

Shot drawScene(const std::string& scene, PixelSize size)
{
    const TemporaryFolder player;
    Pilot pilot({.userFolder = player.path(), .screen = size, .scene = scene});
    pilot.step();
    return {pilot.draw(), View::get().visible()};
}

/// Where in the picture a pixel of the covered area, one unit on a side, came from; none outside it.
std::optional<std::uint32_t> pixelAt(const Shot& shot, Vec2 point)
{
    const int x = int(std::floor(point.x - shot.visible.min.x));
    const int y = int(std::floor(shot.visible.max.y - point.y));
    if (x < 0 || y < 0 || x >= shot.picture.size.width || y >= shot.picture.size.height)
        return std::nullopt;
    return shot.picture.at(x, y);
}

/// The average of each square of `shrinking` pixels on a side.
Picture shrunk(const Picture& whole)
{
    Picture small({whole.size.width / shrinking, whole.size.height / shrinking});
    constexpr int channels = 3;
    for (int y = 0; y < small.size.height; ++y) {
        for (int x = 0; x < small.size.width; ++x) {
            std::array<std::uint32_t, channels> sums{};
            for (int dy = 0; dy < shrinking; ++dy)
                for (int dx = 0; dx < shrinking; ++dx)
                    for (int channel = 0; channel < channels; ++channel)
                        sums[channel] += whole.at(x * shrinking + dx, y * shrinking + dy) >> (channel * 8) & 0xff;
            std::uint32_t pixel = 0xff000000;
            for (int channel = 0; channel < channels; ++channel)
                pixel |= sums[channel] / (shrinking * shrinking) << (channel * 8);
            small.at(x, y) = pixel;
        }
    }
    return small;
}

/// The area from both shots, at one pixel a unit: the wide one gives its whole width, the tall one its height.
Picture covering(const Rect& area, const Shot& wide, const Shot& tall)
{
    Picture whole({int(area.size().x), int(area.size().y)}, 0xff000000);
    for (int y = 0; y < whole.size.height; ++y) {
        for (int x = 0; x < whole.size.width; ++x) {
            const Vec2 point{area.min.x + float(x) + 0.5f, area.max.y - float(y) - 0.5f};
            if (const auto pixel = pixelAt(wide, point))
                whole.at(x, y) = *pixel;
            else if (const auto fromTall = pixelAt(tall, point))
                whole.at(x, y) = *fromTall;
        }
    }
    return whole;
}

/// Leaves the file alone when it holds the same picture, so that nothing that depends on it is made again.
void writeIfChanged(const Picture& picture, const Path& file)
{
    const SdlPointer<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.pixels.data()), picture.size.width,
            picture.size.height, 32, picture.pitch(), SDL_PIXELFORMAT_XRGB8888));
    const Path written = file.string() + ".new";
    if (!surface || IMG_SaveJPG(surface.get(), written.c_str(), quality) != 0)
        throw GameError(fmt::format("Could not write {}: {}", written.string(), SDL_GetError()));
    if (readFile(written) == readFile(file))
        std::filesystem::remove(written);
    else
        std::filesystem::rename(written, file);
}

} // namespace

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    std::string scene;
    std::string path;
    CLI::App arguments("Bakes the small picture that a StandIn shows in its scene's place.");
    arguments.add_option("SCENE", scene)->required();
    arguments.add_option("OBJECT", path, "The path of the object with the StandIn")->required();
    CLI11_PARSE(arguments, argc, argv);

    // What the StandIn covers, as the scene places it.
    Rect area;
    std::string name;
    {
        const TemporaryFolder player;
        const Pilot pilot({.userFolder = player.path(), .scene = scene});
        const GameObject& object = pilot.object(path);
        const auto* standIn = object.get<StandIn>();
        if (!standIn)
            throw GameError(fmt::format("{} has no StandIn", path));
        area = Rect::around(object.position().xy(), standIn->size);
        name = standIn->pictureName();
    }
    const Shot wide = drawScene(scene, {int(area.size().x), int(View::stage.y)});
    const Shot tall = drawScene(scene, {int(View::stage.x), int(area.size().y)});
    // Beside the art, whose bake clears its folder of all that it did not make.
    const Path folder = dataFolder() / "stand-ins";
    std::filesystem::create_directories(folder);
    writeIfChanged(shrunk(covering(area, wide, tall)), folder / (name + ".jpg"));
    return EXIT_SUCCESS;
}
