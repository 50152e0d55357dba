#include "Drawing.h"

#include <fmt/core.h>
#include <fstream>
#include <librsvg/rsvg.h>

namespace vantor::bake {

namespace {

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr int longestSide = 4000;
constexpr auto pictureFile = "picture.png";
constexpr auto cornerFile = "corner";

/// Calls librsvg, and turns its error into an exception.
template <typename Function, typename... Arguments>
auto checked(Function function, Arguments... arguments)
{
    GError* error = nullptr;
    const auto result = function(arguments..., &error);
    if (!error)
        return result;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// The document as seen through a box: librsvg's filters and layers reach no further than its view.
Svg open(std::string svg, Box box)
{
    svg.insert(
        std::string_view("<svg").size(), fmt::format(R"( viewBox="{} {} {} {}")", box.x, box.y, box.width, box.height));
    return {
        checked(rsvg_handle_new_from_data, reinterpret_cast<const guint8*>(svg.data()), svg.size()), g_object_unref};
}

Drawing renderBox(const std::string& svg, Box box)
{
    if (std::min(box.width, box.height) <= 0 || std::max(box.width, box.height) > longestSide)
        throw std::runtime_error(fmt::format("cannot be {} x {} units", box.width, box.height));
    Bitmap bitmap(box.width * pixelsPerUnit, box.height * pixelsPerUnit);
    const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
    checked(rsvg_handle_render_document, open(svg, box).get(), bitmap.draw().get(), &viewport);
    return {box, std::move(bitmap)};
}

/// The ink's box in units from the drawing's corner.
Box inkOf(const Drawing& drawing)
{
    const Box ink = drawing.bitmap.inkBox();
    constexpr double unit = pixelsPerUnit;
    return Box::around(ink.x / unit, ink.y / unit, ink.width / unit, ink.height / unit);
}

Drawing cropped(const Drawing& drawing, Box part)
{
    Bitmap bitmap(part.width * pixelsPerUnit, part.height * pixelsPerUnit);
    bitmap.fill({0, 0, bitmap.width, bitmap.height}, drawing.bitmap, -part.x * pixelsPerUnit, -part.y * pixelsPerUnit);
    return {{drawing.box.x + part.x, drawing.box.y + part.y, part.width, part.height}, std::move(bitmap)};
}

/// Filters spread ink beyond the outlines by an amount that only rendering tells, so the margin grows until it is
/// enough.
Drawing renderInk(const std::string& svg, int clearBorder)
{
    constexpr int widestMargin = 160;
    constexpr RsvgRectangle onePixel{0, 0, 1, 1};
    RsvgRectangle outlines{};
    checked(rsvg_handle_get_geometry_for_layer, open(svg, {0, 0, 1, 1}).get(), nullptr, &onePixel, &outlines, nullptr);
    for (int margin = 10;; margin *= 4) {
        const Box box = Box::around(outlines.x, outlines.y, outlines.width, outlines.height).grown(margin);
        const Drawing drawing = renderBox(svg, box);
        const Box ink = inkOf(drawing);
        if (ink == Box{})
            throw std::runtime_error("draws nothing; give it a data-box if that is meant");
        const bool fits = ink.x > 0 && ink.y > 0 && ink.x + ink.width < box.width && ink.y + ink.height < box.height;
        if (fits || margin >= widestMargin)
            return cropped(drawing, ink.grown(clearBorder));
    }
}

Drawing render(const SpriteSource& source)
{
    try {
        // A clear border keeps the edges smooth when the sprite is turned; a panel's slices count from its ink.
        if (!source.box)
            return renderInk(source.svg, source.slice ? 0 : 1);
        // Filters near the edge need to see what lies just beyond it.
        constexpr int overscan = 3;
        return cropped(renderBox(source.svg, source.box->grown(overscan)),
            {overscan, overscan, source.box->width, source.box->height});
    } catch (const std::exception& error) {
        throw source.location.error(fmt::format("sprite {}: {}", source.name, error.what()));
    }
}

} // namespace

fs::path Drawing::prepare(const SpriteSource& source, const Cache& cache)
{
    return cache.entry(source.key, [&](const fs::path& entry) {
        const Drawing drawing = render(source);
        drawing.bitmap.save(entry / pictureFile);
        writeFile(entry / cornerFile, fmt::format("{} {}", drawing.box.x, drawing.box.y));
    });
}

Drawing Drawing::of(const SpriteSource& source, const Cache& cache)
{
    const fs::path entry = prepare(source, cache);
    Bitmap bitmap = Bitmap::load(entry / pictureFile);
    Box box{0, 0, bitmap.width / pixelsPerUnit, bitmap.height / pixelsPerUnit};
    std::ifstream(entry / cornerFile) >> box.x >> box.y;
    return {box, std::move(bitmap)};
}

} // namespace vantor::bake
