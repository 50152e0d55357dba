// A picture read from a file is premultiplied as it is decoded: every alpha, and rows whose width is not a whole number
// of the groups of pixels that are premultiplied together.

#include "platform/Picture.h"
#include "platform/Sdl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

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

/// A page that cannot be read fails with its name, whatever is wrong with it, rather than giving a picture.
TEST(PictureTest, LargePicturesBeginOnALargePageAndKeepTheirPixelsApart)
{
    // Sizes about a large page of 2 MiB and past it, by some bytes and by a whole screen of 1920 x 1080.
    constexpr std::uintptr_t largePage = std::uintptr_t{2} << 20;
    const std::vector<PixelSize> sizes{{1023, 511}, {1024, 512}, {1025, 512}, {1920, 1080}, {1921, 1081}};
    std::vector<Picture> pictures;
    for (const PixelSize size : sizes)
        pictures.emplace_back(size, 0);
    for (size_t index = 0; index < pictures.size(); ++index) {
        Picture& picture = pictures[index];
        if (isOnLargePages && picture.pixels.size() * 4 >= largePage) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture.pixels.data()) % largePage, 0U) << index;
        }
        for (size_t at = 0; at < picture.pixels.size(); ++at)
            picture.pixels[at] = static_cast<std::uint32_t>(at * 2654435761U + index);
    }
    // Moved and copied, each keeps its own pixels, every one of them, from the first to the last.
    Picture moved = std::move(pictures[3]);
    const Picture copied = moved;
    pictures[3] = copied;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        size_t wrong = 0;
        for (size_t at = 0; at < picture.pixels.size(); ++at)
            wrong += picture.pixels[at] != static_cast<std::uint32_t>(at * 2654435761U + index) ? 1 : 0;
        EXPECT_EQ(wrong, 0U) << index;
    }
    EXPECT_EQ(moved.pixels, copied.pixels);
}

TEST(PictureTest, APngThatCannotBeReadFailsWithItsName)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "unreadable-pictures";
    std::filesystem::create_directories(folder);
    SDL_Surface* stored = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(stored, nullptr);
    SDL_FillRect(stored, nullptr, 0x80ff8040);
    const std::filesystem::path whole = folder / "whole.png";
    ASSERT_EQ(IMG_SavePNG(stored, whole.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(stored);
    std::string bytes(std::filesystem::file_size(whole), '\0');
    {
        std::FILE* in = std::fopen(whole.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), in), bytes.size());
        std::fclose(in);
    }
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty.png", ""},
        {"not-a-png.png", "This is no picture at all, only words."},
        {"cut-short.png", bytes.substr(0, bytes.size() / 2)},
        {"no-data-after-the-header.png", bytes.substr(0, 33)},
    };
    for (const auto& each : cases) {
        const std::filesystem::path file = folder / each.name;
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(each.content.data(), 1, each.content.size(), out);
        std::fclose(out);
        try {
            (void)Picture::load(file);
            ADD_FAILURE() << each.name << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(each.name));
        }
    }
    EXPECT_THROW((void)Picture::load(folder / "missing.png"), std::runtime_error);
    EXPECT_EQ(Picture::load(whole).size, (PixelSize{64, 64}));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vantor
