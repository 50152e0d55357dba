#include "platform/Coverage.h"
#include "platform/Spans.h"
#include "platform/TurnedBlit.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>
#include <vector>

namespace vantor {
namespace {

using Columns = std::vector<std::pair<int, int>>;

Columns columnsOf(const Spans& spans, int row)
{
    Columns columns;
    for (const Spans::Span& span : *spans.of(row))
        columns.emplace_back(span.first, span.last);
    return columns;
}

/// A sprite's spans hold exactly the columns of its part that hold anything, from its first row to its last and from
/// its left edge to its right; the opaque page around the part is no part of them. Clear runs shorter than the
/// shortest gap are taken in, and each row is looked at once, however often it is asked about.
TEST(SpansTest, HoldTheColumnsOfEachRowOfThePartThatHoldAnything)
{
    constexpr std::uint32_t opaque = 0xff204060;
    Picture page({12, 5}, opaque);
    const PixelRect part{2, 1, 8, 3};
    const std::array<const char*, 3> rows{
        "#....###", // a gap of the shortest kept, and a span that ends at the right edge
        "#...#...", // a gap one shorter, taken in
        ".......#", // the last row, only its last column
    };
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column)
            page.at(part.x + column, part.y + row) = rows[row][column] == '#' ? opaque : 0;
    }
    Spans spans(part);
    EXPECT_EQ(spans.of(0), nullptr) << "nothing is looked at before it is asked for";
    spans.look(page, 1, 1);
    EXPECT_EQ(spans.rowsLooked(), 1);
    EXPECT_EQ(spans.of(0), nullptr);
    EXPECT_EQ(spans.of(2), nullptr);
    spans.look(page, 2, 1);
    EXPECT_EQ(spans.rowsLooked(), 1) << "an empty range of rows looks at none";
    spans.look(page, -3, 10);
    EXPECT_EQ(spans.rowsLooked(), 3) << "the rows outside the part are no rows of it, and none is looked at twice";
    EXPECT_EQ(columnsOf(spans, 0), (Columns{{0, 0}, {5, 7}}));
    EXPECT_EQ(columnsOf(spans, 1), (Columns{{0, 4}}));
    EXPECT_EQ(columnsOf(spans, 2), (Columns{{7, 7}}));
    EXPECT_TRUE(spans.isSparse()) << "10 of 24 columns";
}

/// A sprite one row tall has that row; and it is sparse only while less than half of it holds anything.
TEST(SpansTest, ASpriteOneRowTallHasItsRowAndIsSparseBelowHalf)
{
    struct Case {
        const char* row;
        Columns columns;
        bool isSparse;
    };
    const Case cases[]{
        {"#...", {{0, 0}}, true},
        {"#..#", {{0, 3}}, false},
        {"##..", {{0, 1}}, false},
        {"....", {}, true},
    };
    for (const auto& [row, columns, isSparse] : cases) {
        SCOPED_TRACE(row);
        Picture page({4, 1});
        for (int column = 0; column < 4; ++column)
            page.at(column, 0) = row[column] == '#' ? 0xff000000 : 0;
        Spans spans(page.area());
        spans.look(page, 0, 0);
        ASSERT_NE(spans.of(0), nullptr);
        EXPECT_EQ(columnsOf(spans, 0), columns);
        EXPECT_EQ(spans.isSparse(), isSparse);
    }
}

/// What a part of a turned sprite's target reads of the source: the columns and rows of its corners' samples and
/// their next neighbours, kept within the source, and nothing when they all lie past one of its edges.
TEST(TurnedReadTest, ReadsNoColumnOrRowPastTheSource)
{
    constexpr std::int32_t one = 1 << 16;
    const FixedAffine same{{{one, 0, 0}, {0, one, 0}}};
    const FixedAffine mirrored{{{-one, 0, 4 * one}, {0, one, 0}}};
    const FixedAffine turned{{{0, one, 0}, {one, 0, 0}}};
    struct Case {
        const char* name;
        FixedAffine map;
        PixelRect part;
        std::array<int, 4> read; ///< x, y, width, height; no width for none.
    };
    const Case cases[]{
        {"the whole", same, {0, 0, 4, 4}, {0, 0, 4, 4}},
        {"within", same, {1, 1, 2, 2}, {1, 1, 3, 3}},
        {"the last pixel", same, {3, 3, 1, 1}, {3, 3, 1, 1}},
        {"mirrored, its first column being the source's last", mirrored, {0, 0, 1, 4}, {3, 0, 1, 4}},
        {"turned, the last row reading the last column", turned, {0, 3, 2, 1}, {3, 0, 1, 3}},
        {"before the source", same, {-3, 0, 2, 4}, {0, 0, 0, 4}},
        {"past the source", same, {5, 0, 2, 4}, {5, 0, 0, 4}},
    };
    for (const auto& [name, map, part, read] : cases) {
        SCOPED_TRACE(name);
        const PixelRect got = readByTurned(map, part, {4, 4});
        if (read[2] == 0) {
            EXPECT_TRUE(got.isEmpty()) << got.x << "," << got.y << " " << got.width << "x" << got.height;
            continue;
        }
        EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}), read);
    }
}

/// Whether what a part of a picture covers is clear, opaque or neither, by the blocks that the part touches: the last
/// column and row of blocks being narrower, a faint pixel being no clear one, and a part of none or past the picture
/// being neither.
TEST(CoverageTest, APartIsClearOrOpaqueOnlyWhenEveryBlockItTouchesIs)
{
    using Kind = Coverage::Kind;
    Picture picture({20, 12}, 0xff336699);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.at(x, y) = 0;
    }
    picture.at(15, 11) = 0;
    picture.at(19, 8) = 0x01000000;
    picture.at(10, 2) = 0xff000000;
    struct Case {
        PixelRect part;
        Kind kind;
    };
    const Case cases[]{
        {{0, 0, 8, 8}, Kind::Clear},
        {{3, 2, 1, 1}, Kind::Clear},
        {{8, 0, 12, 8}, Kind::Opaque},
        {{16, 0, 4, 8}, Kind::Opaque},
        {{7, 0, 2, 2}, Kind::Mixed},
        {{0, 8, 8, 4}, Kind::Opaque},
        {{8, 8, 8, 4}, Kind::Mixed},
        {{16, 8, 4, 4}, Kind::Mixed},
        {{0, 0, 0, 8}, Kind::Mixed},
        {{24, 0, 8, 8}, Kind::Mixed},
    };
    Coverage coverage(picture.size);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [part, kind] : cases) {
            EXPECT_EQ(coverage.of(picture, part), kind)
                << part.x << "," << part.y << " " << part.width << "x" << part.height << " pass " << pass;
        }
    }
}

/// Where every block is known, the bits of a row's columns of blocks tell of each area along it what the blocks
/// themselves do, and of each column whether so many from it on are clear or opaque: over areas of every place and
/// size, past the edges and of none, on blocks of each kind side by side and alike, and across the words of the bits of
/// a sheet wider than one.
TEST(CoverageTest, TheColumnsAlongARowTellOfEachAreaWhatItsBlocksDo)
{
    using Kind = Coverage::Kind;
    constexpr int side = Coverage::blockSide;
    // Five columns of blocks and four rows: alike down the first two columns, and apart in the rest.
    const std::vector<Kind> blocks{
        Kind::Clear, Kind::Opaque, Kind::Clear, Kind::Mixed, Kind::Opaque, //
        Kind::Clear, Kind::Opaque, Kind::Opaque, Kind::Clear, Kind::Opaque, //
        Kind::Clear, Kind::Opaque, Kind::Clear, Kind::Clear, Kind::Opaque, //
        Kind::Clear, Kind::Opaque, Kind::Mixed, Kind::Clear, Kind::Clear, //
    };
    // And a sheet of 130 columns and three rows, in runs of a kind that cross the words' bounds.
    std::vector<Kind> wide;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 130; ++column) {
            const bool isOpaque = (column / 5 + row * (column % 3 == 0 ? 1 : 0)) % 2 != 0;
            wide.push_back(column % 7 == 3 ? Kind::Mixed : isOpaque ? Kind::Opaque : Kind::Clear);
        }
    }
    struct Sheet {
        Coverage coverage;
        int columns;
        int rows;
    };
    const Sheet sheets[]{
        {Coverage({5 * side - 3, 4 * side - 5}, blocks), 5, 4}, {Coverage({130 * side, 3 * side}, wide), 130, 3}};
    std::vector<std::uint64_t> clear;
    std::vector<std::uint64_t> opaque;
    const auto isSet
        = [](const std::vector<std::uint64_t>& bits, int at) { return (bits[at / 64] >> (at % 64) & 1) != 0; };
    int cases = 0;
    for (const auto& [coverage, columns, rows] : sheets) {
        for (int y = 0; y <= rows * side; y += 3) {
            for (int height = 0; height <= 2 * side + 1; height += 5) {
                coverage.bitsAlong(y, height, clear, opaque);
                for (int x = 0; x <= columns * side + 2; x += columns > 64 ? 5 : 1) {
                    for (int width = 0; width <= 3 * side; width += 3) {
                        ASSERT_EQ(coverage.ofBits(clear, opaque, x, width), coverage.of({x, y, width, height}))
                            << x << "," << y << " " << width << "x" << height << " of " << columns;
                        ++cases;
                    }
                }
                for (int count = 1; count <= 3; ++count) {
                    std::vector<std::uint64_t> clearRuns = clear;
                    Coverage::keepRuns(clearRuns, count);
                    for (int column = 0; column + count <= columns; ++column) {
                        ASSERT_EQ(isSet(clearRuns, column),
                            coverage.of({column * side, y, count * side, height}) == Kind::Clear)
                            << column << "," << y << " " << count << " of " << columns;
                    }
                }
            }
        }
    }
    EXPECT_GT(cases, 10000);
}

/// Along the rows of a row of squares, each area tells what `of` does: those within the columns looked at and those
/// past them, of none, and across the words of the bits of a picture more than 64 blocks wide, whose blocks are clear,
/// opaque or mixed in runs.
TEST(CoverageTest, AnAreaAlongTheRowsTellsWhatItsBlocksDo)
{
    constexpr int side = Coverage::blockSide;
    std::mt19937 random(11);
    Picture picture({75 * side - 5, 5 * side}, 0);
    for (int y = 0; y < picture.size.height; ++y) {
        for (int x = 0; x < picture.size.width; ++x) {
            const int run = (x / side / 3 + y / side) % 4;
            picture.at(x, y) = run == 0 ? 0 : run == 1 || random() % 50 != 0 ? 0xff204060 : 0x80102030;
        }
    }
    Coverage along(picture.size);
    Coverage each(picture.size);
    int cases = 0;
    for (int top = 0; top < picture.size.height; top += 5) {
        for (const int height : {0, 1, 8, 13}) {
            for (const auto& [from, wide] : {std::pair{0, 75 * side}, std::pair{70, 300}, std::pair{333, 9}}) {
                along.lookAlong(picture, top, height, from, wide);
                for (int x = -3; x < picture.size.width + 4; x += 7) {
                    for (const int width : {0, 1, 5, 16, 40}) {
                        ASSERT_EQ(along.ofAlong(picture, x, width), each.of(picture, {x, top, width, height}))
                            << x << "," << top << " " << width << "x" << height << " looked from " << from;
                        ++cases;
                    }
                }
            }
        }
    }
    EXPECT_GT(cases, 10000);
}

} // namespace
} // namespace vantor
