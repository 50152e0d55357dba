#pragma once

#include "platform/UprightBlit.h"

#include <vector>

namespace vantor {

/// A quad at any angle, untinted, laid on its target a part at a time: pixel for pixel as pixman's bilinear filter
/// with no repeat lays it, which reads clear pixels past the edges of the source's part, and with its blending. Only
/// the pixels that read some of the source are filtered; the others are left as they are, which is what laying a clear
/// pixel does.
class TurnedBlit {
public:
    /// `map` takes the pixels of `to` to the source's part, as pixman takes them.
    TurnedBlit(
        const Picture& source, PixelRect from, PixelRect to, const FixedAffine& map, std::uint32_t alpha, Blend blend);

    /// `part` lies within `to`.
    void lay(Picture& target, PixelRect part);

private:
    template <Blend blend, bool isFaded>
    void layAs(Picture& target, PixelRect part);
    /// The filtered pixels of one row of the target, from `x` for `count`, into `row`: the first and last columns of
    /// them that read the source, or an empty range.
    std::pair<int, int> filterRow(int x, int y, int count);

    const Picture& source;
    PixelRect from;
    PixelRect to;
    FixedAffine map;
    std::uint32_t alpha;
    Blend blend;
    std::vector<std::uint32_t> row;
};

/// Of the source's part, `from` in size, what the pixels of `part` read, counted from the corner of the quad's target
/// as `map` is: empty when they read none of it.
PixelRect readByTurned(const FixedAffine& map, PixelRect part, PixelSize from);

} // namespace vantor
