#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vantor {

/// Where an upright quad's target pixels sample its source, in 16.16 fixed point: the source position of target pixel
/// (x, y) is (x * xScale + xOffset, y * yScale + yOffset), for the pixel's centre.
struct UprightMap {
    std::int32_t xScale = 1 << 16;
    std::int32_t xOffset = 0;
    std::int32_t yScale = 1 << 16;
    std::int32_t yOffset = 0;

    /// Where an upright quad's pixels within `area` sample its source, rounded as the canvas always has.
    static UprightMap of(const Quad& quad, PixelRect area);

    /// The same map for the pixels from `right` and `down` on.
    UprightMap shifted(int right, int down) const
    {
        return {xScale, xOffset + right * xScale, yScale, yOffset + down * yScale};
    }

    /// The source columns that target columns `first` to `last` read, in a part `width` wide: the first and last.
    std::pair<int, int> columnsRead(int first, int last, int width) const;
    std::pair<int, int> rowsRead(int first, int last, int height) const;
};

/// Where the pixels of `area` sample a quad's source, in 16.16 fixed point. Offsets are rounded to 256ths of a pixel,
/// so that a plain copy is seen for what it is.
struct FixedAffine {
    std::int32_t matrix[2][3];

    static FixedAffine of(const Quad& quad, PixelRect area);
};

/// An upright quad, laid on its target a part at a time. Pixel for pixel the same as pixman's bilinear filter, with the
/// edges of the source's part padded, and its blending, for the same transform, which the tests check; but done a row
/// at a time, and passing over transparent pixels and copying opaque ones.
class UprightBlit {
public:
    /// Where a target column reads the source's part filtered down, which is padded with a copy of its edge on either
    /// side: the first of the two neighbours that its centre falls between, and the weights of both.
    struct Taps {
        std::ptrdiff_t pair = 0; ///< In channels, four to a column.
        std::uint32_t weights = 0; ///< The far one's in the high half.
    };

    /// Lays the `from` part of `source` on `to`, times `alpha` / 255.
    UprightBlit(
        const Picture& source, PixelRect from, PixelRect to, const UprightMap& map, std::uint32_t alpha, Blend blend);

    /// `part` lies within `to`.
    void lay(Picture& target, PixelRect part);

private:
    template <Blend blend, bool isFaded>
    void layAs(Picture& target, PixelRect part);
    template <Blend blend, bool isFaded>
    void layFiltered(Picture& target, PixelRect part);
    template <Blend blend, bool isFaded>
    void layCopied(Picture& target, PixelRect part);

    const Picture& source;
    PixelRect from;
    PixelRect to;
    UprightMap map;
    std::uint32_t alpha;
    Blend blend;
    bool isCopied;
    std::vector<Taps> columns; ///< For each target column, and as many more as make whole groups of four.
    std::vector<std::uint16_t> between; ///< The source's part filtered down, for the row at hand, and padded.
};

/// Lays the `from` part of `source` on the `to` part of `target` in one go.
void blitUpright(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend);

} // namespace vantor
