#include "platform/Font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantor {
namespace {

/// The pixels that a letter inked, drawn alone at the middle of a picture.
Picture drawn(Font& font, char32_t letter, float size, float spread = 0)
{
    Picture picture({120, 120});
    font.draw(letter, {.at = {30, 90}, .size = size, .spread = spread, .color = {1, 1, 1, 1}}, picture);
    return picture;
}

std::ptrdiff_t inked(const Picture& picture)
{
    return std::ranges::count_if(picture.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 0; });
}

/// A letter takes the size of each pen in turn, and a spread thickens it.
TEST(Font, EachPenDrawsAtItsOwnSizeAndASpreadThickens)
{
    Font font(dataFolder() / "fonts/sans.ttf");
    const Picture small = drawn(font, U'H', 20);
    const Picture large = drawn(font, U'H', 40);
    ASSERT_GT(inked(small), 20);
    EXPECT_GT(inked(large), 3 * inked(small));
    EXPECT_LT(inked(large), 5 * inked(small));
    EXPECT_EQ(drawn(font, U'H', 20).pixels, small.pixels) << "back at the first size";
    EXPECT_GT(inked(drawn(font, U'H', 20, 2)), inked(small) + 20);

    // Nothing is inked outside the picture, whatever the pen's place.
    Picture edge({10, 10});
    font.draw(U'H', {.at = {-4, 12}, .size = 40, .color = {1, 1, 1, 1}}, edge);
    EXPECT_GT(inked(edge), 0);

    EXPECT_TRUE(font.has(U'H'));
    EXPECT_FALSE(font.has(U'\uE000'));
    EXPECT_GT(font.advance(U'H'), 0.3f);
    EXPECT_LT(font.advance(U'H'), 1.f);
    EXPECT_THROW(Font(dataFolder() / "fonts/missing.ttf"), std::runtime_error);
}

} // namespace
} // namespace vantor
