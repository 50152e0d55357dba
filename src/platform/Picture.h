#pragma once

#include "platform/Files.h"
#include "platform/Geometry.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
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
    /// Here, to be inlined: it is asked for each part of every draw.
    PixelRect intersection(PixelRect other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
    }
};

/// A picture's pixels: in memory of their own, or in memory lent to them, such as a window's, so that a frame is drawn
/// where it is shown. A copy has memory of its own.
class Pixels {
public:
    using value_type = std::uint32_t;
    using iterator = std::uint32_t*;
    using const_iterator = const std::uint32_t*;

    Pixels() = default;
    Pixels(size_t count, std::uint32_t fill)
        : own(count, fill)
        , view(own)
    {
    }
    Pixels(std::initializer_list<std::uint32_t> values)
        : own(values)
        , view(own)
    {
    }
    /// Over `memory`, which outlives them.
    static Pixels lent(std::span<std::uint32_t> memory);
    Pixels(const Pixels& other)
        : own(other.begin(), other.end())
        , view(own)
    {
    }
    Pixels(Pixels&& other) noexcept;
    Pixels& operator=(const Pixels& other);
    Pixels& operator=(Pixels&& other) noexcept;
    ~Pixels() = default;

    bool isLent() const { return view.data() != own.data(); }
    size_t size() const { return view.size(); }
    std::uint32_t* data() { return view.data(); }
    const std::uint32_t* data() const { return view.data(); }
    iterator begin() { return view.data(); }
    iterator end() { return view.data() + view.size(); }
    const_iterator begin() const { return view.data(); }
    const_iterator end() const { return view.data() + view.size(); }
    std::uint32_t& operator[](size_t index) { return view[index]; }
    const std::uint32_t& operator[](size_t index) const { return view[index]; }
    bool operator==(const Pixels& other) const;

private:
    std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>> own;
    std::span<std::uint32_t> view;
};

/// Premultiplied ARGB pixels, row by row from the top.
struct Picture {
    explicit Picture(PixelSize size, std::uint32_t fill = 0);
    /// Drawn in `memory`, of `size.width` pixels a row with no gap between rows, which outlives it.
    static Picture lent(PixelSize size, std::uint32_t* memory);
    /// Throws a runtime_error that names the file.
    static Picture load(const Path& file);
    [[nodiscard]] bool savePng(const Path& file) const;

    PixelRect area() const { return {0, 0, size.width, size.height}; }
    std::uint32_t& at(int x, int y) { return pixels[y * size.width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * size.width + x]; }
    int pitch() const { return size.width * 4; }
    void desaturate();

    PixelSize size;
    Pixels pixels;
};

/// A picture that no longer changes, so that a canvas may keep its own form of it.
using SharedPicture = std::shared_ptr<const Picture>;

/// The colour as a premultiplied pixel.
std::uint32_t toPixel(Color color);
/// Every channel times `factor` / 255.
std::uint32_t fadePixel(std::uint32_t pixel, std::uint32_t factor);
std::uint32_t grayPixel(std::uint32_t pixel);

} // namespace vantor
