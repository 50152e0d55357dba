#pragma once

#include "platform/Canvas.h"
#include "platform/Coverage.h"
#include "platform/LargePages.h"
#include "platform/Spans.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

    /// Where an upright quad's pixels within `area` sample its source, rounded as the canvas always has. For a quad
    /// laid at whole pixels, worked out at its own corner and shifted to the area's, so that it reads its source the
    /// same way however it is clipped and wherever it lies.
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

/// The pixels that an upright quad covers, where it is placed from a pixel's corner: moved by whole pixels, it covers
/// as many and reads its source the same way, whatever the fraction of a pixel that its size ends in.
std::optional<PixelRect> wholePixelPlace(const Quad& quad);

/// Where the pixels of `area` sample a quad's source, in 16.16 fixed point. Offsets are rounded to 256ths of a pixel,
/// so that a plain copy is seen for what it is.
struct FixedAffine {
    std::int32_t matrix[2][3];

    static FixedAffine of(const Quad& quad, PixelRect area);
};

/// An upright quad's pixels filtered, kept from frame to frame while it is drawn the same: laid again over what
/// changed under it, such as a building in front of a moving light, it need not be filtered again. Filled a row of
/// a group of columns at a time, as each is first laid.
struct FilteredPixels {
    static constexpr int group = 16;

    explicit FilteredPixels(PixelRect to);

    PixelRect to;
    int groups = 0; ///< Of each row.
    LargeArray<std::uint32_t> pixels; ///< Left as they come until filtered.
    std::vector<std::uint8_t> isFiltered; ///< Of each group of each row.
};

/// An upright sprite's part of its page, filtered once at its size on the screen: laid at whole pixels, a sprite reads
/// its page the same way wherever it lies, so a sheet of rain moving every frame can be laid from these as a plain copy
/// rather than filtered afresh. Only the runs of each row that hold anything are kept, and what the pixels cover.
class ScaledPart {
public:
    /// Columns from `first` up to `end` of a row, whose pixels lie in order from `at` on.
    struct Run {
        int first = 0;
        int end = 0;
        std::uint32_t at = 0;
    };

    /// The `from` part of `source` filtered to `size` as `map` reads it; with the spans of that part, only the pixels
    /// that read them.
    ScaledPart(const Picture& source, PixelRect from, PixelSize size, const UprightMap& map, const Spans* spans);

    PixelSize size() const { return extent; }
    /// In order along the row.
    std::span<const Run> runsOf(int row) const
    {
        return std::span<const Run>(runs).subspan(rowRuns[row], rowRuns[row + 1] - rowRuns[row]);
    }
    const std::uint32_t* pixelsOf(const Run& run) const { return pixels.data() + run.at; }
    /// What the pixels cover, in blocks of the part's own pixels.
    const Coverage& coverage() const { return covered; }
    /// Asks for the runs and pixels of the rows a little below `row` ahead of their laying: a sheet of rain is laid a
    /// few pixels here and there, and those come from memory rather than the cache.
    void askAhead(int row) const;
    /// Pixels kept, all told.
    std::int64_t pixelsKept() const { return static_cast<std::int64_t>(pixels.size()); }

private:
    PixelSize extent;
    std::vector<std::uint32_t> pixels;
    std::vector<Run> runs;
    std::vector<std::uint32_t> rowRuns; ///< Of each row, where its runs begin; and where the last row's end.
    Coverage covered;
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

    /// Lays the `from` part of `source` on `to`, times `alpha` / 255. With the spans of that part, only the pixels that
    /// read some of them are filtered, in the rows that they know.
    UprightBlit(const Picture& source, PixelRect from, PixelRect to, const UprightMap& map, std::uint32_t alpha,
        Blend blend, const Spans* spans = nullptr);
    /// Lays a sprite from its part already filtered at its size, with its corner at that of `placed` and its pixels
    /// within `to`, as a plain copy of those pixels; it reads `source` no more.
    UprightBlit(const Picture& source, PixelRect from, PixelRect to, PixelRect placed,
        std::shared_ptr<const ScaledPart> scaled, std::uint32_t alpha, Blend blend);

    /// Works out which columns of target rows `first` to `last`, counted from the top of `to`, read the source's spans,
    /// for the rows whose spans are known; before any is laid, since threads then lay it side by side.
    void readRows(int first, int last);
    /// `part` lies within `to`. Threads may lay parts of one blit side by side, on rows apart.
    void lay(Picture& target, PixelRect part) const;
    /// The same, from the pixels kept filtered, which are filtered first where they are not yet; those made for this
    /// same quad.
    void lay(Picture& target, PixelRect part, FilteredPixels& kept) const;
    /// The same for `parts` side by side, of the same rows and left to right, each within `to`: each row of a sheet
    /// of runs is gone over once for all of them, rather than looked up in for each.
    void lay(Picture& target, std::span<const PixelRect> parts) const;
    /// Whether the pixels are filtered, and so worth keeping.
    bool isFiltered() const { return !isCopied && !scaled; }
    /// Whether it lays runs of pixels filtered once, which parts side by side are best laid from together.
    bool laysRuns() const { return scaled != nullptr; }
    /// Filters target row `y`, counted from the top of `to`, into `into`, as it would be laid, and tells which runs of
    /// columns it filtered into `filtered`: where the source's spans are known for the row, only those that read them.
    void filterTargetRow(int y, std::uint32_t* into, std::vector<std::pair<int, int>>& filtered) const;

private:
    template <Blend blend, bool isFaded>
    void layAs(Picture& target, PixelRect part) const;
    template <Blend blend, bool isFaded>
    void layFiltered(Picture& target, PixelRect part) const;
    template <Blend blend, bool isFaded>
    void layCopied(Picture& target, PixelRect part) const;
    template <Blend blend, bool isFaded>
    void layScaled(Picture& target, std::span<const PixelRect> parts) const;
    template <Blend blend, bool isFaded>
    void layKept(Picture& target, PixelRect part, FilteredPixels& kept) const;
    /// The source's columns that target columns `first` up to `last` read, filtered down into `padded`.
    void filterDownFor(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first, int last,
        std::uint16_t* padded) const;
    /// Target columns `first` up to `last`, filtered into `into` as they would be laid.
    void filterRow(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first, int last,
        std::uint16_t* padded, std::uint32_t* into) const;
    /// Target columns `first` up to `last`, counted from the left of `to`, of the row between source rows `near` and
    /// `far`; `padded` holds the source's part filtered down, for the row at hand, padded on either side.
    template <Blend blend, bool isFaded>
    void layRow(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first, int last,
        std::uint16_t* padded, std::uint32_t* row) const;

    const Picture& source;
    PixelRect from;
    PixelRect to;
    UprightMap map;
    std::uint32_t alpha;
    Blend blend;
    bool isCopied;
    std::vector<Taps> columns; ///< For each target column, and as many more as make whole groups of four.
    /// The same columns' weights alone, eight of them loaded at a time; where the processor has wide vectors.
    std::vector<std::uint32_t> weights;
    const Spans* spans;
    /// For each padded column of the source's part, the first target column whose pair of columns read begins there
    /// or further right; only where the target's columns read the source from left to right.
    std::vector<int> firstReading;
    /// Target columns, from `first` up to `last`.
    struct Reach {
        int first = 0;
        int last = 0;
    };
    std::vector<Reach> reaches; ///< Of the rows worked out, those that read the source's spans, row by row.
    std::vector<std::pair<std::int32_t, std::int32_t>> rowReaches; ///< Of each target row, its reaches, or {-1, -1}.
    std::shared_ptr<const ScaledPart> scaled; ///< What it is laid from, where it was filtered once at its size.
    PixelRect placed; ///< Where that lies on the target.
};

/// Whether every pixel of `to` that `map` reads from the `from` part of a source falls on a source pixel's centre,
/// within the part: the part is then laid as a plain copy of its pixels.
bool isWholePixelCopy(const UprightMap& map, PixelRect from, PixelRect to);

/// Lays the `from` part of `source` on the `to` part of `target` in one go.
void blitUpright(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend, const Spans* spans = nullptr);

} // namespace vantor
