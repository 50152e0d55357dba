#include "platform/Coverage.h"

#include <algorithm>
#include <utility>

namespace vantor {

namespace {

constexpr std::uint32_t opaqueAlpha = 0xff000000;

} // namespace

Coverage::Coverage(PixelSize size)
    : columns((size.width + blockSide - 1) / blockSide)
    , rows((size.height + blockSide - 1) / blockSide)
    , blocks(static_cast<size_t>(columns) * rows, Kind::Unknown)
{
}

Coverage::Coverage(PixelSize size, std::vector<Kind> blocks)
    : columns((size.width + blockSide - 1) / blockSide)
    , rows((size.height + blockSide - 1) / blockSide)
    , blocks(std::move(blocks))
{
    this->blocks.resize(static_cast<size_t>(columns) * rows, Kind::Mixed);
}

template <typename BlockAt>
Coverage::Kind Coverage::over(PixelRect area, const BlockAt& blockAt) const
{
    const int left = std::clamp(area.x / blockSide, 0, columns);
    const int top = std::clamp(area.y / blockSide, 0, rows);
    const int right = std::clamp((area.x + area.width + blockSide - 1) / blockSide, left, columns);
    const int bottom = std::clamp((area.y + area.height + blockSide - 1) / blockSide, top, rows);
    if (left == right || top == bottom)
        return Kind::Mixed;
    const Kind first = blockAt(left, top);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            if (first == Kind::Mixed || blockAt(column, row) != first)
                return Kind::Mixed;
        }
    }
    return first;
}

Coverage::Kind Coverage::of(const Picture& picture, PixelRect area)
{
    return over(area, [&](int column, int row) { return blockAt(picture, column, row); });
}

Coverage::Kind Coverage::of(PixelRect area) const
{
    return over(area, [&](int column, int row) { return blocks[static_cast<size_t>(row) * columns + column]; });
}

Coverage::Kind Coverage::blockAt(const Picture& picture, int column, int row)
{
    Kind& kind = blocks[static_cast<size_t>(row) * columns + column];
    if (kind != Kind::Unknown)
        return kind;
    // The bits that any pixel has, and those that every one has.
    std::uint32_t any = 0;
    std::uint32_t every = opaqueAlpha;
    const int right = std::min((column + 1) * blockSide, picture.size.width);
    for (int y = row * blockSide; y < std::min((row + 1) * blockSide, picture.size.height); ++y) {
        for (int x = column * blockSide; x < right; ++x) {
            any |= picture.at(x, y);
            every &= picture.at(x, y);
        }
    }
    kind = any == 0 ? Kind::Clear : every == opaqueAlpha ? Kind::Opaque : Kind::Mixed;
    return kind;
}

} // namespace vantor
