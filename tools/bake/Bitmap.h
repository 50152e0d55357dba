#pragma once

#include <cairo.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace vantor::bake {

/// A rectangle of whole pixels or units, with y downwards.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    static Box around(double x, double y, double width, double height);
    Box grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box scaled(int by) const { return {x * by, y * by, width * by, height * by}; }
    bool operator==(const Box&) const = default;
};

/// Premultiplied ARGB pixels, as cairo draws them.
class Bitmap {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Bitmap(int width, int height);
    static Bitmap load(const std::filesystem::path& png);
    void save(const std::filesystem::path& png) const;

    Context draw();
    /// The smallest box around everything that can be seen; empty if nothing can.
    Box inkBox() const;
    /// Fills `target` from the source, whose corner lies at (x, y). Beyond the source its edge pixels are repeated.
    void fill(Box target, const Bitmap& source, int x, int y);
    Bitmap halved() const;

    int width, height;

private:
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    std::vector<std::uint32_t> pixels;
};

} // namespace vantor::bake
