/*
 * Holds pictures as 32-bit pixels with alpha in the top byte and colours already multiplied by it,
 * the form that Cairo draws in. PNG files keep straight colours, so `load` multiplies and `save`
 * divides, both through `withColours`. The remaining methods work on the multiplied pixels
 * directly, which lets `halved` average them without transparent pixels tinting the edges.
 */
#include "Bitmap.h"

#include <algorithm>
#include <cmath>
#include <png.h>

namespace vantor::bake {

namespace {

constexpr std::uint32_t faintestInk = 2;

// Applies `change` to the three colour channels and keeps alpha. Clear pixels become 0 without
// calling it, which spares `save` a division by zero; opaque ones need no change. The cap at 255
// stops a channel from spilling into the next.
template <typename Change>
std::uint32_t withColours(std::uint32_t pixel, Change change)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255)
        return alpha ? pixel : 0;
    std::uint32_t result = alpha << 24;
    for (int shift : {0, 8, 16})
        result |= std::min(255u, change(pixel >> shift & 255, alpha)) << shift;
    return result;
}

} // namespace

Box Box::around(double x, double y, double width, double height)
{
    // Rounds outwards: x 1.5 with width 2 spans 1.5 to 3.5, so the box starts at 1 and is 3 wide.
    const int left = int(std::floor(x)), top = int(std::floor(y));
    return {left, top, int(std::ceil(x + width)) - left, int(std::ceil(y + height)) - top};
}

Bitmap::Bitmap(int width, int height)
    : width(width)
    , height(height)
    , pixels(std::size_t(width) * height)
{
}

Bitmap Bitmap::load(const std::filesystem::path& png)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    const bool isOpen = png_image_begin_read_from_file(&image, png.c_str());
    Bitmap bitmap(int(image.width), int(image.height));
    // Set after the header is read, since that step fills in the file's own format.
    image.format = PNG_FORMAT_BGRA;
    if (!isOpen || !png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(png.string() + ": " + image.message);
    // Colour 200 at alpha 128 becomes 25727 / 255 = 100.
    for (auto& pixel : bitmap.pixels)
        pixel = withColours(pixel, [](auto colour, auto alpha) { return (colour * alpha + 127) / 255; });
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& png) const
{
    // Works on a copy, so the bitmap itself stays multiplied.
    auto straight = pixels;
    for (auto& pixel : straight)
        pixel = withColours(pixel, [](auto colour, auto alpha) { return (colour * 255 + alpha / 2) / alpha; });
    png_image image{.version = PNG_IMAGE_VERSION,
        .width = png_uint_32(width),
        .height = png_uint_32(height),
        .format = PNG_FORMAT_BGRA,
        .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, png.c_str(), 0, straight.data(), 0, nullptr))
        throw std::runtime_error(png.string() + ": " + image.message);
}

Bitmap::Context Bitmap::draw()
{
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    // The context keeps its own reference to the surface, which may therefore be released here.
    // The surface draws straight into `pixels`, so the bitmap must outlive the context.
    return {cairo_create(surface.get()), cairo_destroy};
}

Box Bitmap::inkBox() const
{
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 < faintestInk)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the last ink, so a `right` of 0 means that none was found.
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

// Overwrites the target without blending. The source's corner goes to (x, y), and target pixels
// beyond the source take its nearest edge pixel. The target must lie inside this bitmap, and the
// source must not be empty.
void Bitmap::fill(Box target, const Bitmap& source, int x, int y)
{
    for (int row = target.y; row < target.y + target.height; ++row) {
        const int sourceRow = std::clamp(row - y, 0, source.height - 1);
        for (int column = target.x; column < target.x + target.width; ++column)
            pixels[row * width + column] = source.at(std::clamp(column - x, 0, source.width - 1), sourceRow);
    }
}

Bitmap Bitmap::halved() const
{
    // Sums two channels at once in 16-bit lanes: four times 255 plus the rounding 2 is 1022, so no
    // lane overflows. Values 0, 0, 255 and 255 give 512 / 4 = 128. An odd last row or column is
    // dropped.
    constexpr std::uint32_t everyOtherChannel = 0x00ff00ff, rounding = 0x00020002;
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::uint32_t even = rounding, odd = rounding;
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint32_t pixel = at(2 * x + corner % 2, 2 * y + corner / 2);
                even += pixel & everyOtherChannel;
                odd += pixel >> 8 & everyOtherChannel;
            }
            // The mask removes the bits that the shift moves from the upper lane into the lower.
            half.pixels[y * half.width + x] = (even >> 2 & everyOtherChannel) | (odd >> 2 & everyOtherChannel) << 8;
        }
    }
    return half;
}

} // namespace vantor::bake
