#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantor {

/// Of each row of a sprite's part of its page, the spans of columns that hold anything: laying the rest would change
/// no pixel. A sheet of rain is mostly clear, and filtering only its drops is what makes it cheap to lay every frame.
/// Rows are looked at when first asked about, while a frame is planned, so that the threads drawing it only read; and
/// nothing is made for them until then.
class Spans {
public:
    /// Columns `first` to `last`, counted from the part's left edge.
    struct Span {
        int first = 0;
        int last = 0;
    };

    /// Clear runs shorter than this are taken into the spans around them: filtering a few clear pixels costs less than
    /// starting a span again.
    static constexpr int shortestGap = 4;

    explicit Spans(PixelRect part);

    /// Looks at rows `first` to `last` of the part, counted from its top, that were not looked at yet.
    void look(const Picture& picture, int first, int last);
    /// The spans of a row of the part, in order, or null for a row not looked at.
    const std::vector<Span>* of(int row) const { return !isLooked.empty() && isLooked[row] ? &rows[row] : nullptr; }
    /// The spans that either of two rows looked at holds, in order, run together where they meet or overlap: what a
    /// row filtered between them reads. Those of each row and the one below it are kept, side by side in memory, as a
    /// sheet of rain asks for them again in every frame; worked out while a frame is planned, as `look` is.
    std::span<const Span> ofEither(int near, int far) const;
    const PixelRect& part() const { return area; }
    /// Whether the rows looked at are mostly clear, so that filtering only their spans is worth working them out.
    bool isSparse() const { return 2 * spanned < looked * area.width; }
    std::int64_t rowsLooked() const { return looked; }

private:
    PixelRect area;
    std::vector<std::vector<Span>> rows;
    std::vector<std::uint8_t> isLooked;
    std::int64_t looked = 0; ///< Rows.
    std::int64_t spanned = 0; ///< Columns of their spans, all told.
    mutable std::vector<Span> eitherSpans; ///< Of rows side by side, as they were asked for.
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> eitherOf; ///< By the upper row: where, or {-1, -1}.
    mutable std::vector<Span> eitherOfTwo; ///< Of two rows that are not side by side, the last asked for.
};

} // namespace vantor
