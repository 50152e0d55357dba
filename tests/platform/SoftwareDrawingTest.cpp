#include "platform/SoftwareCanvas.h"
#include "platform/UprightBlit.h"

#include <gtest/gtest.h>
#include <pixman.h>
#include <random>

namespace vantor {
namespace {

constexpr std::int32_t one = 1 << 16;

/// What the canvas drew these quads with before: pixman's own filter and blending.
void pixmanBlit(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend)
{
    const auto part = [](const Picture& picture, PixelRect area) {
        auto* corner = const_cast<std::uint32_t*>(&picture.pixels[area.y * picture.size.width + area.x]);
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height, corner, picture.pitch());
    };
    pixman_image_t* in = part(source, from);
    pixman_image_t* out = part(target, to);
    const pixman_transform_t transform{
        {{map.xScale, 0, map.xOffset}, {0, map.yScale, map.yOffset}, {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(in, &transform);
    pixman_image_set_filter(in, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(in, PIXMAN_REPEAT_PAD);
    const pixman_color_t faded{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    pixman_image_t* mask = alpha < 255 ? pixman_image_create_solid_fill(&faded) : nullptr;
    pixman_image_composite32(blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, in, mask, out, 0, 0, 0, 0, 0, 0,
        to.width, to.height);
    for (pixman_image_t* image : {in, out, mask}) {
        if (image)
            pixman_image_unref(image);
    }
}

/// Premultiplied pixels, in blocks that are clear, opaque or anything between, as sprites are.
Picture randomPicture(PixelSize size, std::mt19937& random)
{
    Picture picture(size);
    constexpr int block = 6;
    std::vector<int> kinds(static_cast<size_t>((size.width / block + 1) * (size.height / block + 1)));
    for (int& kind : kinds)
        kind = static_cast<int>(random() % 3);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int kind = kinds[static_cast<size_t>(y / block * (size.width / block + 1) + x / block)];
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            picture.at(x, y) = fadePixel(0xff000000 | (random() & 0xffffff), alpha);
        }
    }
    return picture;
}

struct Case {
    const char* name;
    float xScale; ///< Target pixels to a source pixel; negative mirrors.
    float yScale;
    float xShift; ///< In source pixels.
    float yShift;
    std::uint32_t alpha;
    Blend blend;
};

UprightMap mapOf(const Case& c, PixelRect from)
{
    const auto fixed = [](float value) { return static_cast<std::int32_t>(std::lround(value * one)); };
    const auto mirrored = [&](float scale, int width) { return scale < 0 ? fixed(static_cast<float>(width)) : 0; };
    return {fixed(1 / c.xScale), mirrored(c.xScale, from.width) + fixed(c.xShift), fixed(1 / c.yScale),
        mirrored(c.yScale, from.height) + fixed(c.yShift)};
}

void expectSameAsPixman(const Case& c, PixelRect from, PixelRect to, std::mt19937& random)
{
    const Picture source = randomPicture({48, 40}, random);
    Picture ours = randomPicture({64, 56}, random);
    for (std::uint32_t& pixel : ours.pixels)
        pixel |= random() % 2 ? 0xff000000 : 0;
    Picture theirs = ours;
    const UprightMap map = mapOf(c, from);
    blitUpright(source, from, ours, to, map, c.alpha, c.blend);
    pixmanBlit(source, from, theirs, to, map, c.alpha, c.blend);
    for (int y = 0; y < ours.size.height; ++y) {
        for (int x = 0; x < ours.size.width; ++x)
            ASSERT_EQ(ours.at(x, y), theirs.at(x, y)) << c.name << " at " << x << ", " << y;
    }
}

TEST(UprightBlitTest, LaysEveryPixelAsPixmanDoes)
{
    const Case cases[]{
        {"a copy", 1, 1, 0, 0, 255, Blend::Normal},
        {"a copy, moved by whole pixels", 1, 1, 3, 2, 255, Blend::Normal},
        {"a copy, faded and added", 1, 1, 1, 0, 120, Blend::Additive},
        {"halved, as 2x pages are in a small window", 0.5f, 0.5f, 0, 0, 255, Blend::Normal},
        {"shrunk, as 2x pages are in a large window", 0.84375f, 0.84375f, 0.25f, 0.4f, 255, Blend::Normal},
        {"magnified", 3.375f, 3.375f, 0.1f, 0.7f, 255, Blend::Normal},
        {"stretched one way", 1, 7.5f, 0, 0, 200, Blend::Normal},
        {"mirrored", -0.84375f, 0.84375f, 0, 0.5f, 255, Blend::Normal},
        {"upside down and faded", 1.6f, -1.3f, 0.5f, 0, 1, Blend::Normal},
        {"off the part's edges, which are padded", 0.9f, 1.1f, -6, -5, 255, Blend::Additive},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        expectSameAsPixman(c, {5, 4, 30, 28}, {3, 2, 50, 46}, random);
        expectSameAsPixman(c, {0, 0, 48, 40}, {0, 0, 64, 56}, random);
    }
}

TEST(UprightBlitTest, LaysRandomQuadsAsPixmanDoes)
{
    std::mt19937 random(11);
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    for (int round = 0; round < 300; ++round) {
        const Case c{"random", between(0.3f, 4) * (random() % 4 ? 1 : -1), between(0.3f, 4), between(-3, 3),
            between(-3, 3), random() % 3 ? 255 : static_cast<std::uint32_t>(random() % 256),
            random() % 5 ? Blend::Normal : Blend::Additive};
        const int x = static_cast<int>(random() % 20);
        const int y = static_cast<int>(random() % 20);
        const PixelRect from{
            x, y, 1 + static_cast<int>(random() % (48 - x)), 1 + static_cast<int>(random() % (40 - y))};
        const int left = static_cast<int>(random() % 30);
        const int top = static_cast<int>(random() % 30);
        const PixelRect to{
            left, top, 1 + static_cast<int>(random() % (64 - left)), 1 + static_cast<int>(random() % (56 - top))};
        SCOPED_TRACE(round);
        expectSameAsPixman(c, from, to, random);
    }
}

/// Sprites over sprites, many of them opaque, so that the canvas leaves out much of what lies behind them.
TEST(SoftwareCanvasTest, LeavesOutOnlyWhatIsHidden)
{
    std::mt19937 random(5);
    const PixelSize screen{120, 90};
    Picture opaque = randomPicture({40, 40}, random);
    for (std::uint32_t& pixel : opaque.pixels)
        pixel |= 0xff000000;
    const SharedPicture pictures[]{std::make_shared<const Picture>(randomPicture({48, 40}, random)),
        std::make_shared<const Picture>(std::move(opaque))};
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    for (int round = 0; round < 20; ++round) {
        SoftwareCanvas canvas(screen);
        Picture expected(screen, toPixel({0, 0, 0}));
        canvas.beginFrame({0, 0, 0}, false);
        for (int sprite = 0; sprite < 30; ++sprite) {
            const SharedPicture& picture = pictures[random() % 2];
            const int x = static_cast<int>(random() % 10);
            const int y = static_cast<int>(random() % 10);
            const PixelRect source
                = PixelRect{x, y, 20 + static_cast<int>(random() % 20), 20 + static_cast<int>(random() % 20)}
                      .intersection(picture->area());
            const float width = between(10, 110) * (random() % 5 ? 1 : -1);
            const Vec2 corner{between(-20, 110) - std::min(width, 0.f), between(-20, 80)};
            const Color tint = Color{}.withAlpha(random() % 4 ? 1 : between(0, 1));
            const Quad quad{source, Affine::placing(corner, 0, {width, between(10, 90)}), tint,
                random() % 6 ? Blend::Normal : Blend::Additive};
            canvas.draw(picture, quad);

            const PixelRect area = PixelRect::nearest(quad.bounds()).intersection({0, 0, screen.width, screen.height});
            if (!area.isEmpty()) {
                const std::uint32_t alpha = tint.a < 1 ? toPixel(tint) >> 24 : 255;
                pixmanBlit(*picture, source, expected, area, UprightMap::of(quad, area), alpha, quad.blend);
            }
        }
        canvas.endFrame();
        ASSERT_TRUE(canvas.picture().pixels == expected.pixels) << "round " << round;
    }
}

/// Tinted, turned and silhouetted sprites too, each band on a thread of its own.
TEST(SoftwareCanvasTest, DrawsTheSameInBandsAsInOne)
{
    std::mt19937 random(9);
    const PixelSize screen{160, 120};
    const SharedPicture picture = std::make_shared<const Picture>(randomPicture({48, 40}, random));
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    SoftwareCanvas inOne(screen, 1);
    SoftwareCanvas inBands(screen, 4);
    for (int round = 0; round < 10; ++round) {
        for (SoftwareCanvas* canvas : {&inOne, &inBands})
            canvas->beginFrame({0.2f, 0.3f, 0.4f}, round % 2 == 1);
        for (int sprite = 0; sprite < 200; ++sprite) {
            const Color tint
                = random() % 2 ? Color{between(0, 1), between(0, 1), between(0, 1), between(0.2f, 1)} : Color{};
            const Quad quad{{2, 3, 40, 30},
                Affine::placing({between(-20, 160), between(-20, 120)}, random() % 3 ? 0 : between(0, 360),
                    {between(5, 150), between(5, 110)}),
                tint, random() % 4 ? Blend::Normal : Blend::Additive};
            const bool isSilhouette = random() % 10 == 0;
            const PixelRect shape{static_cast<int>(random() % 100), static_cast<int>(random() % 80), 60, 40};
            for (SoftwareCanvas* canvas : {&inOne, &inBands}) {
                if (isSilhouette)
                    canvas->beginSilhouette(shape);
                canvas->draw(picture, quad);
                if (isSilhouette)
                    canvas->endSilhouette(tint);
            }
        }
        for (SoftwareCanvas* canvas : {&inOne, &inBands})
            canvas->endFrame();
        ASSERT_TRUE(inOne.picture().pixels == inBands.picture().pixels) << "round " << round;
    }
}

} // namespace
} // namespace vantor
