#pragma once

#include "platform/Files.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vantor {

/// Whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// With each edge on the nearest pixel boundary.
    static PixelRect nearest(const Rect& rect);
    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(PixelRect other) const;
};

/// Premultiplied ARGB pixels, row by row from the top.
struct Picture {
    explicit Picture(PixelSize size, std::uint32_t fill = 0);
    /// Throws a runtime_error that names the file.
    static Picture load(const Path& file);
    [[nodiscard]] bool savePng(const Path& file) const;

    PixelRect area() const { return {0, 0, size.width, size.height}; }
    std::uint32_t& at(int x, int y) { return pixels[y * size.width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * size.width + x]; }
    int pitch() const { return size.width * 4; }
    void desaturate();

    PixelSize size;
    std::vector<std::uint32_t> pixels;
};

/// A picture that no longer changes, so that a canvas may keep its own form of it.
using SharedPicture = std::shared_ptr<const Picture>;

/// The colour as a premultiplied pixel.
std::uint32_t toPixel(Color color);
/// Every channel times `factor` / 255.
std::uint32_t fadePixel(std::uint32_t pixel, std::uint32_t factor);
std::uint32_t grayPixel(std::uint32_t pixel);

} // namespace vantor
