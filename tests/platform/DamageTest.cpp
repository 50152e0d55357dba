#include "platform/Damage.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <string>
#include <unistd.h>

namespace vantor {
namespace {

/// Ends the program with a failure if the test is not done within a few seconds: a merge that never ends must fail the
/// suite, not hold it up.
class Deadline {
public:
    explicit Deadline(unsigned seconds)
    {
        std::signal(SIGALRM, [](int) {
            constexpr char message[] = "The damage's areas were not worked out in time\n";
            (void)!write(STDERR_FILENO, message, sizeof message - 1);
            _exit(1);
        });
        alarm(seconds);
    }
    ~Deadline()
    {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

/// Areas as x, y, width and height.
using Areas = std::vector<std::array<int, 4>>;

struct Layout {
    const char* name;
    PixelSize size;
    /// A row of squares to a string, `#` for a square that changed.
    std::vector<std::string> squares;
    /// In pixels, as the frame is drawn again.
    Areas areas;
};

Areas asNumbers(const std::vector<PixelRect>& areas)
{
    Areas numbers;
    for (const PixelRect& area : areas)
        numbers.push_back({area.x, area.y, area.width, area.height});
    return numbers;
}

/// Two frames: the second draws something else over the squares marked, and the same over the rest.
Damage changedOnly(const Layout& layout)
{
    Damage damage(layout.size);
    const auto frame = [&](bool isSecond) {
        damage.begin();
        for (size_t row = 0; row < layout.squares.size(); ++row) {
            for (size_t column = 0; column < layout.squares[row].size(); ++column) {
                const bool isOther = isSecond && layout.squares[row][column] == '#';
                damage.mark({static_cast<int>(column) * Damage::side, static_cast<int>(row) * Damage::side,
                                Damage::side, Damage::side},
                    isOther ? 2 : 1);
            }
        }
        damage.settle(isSecond);
    };
    frame(false);
    frame(true);
    return damage;
}

/// The squares that changed come out as runs along each row, a run growing the one above it of the same reach, and
/// together cover exactly those squares, cut at the frame's edges.
TEST(DamageTest, TheChangedSquaresComeOutExactlyAsRunsGrownDownwards)
{
    constexpr int s = Damage::side;
    const Layout layouts[]{
        {"nothing", {64, 32}, {"....", "...."}, {}},
        {"all, cut at the edges", {60, 40}, {"####", "####", "####"}, {{0, 0, 60, 40}}},
        {"a column", {64, 48}, {".#..", ".#..", ".#.."}, {{s, 0, s, 3 * s}}},
        {"runs of other reaches under each other", {96, 48}, {"###...", ".##...", ".##..."},
            {{0, 0, 3 * s, s}, {s, s, 2 * s, 2 * s}}},
        {"two beside each other, one growing and one not", {96, 32}, {"##.##.", "##.###"},
            {{0, 0, 2 * s, 2 * s}, {3 * s, 0, 2 * s, s}, {3 * s, s, 3 * s, s}}},
        {"a run under the second of two, past the first", {96, 48}, {"#..##.", "...##.", "#..##."},
            {{0, 0, s, s}, {3 * s, 0, 2 * s, 3 * s}, {0, 2 * s, s, s}}},
        {"stairs", {64, 64}, {"#...", "##..", ".##.", "..##"},
            {{0, 0, s, s}, {0, s, 2 * s, s}, {s, 2 * s, 2 * s, s}, {2 * s, 3 * s, 2 * s, s}}},
        {"a gap between two of the same reach", {32, 48}, {"#.", "..", "#."}, {{0, 0, s, s}, {0, 2 * s, s, s}}},
        {"the last column and row, part squares", {40, 40}, {"..#", "..#", "###"},
            {{2 * s, 0, 8, 2 * s}, {0, 2 * s, 40, 8}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const Deadline deadline(5);
        const Damage damage = changedOnly(layout);
        EXPECT_EQ(asNumbers(damage.areas()), layout.areas);
        std::int64_t pixels = 0;
        for (const auto& [x, y, width, height] : layout.areas)
            pixels += std::int64_t{width} * height;
        EXPECT_EQ(damage.pixelsChanged(), pixels);
        EXPECT_EQ(damage.isNone(), layout.areas.empty());
        for (size_t row = 0; row < layout.squares.size(); ++row) {
            for (size_t column = 0; column < layout.squares[row].size(); ++column) {
                EXPECT_EQ(damage.isChanged(static_cast<int>(column), static_cast<int>(row)),
                    layout.squares[row][column] == '#')
                    << "square " << column << ", " << row;
            }
        }
    }
}

/// What a window is sent: every square drawn again since it was last sent, however many frames that took, and then
/// nothing until another changes.
TEST(DamageTest, TellsWhatChangedSinceTheLastShownAcrossFrames)
{
    const Deadline deadline(5);
    Damage damage({64, 32});
    EXPECT_EQ(asNumbers(damage.takeUnshown()), (Areas{{0, 0, 64, 32}})) << "a new frame is sent whole";
    const auto frameWith = [&](PixelRect area, std::uint64_t what) {
        damage.begin();
        damage.mark({0, 0, 64, 32}, 1);
        damage.mark(area, what);
        damage.settle(true);
    };
    frameWith({0, 0, 1, 1}, 1);
    (void)damage.takeUnshown();
    frameWith({0, 0, 1, 1}, 2);
    frameWith({40, 20, 1, 1}, 3);
    EXPECT_EQ(asNumbers(damage.takeUnshown()), (Areas{{0, 0, 16, 16}, {32, 16, 16, 16}}));
    frameWith({40, 20, 1, 1}, 3);
    EXPECT_TRUE(damage.takeUnshown().empty());
    EXPECT_TRUE(damage.isNone());
}

/// A square's mark tells the whole list of what was drawn over it, in order, whether each was drawn across the whole
/// width of the frame or over a part of it: the same list marked either way is the same, and another order, another
/// list or the same one with one more is not.
TEST(DamageTest, TellsWhatWasDrawnOverEachSquareInOrderAcrossTheWidthOrNot)
{
    constexpr int s = Damage::side;
    using Marks = std::vector<std::pair<PixelRect, std::uint64_t>>;
    const PixelRect all{0, 0, 3 * s, 2 * s};
    const PixelRect topRow{0, 0, 3 * s, s};
    const PixelRect first{0, 0, s, s};
    const PixelRect last{2 * s, s, s, s};
    struct Case {
        const char* name;
        Marks before;
        Marks after;
        std::vector<std::string> squares;
    };
    const Case cases[]{
        {"the same", {{all, 1}, {first, 2}, {all, 3}, {last, 4}}, {{all, 1}, {first, 2}, {all, 3}, {last, 4}},
            {"...", "..."}},
        {"a row across the width as its squares one by one", {{all, 1}, {topRow, 5}, {first, 2}},
            {{all, 1}, {first, 5}, {{s, 0, s, s}, 5}, {{2 * s, 0, s, s}, 5}, {first, 2}}, {"...", "..."}},
        {"a part and the whole in the other order", {{all, 1}, {first, 2}, {all, 3}}, {{all, 1}, {all, 3}, {first, 2}},
            {"#..", "..."}},
        {"the whole once more at the end", {{all, 1}, {last, 4}}, {{all, 1}, {last, 4}, {all, 1}}, {"###", "###"}},
        {"a part moved under a row across", {{all, 1}, {first, 2}, {topRow, 3}}, {{all, 1}, {last, 2}, {topRow, 3}},
            {"#..", "..#"}},
        {"one more across the width under the rest", {{first, 2}, {all, 3}}, {{all, 1}, {first, 2}, {all, 3}},
            {"###", "###"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Damage damage(PixelSize{all.width, all.height});
        for (const Marks* marks : {&each.before, &each.after}) {
            damage.begin();
            for (const auto& [area, what] : *marks)
                damage.mark(area, what);
            damage.settle(marks == &each.after);
        }
        for (size_t row = 0; row < each.squares.size(); ++row) {
            for (size_t column = 0; column < each.squares[row].size(); ++column) {
                EXPECT_EQ(
                    damage.isChanged(static_cast<int>(column), static_cast<int>(row)), each.squares[row][column] == '#')
                    << "square " << column << ", " << row;
            }
        }
    }
}

} // namespace
} // namespace vantor
