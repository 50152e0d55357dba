// A picture read from a file is premultiplied as it is decoded: every alpha, and rows whose width is not a whole number
// of the groups of pixels that are premultiplied together.

#include "platform/Picture.h"
#include "platform/Sdl.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <filesystem>
#include <random>

namespace vantor {
namespace {

TEST(PictureTest, APngWithAlphaIsReadPremultipliedPixelForPixel)
{
    // 256 rows, one for each alpha, of colours at random; 259 columns leave three over a group of four.
    constexpr int width = 259;
    constexpr int height = 256;
    SDL_Surface* stored = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(stored, nullptr);
    std::mt19937 dice(20270103);
    std::vector<std::uint32_t> expected;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(stored->pixels) + static_cast<ptrdiff_t>(y) * stored->pitch;
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint32_t>(y);
            const std::uint32_t colour = dice() & 0xffffff;
            const std::uint8_t bytes[]
                = {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour), std::uint8_t(alpha)};
            std::copy(std::begin(bytes), std::end(bytes), row + 4 * x);
            expected.push_back(fadePixel(0xff000000 | colour, alpha));
        }
    }
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "premultiplied.png";
    ASSERT_EQ(IMG_SavePNG(stored, file.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(stored);

    const Picture picture = Picture::load(file);
    std::filesystem::remove(file);
    ASSERT_EQ(picture.size, (PixelSize{width, height}));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(picture.at(x, y), expected[static_cast<size_t>(y) * width + x])
                << "at " << x << ", " << y << " (alpha " << y << ")";
        }
    }
}

} // namespace
} // namespace vantor
