#include "platform/Coverage.h"
#include "platform/SoftwareCanvas.h"
#include "platform/TurnedBlit.h"
#include "platform/UprightBlit.h"

#include <algorithm>
#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pixman.h>
#include <random>

namespace vantor {
namespace {

constexpr std::int32_t one = 1 << 16;

/// Lays a part of the source on a part of the target through pixman's bilinear filter, faded and blended as asked.
void pixmanLay(const Picture& source, PixelRect from, Picture& target, PixelRect to,
    const pixman_transform_t& transform, pixman_repeat_t repeat, std::uint32_t alpha, Blend blend)
{
    const auto part = [](const Picture& picture, PixelRect area) {
        auto* corner = const_cast<std::uint32_t*>(&picture.pixels[area.y * picture.size.width + area.x]);
        return pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height, corner, picture.pitch());
    };
    pixman_image_t* in = part(source, from);
    pixman_image_t* out = part(target, to);
    pixman_image_set_transform(in, &transform);
    pixman_image_set_filter(in, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(in, repeat);
    const pixman_color_t faded{0, 0, 0, static_cast<std::uint16_t>(alpha * 257)};
    pixman_image_t* mask = alpha < 255 ? pixman_image_create_solid_fill(&faded) : nullptr;
    pixman_image_composite32(blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, in, mask, out, 0, 0, 0, 0, 0, 0,
        to.width, to.height);
    for (pixman_image_t* image : {in, out, mask}) {
        if (image)
            pixman_image_unref(image);
    }
}

/// What the canvas drew these quads with before: pixman's own filter and blending.
void pixmanBlit(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend)
{
    const pixman_transform_t transform{
        {{map.xScale, 0, map.xOffset}, {0, map.yScale, map.yOffset}, {0, 0, pixman_fixed_1}}};
    pixmanLay(source, from, target, to, transform, PIXMAN_REPEAT_PAD, alpha, blend);
}

/// What the canvas drew turned quads with before: pixman's filter with no repeat, and its blending.
void pixmanTurned(const Picture& source, PixelRect from, Picture& target, PixelRect to, const FixedAffine& map,
    std::uint32_t alpha, Blend blend)
{
    const auto& [u, v] = map.matrix;
    const pixman_transform_t transform{{{u[0], u[1], u[2]}, {v[0], v[1], v[2]}, {0, 0, pixman_fixed_1}}};
    pixmanLay(source, from, target, to, transform, PIXMAN_REPEAT_NONE, alpha, blend);
}

/// What the canvas drew tinted upright quads with before: pixman's filter into a picture of the quad's size, tinted
/// there channel by channel, and that laid with pixman's blending.
void pixmanTinted(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    Color tint, Blend blend)
{
    Picture tinted({to.width, to.height}, 0);
    pixmanBlit(source, from, tinted, tinted.area(), map, 255, Blend::Normal);
    const std::uint32_t pixel = toPixel(tint);
    const auto channel = [&](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 255) * 257); };
    const pixman_color_t white{0xffff, 0xffff, 0xffff, 0xffff};
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    pixman_image_t* whole = pixman_image_create_solid_fill(&white);
    pixman_image_t* mask = pixman_image_create_solid_fill(&wide);
    pixman_image_set_component_alpha(mask, true);
    pixman_image_t* out
        = pixman_image_create_bits(PIXMAN_a8r8g8b8, to.width, to.height, tinted.pixels.data(), tinted.pitch());
    pixman_image_composite32(PIXMAN_OP_IN_REVERSE, whole, mask, out, 0, 0, 0, 0, 0, 0, to.width, to.height);
    for (pixman_image_t* image : {whole, mask, out})
        pixman_image_unref(image);
    const pixman_transform_t same{{{pixman_fixed_1, 0, 0}, {0, pixman_fixed_1, 0}, {0, 0, pixman_fixed_1}}};
    pixmanLay(tinted, tinted.area(), target, to, same, PIXMAN_REPEAT_PAD, 255, blend);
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

/// Mostly clear, as a sheet of rain is: streaks of a pixel or two across and a few down, with clear gaps of every
/// width between them, some at the edges.
Picture streakedPicture(PixelSize size, std::mt19937& random)
{
    Picture picture(size);
    for (int streak = 0; streak < 40; ++streak) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(size.width));
        const int y = static_cast<int>(random() % static_cast<unsigned>(size.height));
        const int width = 1 + static_cast<int>(random() % 2);
        const int height = 1 + static_cast<int>(random() % 8);
        for (int row = y; row < std::min(y + height, size.height); ++row) {
            for (int column = x; column < std::min(x + width, size.width); ++column)
                picture.at(column, row) = fadePixel(0xff000000 | random(), 1 + random() % 255);
        }
    }
    return picture;
}

/// A random quad of the 48 x 40 source on the 64 x 56 target: its scales, shifts, fade and blend, and its parts.
struct RandomBlit {
    Case c;
    PixelRect from;
    PixelRect to;
};

RandomBlit randomBlit(std::mt19937& random, int mirroredOneIn)
{
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const Case c{"random", between(0.3f, 4) * (random() % mirroredOneIn ? 1 : -1), between(0.3f, 4), between(-3, 3),
        between(-3, 3), random() % 3 ? 255 : static_cast<std::uint32_t>(random() % 256),
        random() % 5 ? Blend::Normal : Blend::Additive};
    const int x = below(20);
    const int y = below(20);
    const int left = below(30);
    const int top = below(30);
    return {c, {x, y, 1 + below(48 - x), 1 + below(40 - y)}, {left, top, 1 + below(64 - left), 1 + below(56 - top)}};
}

/// What a blit laid, and the background that it laid it on.
struct Laid {
    Picture ours;
    Picture background;
};

/// A blit that knows the spans of its source filters only the pixels that read them, and one that keeps its pixels
/// filtered lays those kept as they were and filters the rest as they are first laid: either way the same pixels as
/// pixman's, magnified and shrunk, mirrored, faded and added.
TEST(UprightBlitTest, LaysSparseAndKeptPixelsAsPixmanDoes)
{
    using Source = std::function<Picture(std::mt19937&)>;
    using Lay = std::function<Laid(std::mt19937&, int, const RandomBlit&, const UprightMap&, const Picture&)>;
    struct Way {
        const char* name;
        unsigned seed;
        int rounds;
        int mirroredOneIn;
        Source source;
        Lay lay;
    };
    const auto below
        = [](std::mt19937& random, int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const Way ways[]{
        {"the spans of a sparse source, some rows not known, laid in four parts", 17, 400, 8,
            [](std::mt19937& random) {
                return streakedPicture({48, 40}, random);
            },
            [&](std::mt19937& random, int round, const RandomBlit& quad, const UprightMap& map, const Picture& source) {
                const auto& [c, from, to] = quad;
                const Picture background = randomPicture({64, 56}, random);
                Laid laid{background, background};
                Spans spans(from);
                spans.look(source, 0, round % 4 ? from.height : below(random, from.height));
                UprightBlit blit(source, from, to, map, c.alpha, c.blend, &spans);
                blit.readRows(0, round % 3 ? to.height : below(random, to.height));
                const int across = to.x + below(random, to.width);
                const int down = to.y + below(random, to.height);
                for (const PixelRect part : {PixelRect{to.x, to.y, across - to.x, down - to.y},
                         PixelRect{across, to.y, to.x + to.width - across, down - to.y},
                         PixelRect{to.x, down, across - to.x, to.y + to.height - down},
                         PixelRect{across, down, to.x + to.width - across, to.y + to.height - down}}) {
                    if (!part.isEmpty())
                        blit.lay(laid.ours, part);
                }
                return laid;
            }},
        {"pixels kept filtered from an earlier frame, some of them only, over another background", 19, 300, 4,
            [](std::mt19937& random) {
                return random() % 2 ? randomPicture({48, 40}, random) : streakedPicture({48, 40}, random);
            },
            [&](std::mt19937& random, int, const RandomBlit& quad, const UprightMap& map, const Picture& source) {
                const auto& [c, from, to] = quad;
                Spans spans(from);
                spans.look(source, 0, from.height);
                UprightBlit blit(source, from, to, map, c.alpha, c.blend, &spans);
                blit.readRows(0, to.height);
                FilteredPixels kept(to);
                Picture before = randomPicture({64, 56}, random);
                const int across = to.x + below(random, to.width);
                const int down = to.y + below(random, to.height);
                blit.lay(before,
                    {across, down, 1 + below(random, to.x + to.width - across),
                        1 + below(random, to.y + to.height - down)},
                    kept);
                const Picture background = randomPicture({64, 56}, random);
                Laid laid{background, background};
                blit.lay(laid.ours, {to.x, to.y, to.width, down - to.y}, kept);
                blit.lay(laid.ours, {to.x, down, to.width, to.y + to.height - down}, kept);
                return laid;
            }},
    };
    for (const Way& way : ways) {
        std::mt19937 random(way.seed);
        for (int round = 0; round < way.rounds; ++round) {
            SCOPED_TRACE(testing::Message() << way.name << ", round " << round);
            const RandomBlit quad = randomBlit(random, way.mirroredOneIn);
            const Picture source = way.source(random);
            const UprightMap map = mapOf(quad.c, quad.from);
            Laid laid = way.lay(random, round, quad, map, source);
            pixmanBlit(source, quad.from, laid.background, quad.to, map, quad.c.alpha, quad.c.blend);
            for (int row = 0; row < laid.ours.size.height; ++row) {
                for (int column = 0; column < laid.ours.size.width; ++column) {
                    ASSERT_EQ(laid.ours.at(column, row), laid.background.at(column, row))
                        << "at " << column << ", " << row;
                }
            }
        }
    }
}

/// A sheet filtered once at its size, laid in many parts of the same rows at once, as the canvas lays a sheet of rain:
/// parts touching and apart, runs that go on from one part into the next or lie between two, the sheet partly off the
/// target. Each comes out as the parts laid one at a time, and nothing between them is laid. The last rounds lay a
/// sheet magnified across a wide target in parts a column wide, more than are laid together at once.
TEST(UprightBlitTest, LaysASheetsPartsOfTheSameRowsTogetherAsEachApart)
{
    std::mt19937 random(29);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    constexpr int rounds = 300;
    for (int round = 0; round < rounds + 6; ++round) {
        SCOPED_TRACE(round);
        const bool isWide = round >= rounds;
        // Wide runs, in blocks of six magnified, and narrow ones, as streaks of rain are.
        const Picture source = round % 2 ? randomPicture({48, 40}, random) : streakedPicture({48, 40}, random);
        const PixelRect from{below(8), below(8), 32 + below(8), 24 + below(8)};
        const float xScale
            = isWide ? 16 + static_cast<float>(below(400)) / 100 : 0.8f + static_cast<float>(below(300)) / 100;
        const float yScale = 0.8f + static_cast<float>(below(200)) / 100;
        const UprightMap map = mapOf({"sheet", xScale, yScale, 0, 0, 255, Blend::Normal}, from);
        const PixelSize size{static_cast<int>(static_cast<float>(from.width) * xScale),
            static_cast<int>(static_cast<float>(from.height) * yScale)};
        Spans spans(from);
        spans.look(source, 0, from.height);
        const auto scaled = std::make_shared<const ScaledPart>(source, from, size, map, &spans);
        Picture ours = randomPicture({isWide ? 700 : 96, 64}, random);
        const PixelRect placed{below(40) - 20, below(30) - 15, size.width, size.height};
        const PixelRect to = placed.intersection(ours.area());
        if (to.isEmpty())
            continue;
        const std::uint32_t alpha = round % 3 ? 255 : 1 + random() % 255;
        const Blend blend = round % 5 == 4 ? Blend::Additive : Blend::Normal;
        const UprightBlit blit(source, from, to, placed, scaled, alpha, blend);

        // The rows' columns cut at random places, some of the pieces left out.
        const int top = to.y + below(to.height);
        const int height = 1 + below(to.y + to.height - top);
        std::vector<PixelRect> parts;
        for (int x = to.x; x < to.x + to.width;) {
            const int width = std::min(isWide ? 1 : 1 + below(20), to.x + to.width - x);
            if (random() % 3)
                parts.push_back({x, top, width, height});
            x += width;
        }
        if (isWide) {
            ASSERT_GT(parts.size(), 255u);
        }
        Picture theirs = ours;
        blit.lay(ours, parts);
        for (const PixelRect& part : parts)
            blit.lay(theirs, part);
        for (int row = 0; row < ours.size.height; ++row) {
            for (int column = 0; column < ours.size.width; ++column)
                ASSERT_EQ(ours.at(column, row), theirs.at(column, row)) << "at " << column << ", " << row;
        }
    }
}

/// Turned quads, laid with no repeat as the canvas always has: at any angle, mirrored, shrunk and magnified, faded and
/// added, partly off the source and off the target, and laid a part at a time.
TEST(TurnedBlitTest, LaysRandomQuadsAsPixmanDoes)
{
    std::mt19937 random(13);
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    const std::vector<float> angles{90, 180, 270, -0.01f, 45};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const Picture source = randomPicture({48, 40}, random);
        Picture ours = randomPicture({64, 56}, random);
        for (std::uint32_t& pixel : ours.pixels)
            pixel |= random() % 2 ? 0xff000000 : 0;
        Picture theirs = ours;
        const int x = static_cast<int>(random() % 20);
        const int y = static_cast<int>(random() % 20);
        const PixelRect from{
            x, y, 1 + static_cast<int>(random() % (48 - x)), 1 + static_cast<int>(random() % (40 - y))};
        const float angle = round < static_cast<int>(angles.size()) ? angles[round] : between(-360, 360);
        const Vec2 size{between(1, 120) * (random() % 4 ? 1 : -1), between(1, 120)};
        const Quad quad{from, Affine::placing({between(-40, 100), between(-40, 90)}, angle, size),
            Color{}.withAlpha(random() % 3 ? 1 : between(0, 1)), random() % 4 ? Blend::Normal : Blend::Additive};
        const PixelRect area = PixelRect::nearest(quad.bounds()).intersection(ours.area());
        if (area.isEmpty())
            continue;
        const std::uint32_t alpha = quad.tint.a < 1 ? toPixel(quad.tint) >> 24 : 255;
        const FixedAffine map = FixedAffine::of(quad, area);

        TurnedBlit blit(source, from, area, map, alpha, quad.blend);
        const int split = area.y + static_cast<int>(random() % static_cast<unsigned>(area.height));
        blit.lay(ours, {area.x, area.y, area.width, split - area.y});
        blit.lay(ours, {area.x, split, area.width, area.y + area.height - split});

        pixmanTurned(source, from, theirs, area, map, alpha, quad.blend);
        for (int row = 0; row < ours.size.height; ++row) {
            for (int column = 0; column < ours.size.width; ++column)
                ASSERT_EQ(ours.at(column, row), theirs.at(column, row)) << "at " << column << ", " << row;
        }
    }
}

/// Sprites over sprites, many of them opaque, so that the canvas leaves out much of what lies behind them, some turned.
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
            const float angle = random() % 4 ? 0 : between(-180, 180);
            const Quad quad{source, Affine::placing(corner, angle, {width, between(10, 90)}), tint,
                random() % 6 ? Blend::Normal : Blend::Additive};
            canvas.draw(picture, quad);

            const PixelRect area = PixelRect::nearest(quad.bounds()).intersection({0, 0, screen.width, screen.height});
            if (area.isEmpty())
                continue;
            const std::uint32_t alpha = tint.a < 1 ? toPixel(tint) >> 24 : 255;
            if (quad.isUpright())
                pixmanBlit(*picture, source, expected, area, UprightMap::of(quad, area), alpha, quad.blend);
            else
                pixmanTurned(*picture, source, expected, area, FixedAffine::of(quad, area), alpha, quad.blend);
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
    SoftwareCanvas inBands(screen, 4, 0);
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

/// A frame drawn over the last one draws again only what changed, and comes out as the frame drawn whole: sprites
/// moved, retinted, turned, reordered, gone, silhouetted or clipped, a picture put in the place of one just freed, the
/// background and the gray.
TEST(SoftwareCanvasTest, DrawsOnlyWhatChangedToTheSamePixels)
{
    struct Sprite {
        SharedPicture picture;
        Quad quad;
        bool isSilhouette = false;
        PixelRect clip;
    };
    std::mt19937 random(11);
    const PixelSize screen{200, 150};
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    const auto newPicture = [&] { return std::make_shared<const Picture>(randomPicture({48, 40}, random)); };
    const auto newSprite = [&] {
        const Color tint
            = random() % 3 ? Color{}.withAlpha(random() % 2 ? 1 : between(0.2f, 1)) : Color{between(0, 1), 1, 0.5f, 1};
        return Sprite{newPicture(),
            {{2, 3, 40, 30},
                Affine::placing({between(-20, 200), between(-20, 150)}, random() % 4 ? 0 : between(0, 360),
                    {between(5, 80), between(5, 60)}),
                tint, random() % 5 ? Blend::Normal : Blend::Additive},
            random() % 8 == 0, PixelRect{0, 0, screen.width, screen.height}};
    };
    std::vector<Sprite> sprites(40);
    std::ranges::generate(sprites, newSprite);
    Color background{0.2f, 0.3f, 0.4f};
    bool isGray = false;

    using Change = std::function<void(Sprite&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"nothing", [](Sprite&) {}},
        {"moved by a pixel", [](Sprite& sprite) { sprite.quad.place.origin.x += 1; }},
        {"moved by a fraction", [](Sprite& sprite) { sprite.quad.place.origin.y += 0.3f; }},
        {"faded", [](Sprite& sprite) { sprite.quad.tint.a *= 0.5f; }},
        {"retinted", [](Sprite& sprite) { sprite.quad.tint.g *= 0.5f; }},
        {"turned", [](Sprite& sprite) { sprite.quad.place = sprite.quad.place * Affine::placing({}, 3); }},
        {"another part", [](Sprite& sprite) { sprite.quad.source.x += 1; }},
        {"added light", [](Sprite& sprite) { sprite.quad.blend = Blend::Additive; }},
        {"silhouetted", [](Sprite& sprite) { sprite.isSilhouette = !sprite.isSilhouette; }},
        {"clipped",
            [](Sprite& sprite) {
                sprite.clip = {50, 40, 60, 50};
            }},
        {"another picture", [&](Sprite& sprite) { sprite.picture = newPicture(); }},
        {"gone", [](Sprite& sprite) { sprite.quad.source = {}; }},
        {"brought to the front", [&](Sprite& sprite) { std::swap(sprite, sprites.back()); }},
        {"background", [&](Sprite&) { background.r = 1 - background.r; }},
        {"gray", [&](Sprite&) { isGray = !isGray; }},
    };

    SoftwareCanvas kept(screen);
    SoftwareCanvas whole(screen);
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame(background, isGray);
        for (const Sprite& sprite : sprites) {
            canvas.setClip(sprite.clip);
            if (sprite.isSilhouette)
                canvas.beginSilhouette({sprite.clip.x, sprite.clip.y, 80, 60});
            canvas.draw(sprite.picture, sprite.quad);
            if (sprite.isSilhouette)
                canvas.endSilhouette(sprite.quad.tint.withAlpha(1));
        }
        canvas.endFrame();
    };
    const std::int64_t allPixels = std::int64_t{screen.width} * screen.height;
    for (int round = 0; round < 3; ++round) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(testing::Message() << name << ", round " << round);
            change(sprites[random() % sprites.size()]);
            draw(kept);
            whole.redrawWhole();
            draw(whole);
            ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels);
            ASSERT_EQ(whole.pixelsDrawn(), allPixels);
            if (std::string_view(name) == "nothing" && round > 0) {
                EXPECT_EQ(kept.pixelsDrawn(), 0);
            } else if (std::string_view(name).starts_with("moved")) {
                EXPECT_LT(kept.pixelsDrawn(), allPixels / 2);
            }
        }
    }
}

/// Under a sheet that moves every frame, as the rain does over the main menu, the squares are taken up from the layer
/// kept of what lies under it, and come out as the frame drawn whole: whatever changes under the sheet, a sheet that
/// stops changing, a picture made in the place of one gone, silhouettes and the gray.
TEST(SoftwareCanvasTest, DrawsOverTheKeptLayerToTheSamePixels)
{
    struct Sprite {
        SharedPicture picture;
        Quad quad;
        bool isSilhouette = false;
    };
    std::mt19937 random(17);
    const PixelSize screen{200, 150};
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    alignas(Picture) std::byte place[sizeof(Picture)];
    const auto makeHere = [&] {
        return SharedPicture(
            new (place) Picture(randomPicture({48, 40}, random)), [](const Picture* gone) { gone->~Picture(); });
    };
    const auto newSprite = [&] {
        const Color tint
            = random() % 4 ? Color{}.withAlpha(random() % 2 ? 1 : between(0.2f, 1)) : Color{between(0, 1), 1, 0.5f, 1};
        return Sprite{std::make_shared<const Picture>(randomPicture({48, 40}, random)),
            {{2, 3, 40, 30},
                Affine::placing({between(-20, 200), between(-20, 150)}, random() % 4 ? 0 : between(0, 360),
                    {between(20, 120), between(20, 90)}),
                tint, random() % 5 ? Blend::Normal : Blend::Additive},
            random() % 10 == 0};
    };
    std::vector<Sprite> under(30);
    std::ranges::generate(under, newSprite);
    // In front of the others, so that it shows.
    under.back().picture = makeHere();
    under.back().quad.tint = Color{};
    Sprite sheet{std::make_shared<const Picture>(randomPicture({48, 40}, random)),
        {{0, 0, 48, 40}, Affine::placing({-10, -10}, 0, {230, 180}), Color{}.withAlpha(0.6f)}};
    bool isSheetMoving = true;
    bool isGray = false;

    using Change = std::function<void(Sprite&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"nothing", [](Sprite&) {}},
        {"moved by a fraction", [](Sprite& sprite) { sprite.quad.place.origin.x += 0.3f; }},
        {"faded", [](Sprite& sprite) { sprite.quad.tint.a *= 0.5f; }},
        {"turned", [](Sprite& sprite) { sprite.quad.place = sprite.quad.place * Affine::placing({}, 3); }},
        {"silhouetted", [](Sprite& sprite) { sprite.isSilhouette = !sprite.isSilhouette; }},
        {"gone", [](Sprite& sprite) { sprite.quad.source = {}; }},
        {"brought to the front", [&](Sprite& sprite) { std::swap(sprite, under.back()); }},
        {"made in the place of one gone",
            [&](Sprite&) {
                const auto here = std::ranges::find_if(under,
                    [&](const Sprite& sprite) { return static_cast<const void*>(sprite.picture.get()) == place; });
                here->picture.reset();
                here->picture = makeHere();
            }},
        {"the sheet still", [&](Sprite&) { isSheetMoving = !isSheetMoving; }},
        {"gray", [&](Sprite&) { isGray = !isGray; }},
    };

    SoftwareCanvas kept(screen);
    SoftwareCanvas whole(screen);
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame({0.2f, 0.3f, 0.4f}, isGray);
        for (const Sprite& sprite : under) {
            if (sprite.isSilhouette)
                canvas.beginSilhouette({static_cast<int>(sprite.quad.place.origin.x), 20, 80, 60});
            canvas.draw(sprite.picture, sprite.quad);
            if (sprite.isSilhouette)
                canvas.endSilhouette(sprite.quad.tint.withAlpha(1));
        }
        canvas.draw(sheet.picture, sheet.quad);
        canvas.endFrame();
    };
    std::int64_t takenUp = 0;
    for (int round = 0; round < 4; ++round) {
        for (const auto& [name, change] : changes) {
            // A few frames with each change, so that the layer is kept, taken up and kept again.
            for (int frame = 0; frame < 3; ++frame) {
                SCOPED_TRACE(testing::Message() << name << ", round " << round << ", frame " << frame);
                if (frame == 0)
                    change(under[random() % under.size()]);
                if (isSheetMoving)
                    sheet.quad.place.origin = sheet.quad.place.origin + Vec2{0.37f, 0.71f};
                draw(kept);
                whole.redrawWhole();
                draw(whole);
                ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels);
                EXPECT_EQ(whole.pixelsTakenUp(), 0);
                takenUp += kept.pixelsTakenUp();
            }
        }
    }
    // Most squares are taken up from the layer in most frames.
    EXPECT_GT(takenUp, std::int64_t{screen.width} * screen.height * 40);
}

/// A picture made where one of the last frame was, once that one is gone, is not taken for it.
TEST(SoftwareCanvasTest, DrawsAPictureMadeInThePlaceOfOneGone)
{
    alignas(Picture) std::byte place[sizeof(Picture)];
    const auto makeHere = [&](std::uint32_t pixel) {
        return SharedPicture(new (place) Picture({10, 10}, pixel), [](const Picture* gone) { gone->~Picture(); });
    };
    SoftwareCanvas canvas({40, 40});
    const auto drawAndLook = [&](const SharedPicture& picture) {
        canvas.beginFrame({0, 0, 0}, false);
        canvas.draw(picture, {picture->area(), Affine::placing({5, 5}, 0, {10, 10}), Color{}});
        canvas.endFrame();
        return canvas.picture().at(8, 8);
    };
    SharedPicture red = makeHere(0xffff0000);
    EXPECT_EQ(drawAndLook(red), 0xffff0000);
    red.reset();
    const SharedPicture green = makeHere(0xff00ff00);
    EXPECT_EQ(drawAndLook(green), 0xff00ff00);
}

/// What a window must show again: only the squares drawn again, and all of a frame of another size.
TEST(SoftwareCanvasTest, TellsTheChangesToShow)
{
    const SharedPicture picture = std::make_shared<const Picture>(PixelSize{10, 10}, 0xff102030);
    SoftwareCanvas canvas({100, 80});
    const auto drawAt = [&](float x) {
        canvas.beginFrame({0, 0, 0}, false);
        canvas.draw(picture, {picture->area(), Affine::placing({x, 20}, 0, {10, 10}), Color{}});
        canvas.endFrame();
    };
    const auto area = [](const std::vector<PixelRect>& parts) {
        int pixels = 0;
        for (const PixelRect& part : parts)
            pixels += part.width * part.height;
        return pixels;
    };
    drawAt(5);
    EXPECT_EQ(area(canvas.takeChanges()), 100 * 80);
    drawAt(5);
    EXPECT_TRUE(canvas.takeChanges().empty());
    drawAt(40);
    drawAt(40);
    // From x 5 to 15 and from 40 to 50, on rows 20 to 30: two squares of 16 across, and two down, for each.
    EXPECT_EQ(canvas.takeChanges().size(), 2);
    canvas.resize({90, 80});
    drawAt(40);
    EXPECT_EQ(area(canvas.takeChanges()), 90 * 80);
}

/// A frame of more than a few pixels is drawn a strip of rows at a time, in bands or, where it is not large, in one:
/// sprites that begin and end on the rows either side of where a band or a strip begins come out as pixman draws them.
TEST(SoftwareCanvasTest, DrawsAcrossTheEdgesOfBandsAndStripsAsPixmanDoes)
{
    std::mt19937 random(11);
    // 84,000 pixels, and four bands: their edges at rows 70, 140 and 210, and strips of 32 rows down from each.
    const PixelSize screen{300, 280};
    std::vector<int> edges;
    for (const int top : {0, 70, 140, 210}) {
        for (int row = top; row < top + 70; row += 32)
            edges.push_back(row);
    }
    // One with clear and faded blocks, and one opaque, whose sprites hide whole squares behind them.
    Picture sprites[]{randomPicture({48, 40}, random), randomPicture({40, 40}, random)};
    std::ranges::for_each(sprites[1].pixels, [](std::uint32_t& pixel) { pixel |= 0xff000000; });
    const SharedPicture pictures[]{
        std::make_shared<const Picture>(std::move(sprites[0])), std::make_shared<const Picture>(std::move(sprites[1]))};
    const auto nearEdge
        = [&] { return static_cast<float>(edges[random() % edges.size()] + static_cast<int>(random() % 3) - 1); };
    for (int round = 0; round < 12; ++round) {
        SoftwareCanvas canvas(screen, 4, round % 2 ? 0 : SoftwareCanvas::mostPixelsInOneBand);
        Picture expected(screen, toPixel({0, 0, 0}));
        canvas.beginFrame({0, 0, 0}, false);
        for (int sprite = 0; sprite < 40; ++sprite) {
            const SharedPicture& picture = pictures[random() % 2];
            float top = nearEdge();
            float bottom = nearEdge();
            if (bottom <= top)
                std::swap(top, bottom), bottom += 1;
            const float left = static_cast<float>(random() % 260);
            const float width = static_cast<float>(8 + random() % 200);
            const float angle = random() % 5 ? 0 : static_cast<float>(random() % 360);
            const Quad quad{{2, 3, 36, 34}, Affine::placing({left, top}, angle, {width, bottom - top}),
                Color{}.withAlpha(random() % 3 ? 1 : 0.6f), random() % 5 ? Blend::Normal : Blend::Additive};
            canvas.draw(picture, quad);

            const PixelRect area = PixelRect::nearest(quad.bounds()).intersection({0, 0, screen.width, screen.height});
            if (area.isEmpty())
                continue;
            const std::uint32_t alpha = quad.tint.a < 1 ? toPixel(quad.tint) >> 24 : 255;
            if (quad.isUpright())
                pixmanBlit(*picture, quad.source, expected, area, UprightMap::of(quad, area), alpha, quad.blend);
            else
                pixmanTurned(*picture, quad.source, expected, area, FixedAffine::of(quad, area), alpha, quad.blend);
        }
        canvas.endFrame();
        const Picture& drawn = canvas.picture();
        for (int row = 0; row < screen.height; ++row) {
            for (int column = 0; column < screen.width; ++column) {
                ASSERT_EQ(drawn.at(column, row), expected.at(column, row))
                    << "round " << round << " at " << column << ", " << row;
            }
        }
    }
}

/// Of the sprites drawn the same frame after frame over what changes, those kept filtered are those that lay the most
/// of themselves, up to a frame's pixels all told: a still sprite come later that lays all of itself takes the room of
/// one kept from before that a sprite in front hides for the most part, and keeps it. The frame is the one drawn whole.
TEST(SoftwareCanvasTest, KeepsFilteredTheStillSpritesThatLayTheMost)
{
    const PixelSize screen{64, 48};
    std::mt19937 random(31);
    const auto sprite = std::make_shared<const Picture>(randomPicture({24, 20}, random));
    const auto cover = std::make_shared<const Picture>(PixelSize{48, 32}, 0xff336699);
    // Magnified, at fractions of a pixel, and so filtered; together more than the frame's pixels.
    const Quad hidden{{0, 0, 24, 20}, Affine::placing({0.5f, 0.25f}, 0, {48, 40})};
    const Quad shown{{0, 0, 24, 20}, Affine::placing({20.5f, 9.75f}, 0, {40, 36})};
    const Quad front{{0, 0, 48, 32}, Affine::placing({0, 0}, 0, {48, 32})};
    const auto areaOf = [&](const Quad& quad) {
        const PixelRect area = PixelRect::nearest(quad.bounds()).intersection({0, 0, screen.width, screen.height});
        return std::int64_t{area.width} * area.height;
    };
    ASSERT_GT(areaOf(hidden) + areaOf(shown), std::int64_t{screen.width} * screen.height);
    SoftwareCanvas kept(screen, 1);
    SoftwareCanvas whole(screen, 1);
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // A background of another colour in each frame, as under rain: everything is laid again.
        const Color background{0.1f + 0.05f * static_cast<float>(frame), 0.3f, 0.4f};
        const auto draw = [&](SoftwareCanvas& canvas) {
            canvas.beginFrame(background, false);
            canvas.draw(sprite, hidden);
            canvas.draw(cover, front);
            if (frame >= 4)
                canvas.draw(sprite, shown);
            canvas.endFrame();
        };
        draw(kept);
        whole.redrawWhole();
        draw(whole);
        ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels);
        if (frame >= 1 && frame < 4) {
            EXPECT_EQ(kept.filteredPixelsKept(), areaOf(hidden));
        }
        if (frame >= 5) {
            EXPECT_EQ(kept.filteredPixelsKept(), areaOf(shown));
        }
    }
}

/// A sprite tinted and drawn at whole pixels, frame after frame, as the words of the menus are: the same pixels as
/// pixman tints and lays, plain, faded, added and cut by the screen's edge, in the colour of each frame, and for a
/// picture made in the place of its own; the same sprite at a fraction of a pixel too, and a second one that does
/// not fit in the room kept for tinted pixels.
TEST(SoftwareCanvasTest, LaysASpriteTintedAtWholePixelsAsPixmanTintsIt)
{
    const PixelSize screen{64, 48};
    std::mt19937 random(37);
    alignas(Picture) std::byte place[sizeof(Picture)];
    const auto makeHere = [&] {
        return SharedPicture(
            new (place) Picture(randomPicture({40, 30}, random)), [](const Picture* gone) { gone->~Picture(); });
    };
    SharedPicture words = makeHere();
    SoftwareCanvas canvas(screen, 1);
    for (int frame = 0; frame < 16; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == 9) {
            words.reset();
            words = makeHere();
        }
        const Color background{0.1f + 0.04f * static_cast<float>(frame), 0.3f, 0.4f};
        const Color tint = frame < 4 ? Color{0.92f, 0.89f, 0.75f}
            : frame < 7              ? Color{0.3f, 0.9f, 0.5f, 0.6f}
                                     : Color{0.63f, 0.61f, 0.51f};
        const Blend blend = frame >= 12 && frame < 14 ? Blend::Additive : Blend::Normal;
        const Vec2 corner = frame < 11 ? Vec2{5, 7} : frame < 14 ? Vec2{40, -6} : Vec2{12.5f, 3.25f};
        const Quad quad{{3, 2, 30, 20}, Affine::placing(corner, 0, {30, 20}), tint, blend};
        const Quad more{{8, 6, 24, 16}, Affine::placing({36, 28}, 0, {24, 16}), Color{0.5f, 0.7f, 0.9f}};
        canvas.beginFrame(background, false);
        canvas.draw(words, quad);
        canvas.draw(words, more);
        canvas.endFrame();
        EXPECT_LE(canvas.tintedPixelsKept(), screen.width * screen.height / 4);

        Picture expected(screen, toPixel(background));
        for (const Quad& each : {quad, more}) {
            const PixelRect area = PixelRect::nearest(each.bounds()).intersection(expected.area());
            pixmanTinted(*words, each.source, expected, area, UprightMap::of(each, area), each.tint, each.blend);
        }
        for (int row = 0; row < screen.height; ++row) {
            for (int column = 0; column < screen.width; ++column)
                ASSERT_EQ(canvas.picture().at(column, row), expected.at(column, row)) << "at " << column << ", " << row;
        }
    }
}

/// A frame lays only what shows: nothing of the squares that an opaque upright sprite in front hides whole, and nothing
/// of the squares where a sprite is clear; a sprite that lets through what lies behind it hides nothing.
TEST(SoftwareCanvasTest, LaysNothingThatIsHiddenOrClear)
{
    const auto opaque = std::make_shared<const Picture>(PixelSize{32, 32}, 0xff336699);
    const auto clear = std::make_shared<const Picture>(PixelSize{32, 32}, 0);
    Picture corner({32, 32});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            corner.at(x, y) = 0xff996633;
    }
    const auto cornered = std::make_shared<const Picture>(std::move(corner));
    const Quad whole{{0, 0, 32, 32}, Affine::placing({0, 0}, 0, {32, 32})};
    struct Front {
        const char* name;
        SharedPicture picture;
        Quad quad;
        std::int64_t laid; ///< By both, the one behind being opaque and as large.
    };
    Quad faded = whole;
    faded.tint = Color{}.withAlpha(0.5f);
    Quad added = whole;
    added.blend = Blend::Additive;
    Quad tinted = whole;
    tinted.tint = Color{1, 0.5f, 0.5f, 1};
    const Quad turned{{0, 0, 32, 32}, {{0, 32}, {-32, 0}, {32, 0}}};
    const Quad smaller{{0, 0, 24, 24}, Affine::placing({0, 0}, 0, {24, 24})};
    const Front fronts[]{
        {"opaque", opaque, whole, 1024},
        {"faded", opaque, faded, 2048},
        {"added", opaque, added, 2048},
        {"tinted", opaque, tinted, 2048},
        {"turned", opaque, turned, 2048},
        {"clear", clear, whole, 1024},
        {"opaque in one corner, its edge read with what is clear beside it", cornered, whole, 1024 + 256},
        {"opaque over one whole square and parts of three", opaque, smaller, 1024 - 256 + 576},
    };
    for (const Front& front : fronts) {
        SCOPED_TRACE(front.name);
        SoftwareCanvas canvas({64, 64});
        canvas.beginFrame({0, 0, 0}, false);
        canvas.draw(opaque, whole);
        canvas.draw(front.picture, front.quad);
        canvas.endFrame();
        EXPECT_EQ(canvas.pixelsPlanned(), front.laid);
    }
}

/// A sprite's spans are looked at from the second frame that draws it on, so that a frame of sprites all new, as after
/// Continue, does not go over their rows twice; and each row is looked at once, however often it is drawn.
TEST(SoftwareCanvasTest, LooksAtASpritesSpansFromItsSecondFrameOnAndOnce)
{
    std::mt19937 random(29);
    const auto rain = std::make_shared<const Picture>(streakedPicture({48, 40}, random));
    SoftwareCanvas canvas({96, 80});
    std::vector<std::int64_t> looked;
    for (const float x : {4.f, 5.f, 6.f}) {
        canvas.beginFrame({0, 0, 0}, false);
        canvas.draw(rain, {rain->area(), Affine::placing({x, 8}, 0, {48, 40})});
        canvas.endFrame();
        looked.push_back(canvas.spanRowsLooked());
    }
    EXPECT_EQ(looked, (std::vector<std::int64_t>{0, 40, 40}));
}

/// A part that reads only whole source pixels lying within the source is copied rather than filtered: the same pixels
/// as pixman's, plain, moved, faded and added, up to the source's last row and column; one a step from a copy is not
/// copied.
TEST(UprightBlitTest, LaysAWholePixelCopyAsPixmanDoes)
{
    const Case cases[]{
        {"a copy", 1, 1, 0, 0, 255, Blend::Normal},
        {"a copy, moved by whole pixels", 1, 1, 3, 2, 255, Blend::Normal},
        {"a copy, faded", 1, 1, 2, 5, 90, Blend::Normal},
        {"a copy, faded and added", 1, 1, 1, 0, 120, Blend::Additive},
        // Each a step from a copy, in one way alone: filtered, not copied.
        // A third: every target pixel's centre falls on a source pixel's, yet it reads every third.
        {"squeezed to a third across alone, at whole pixels", 1 / 3.f, 1, 1, 2, 255, Blend::Normal},
        {"squeezed to a third down alone, at whole pixels", 1, 1 / 3.f, 2, 1, 255, Blend::Normal},
        {"moved by a fraction across alone", 1, 1, 0.5f, 2, 255, Blend::Normal},
        {"moved by a fraction down alone", 1, 1, 2, 0.25f, 255, Blend::Normal},
    };
    std::mt19937 random(5);
    for (const Case& c : cases) {
        expectSameAsPixman(c, {0, 0, 48, 40}, {3, 2, 30, 28}, random);
        expectSameAsPixman(c, {5, 4, 30, 28}, {7, 9, 27, 23}, random);
        // Reads up to the source part's last column and row, and no further.
        const auto fits = [&](int length, float shift) { return length - static_cast<int>(shift); };
        expectSameAsPixman(c, {5, 4, 30, 28}, {0, 0, fits(30, c.xShift), fits(28, c.yShift)}, random);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
/// Whether the upper halves of the wide vector registers hold anything, as the processor tracks it; nothing where it
/// cannot tell.
std::optional<bool> isWideStateInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    constexpr unsigned readsStateInUse = 1u << 2;
    if (!__get_cpuid_count(0xd, 1, &a, &b, &c, &d) || !(a & readsStateInUse))
        return std::nullopt;
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    constexpr std::uint32_t upperHalves = 1u << 2;
    return (low & upperHalves) != 0;
}

/// Code that uses the wide vectors must clear their upper halves before it hands over to code of the older, narrower
/// vectors, or every one of those instructions waits on them, anywhere in the game: the drawing took twice as long.
/// The processor tells whether they were cleared; where it cannot, or has no wide vectors, there is nothing to check.
TEST(UprightBlitTest, LeavesTheWideVectorsClearedForTheCodeAfter)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no wide vectors";
    const auto clear = [] { asm volatile("vzeroupper" ::: "memory"); };
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
    const std::optional<bool> dirtied = isWideStateInUse();
    clear();
    if (!dirtied || !*dirtied || isWideStateInUse() != false)
        GTEST_SKIP() << "the processor does not tell whether the wide vectors are in use";

    std::mt19937 random(3);
    const Picture source = randomPicture({48, 40}, random);
    const Picture sparse = streakedPicture({48, 40}, random);
    Picture target = randomPicture({64, 56}, random);
    const PixelRect from{2, 1, 41, 37};
    const PixelRect to{1, 2, 61, 52};
    const UprightMap magnified = mapOf({"magnified", 1.5f, 1.4f, 0.3f, 0.1f, 255, Blend::Normal}, from);
    const UprightMap shrunk = mapOf({"shrunk", 0.7f, 0.9f, 0.2f, 0.6f, 255, Blend::Normal}, from);
    Spans spans(from);
    spans.look(sparse, 0, from.height);
    const UprightMap copied = mapOf({"copied", 1, 1, 1, 2, 255, Blend::Normal}, from);
    const std::pair<const char*, std::function<void()>> ways[]{
        {"copied",
            [&] {
                blitUpright(source, from, target, {3, 4, 35, 30}, copied, 200, Blend::Normal);
            }},
        {"filtered", [&] { blitUpright(source, from, target, to, magnified, 255, Blend::Normal); }},
        {"filtered, faded", [&] { blitUpright(source, from, target, to, shrunk, 90, Blend::Normal); }},
        {"filtered, added", [&] { blitUpright(source, from, target, to, magnified, 200, Blend::Additive); }},
        {"filtered by its spans",
            [&] {
                UprightBlit blit(sparse, from, to, magnified, 255, Blend::Normal, &spans);
                blit.readRows(0, to.height);
                blit.lay(target, to);
            }},
        {"kept filtered",
            [&] {
                const UprightBlit blit(source, from, to, shrunk, 255, Blend::Normal);
                FilteredPixels kept(to);
                blit.lay(target, to, kept);
            }},
        {"filtered once at its size",
            [&] {
                ScaledPart(sparse, from, {to.width, to.height}, magnified, &spans).pixelsKept();
            }},
        {"turned",
            [&] {
                const Quad quad{from, Affine::placing({30, 25}, 33, {50, 44}), Color{}.withAlpha(0.7f), Blend::Normal};
                const PixelRect area = PixelRect::nearest(quad.bounds()).intersection(target.area());
                TurnedBlit(source, from, area, FixedAffine::of(quad, area), 178, Blend::Normal).lay(target, area);
            }},
    };
    for (const auto& [name, lay] : ways) {
        clear();
        lay();
        EXPECT_EQ(isWideStateInUse(), false) << name;
    }
}
#endif

/// A frame drawn over the last in strips of rows, where what changed is a tall block and, beside it and lower, a small
/// one, comes out as the frame drawn whole, whatever lies behind both: a tinted or silhouetted sprite, whose parts are
/// the changed blocks as they are, or a plain or turned one, whose parts come row by row.
TEST(SoftwareCanvasTest, DrawsWhatLiesBehindATallChangeInEveryStrip)
{
    std::mt19937 random(5);
    const PixelSize screen{480, 320};
    const SharedPicture picture = std::make_shared<const Picture>(randomPicture({48, 40}, random));
    const Quad cover{{2, 3, 40, 30}, Affine::placing({0, 0}, 0, {480, 320})};
    Quad tinted = cover;
    tinted.tint = {0.5f, 1, 0.25f, 1};
    const Quad turned{{2, 3, 40, 30}, Affine::placing({-40, -60}, 10, {560, 440})};
    const std::pair<const char*, Quad> behind[]
        = {{"tinted", tinted}, {"silhouetted", cover}, {"plain", cover}, {"turned", turned}};
    for (const auto& [name, back] : behind) {
        SCOPED_TRACE(name);
        SoftwareCanvas kept(screen, 2, 0);
        SoftwareCanvas whole(screen, 2, 0);
        for (const float alpha : {1.f, 0.5f, 0.25f}) {
            // More than a few pixels change, so that the frame is drawn a strip at a time.
            const Quad tall{{2, 3, 40, 30}, Affine::placing({0, 0}, 0, {224, 320}), Color{}.withAlpha(alpha)};
            const Quad small{{2, 3, 40, 30}, Affine::placing({400, 100}, 0, {32, 16}), Color{}.withAlpha(alpha)};
            whole.redrawWhole();
            for (SoftwareCanvas* canvas : {&kept, &whole}) {
                canvas->beginFrame({0.2f, 0.3f, 0.4f}, false);
                if (std::string_view(name) == "silhouetted")
                    canvas->beginSilhouette({0, 0, screen.width, screen.height});
                canvas->draw(picture, back);
                if (std::string_view(name) == "silhouetted")
                    canvas->endSilhouette({0.9f, 0.1f, 0.1f});
                canvas->draw(picture, tall);
                canvas->draw(picture, small);
                canvas->endFrame();
            }
            ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels) << "faded to " << alpha;
        }
    }
}

/// A still sparse sprite over a sheet that moves, as the title over the rain, is laid again every frame by the blit
/// that it was laid with before: the same pixels as the frame drawn whole, as more of its rows come out from behind
/// what hid them, and once another picture is made in the place of its own.
TEST(SoftwareCanvasTest, LaysAStillSparseSpriteAgainToTheSamePixels)
{
    std::mt19937 random(31);
    const PixelSize screen{320, 240};
    alignas(Picture) std::byte place[sizeof(Picture)];
    const auto makeHere = [&] {
        return SharedPicture(
            new (place) Picture(streakedPicture({48, 40}, random)), [](const Picture* gone) { gone->~Picture(); });
    };
    const auto sky = std::make_shared<const Picture>(randomPicture({48, 40}, random));
    const auto rain = std::make_shared<const Picture>(randomPicture({48, 40}, random));
    const auto plate = std::make_shared<const Picture>(PixelSize{16, 16}, 0xff203040);
    SharedPicture title = makeHere();
    const Quad behind{{2, 3, 40, 30}, Affine::placing({0, 0}, 0, {320, 240})};
    Quad sheet{{0, 0, 48, 40}, Affine::placing({-10, -10}, 0, {360, 280}), Color{}.withAlpha(0.6f)};
    const Quad still{{0, 0, 48, 40}, Affine::placing({20.4f, 30.7f}, 0, {250, 170})};
    float plateTop = 40;

    SoftwareCanvas kept(screen);
    SoftwareCanvas whole(screen);
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame({0.2f, 0.3f, 0.4f}, false);
        canvas.draw(sky, behind);
        canvas.draw(rain, sheet);
        canvas.draw(title, still);
        canvas.draw(plate, {plate->area(), Affine::placing({0, plateTop}, 0, {320, 96})});
        canvas.endFrame();
    };
    for (int frame = 0; frame < 16; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == 6)
            plateTop = 200;
        if (frame == 10) {
            title.reset();
            title = makeHere();
        }
        sheet.place.origin = sheet.place.origin + Vec2{0.37f, 0.71f};
        draw(kept);
        whole.redrawWhole();
        draw(whole);
        ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels);
    }
}

} // namespace
} // namespace vantor

namespace vantor {
namespace {

/// Large patches that are clear, opaque (the most) or anything between, so that whole squares of a sprite are one or
/// the other.
Picture patchedPicture(PixelSize size, std::mt19937& random)
{
    constexpr int patch = 20;
    Picture picture = randomPicture(size, random);
    const int across = size.width / patch + 1;
    std::vector<int> kinds(static_cast<size_t>(across * (size.height / patch + 1)));
    for (int& kind : kinds)
        kind = static_cast<int>(random() % 4);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int kind = kinds[static_cast<size_t>(y / patch * across + x / patch)];
            if (kind < 3)
                picture.at(x, y) = kind == 0 ? 0 : picture.at(x, y) | 0xff000000;
        }
    }
    return picture;
}

/// The pixels that a frame drawn whole plans to lay, worked out square by square from the front to the back: a square
/// is left out where an opaque upright sprite in front fills it whole, and where the pixels that it reads of its source
/// are all clear.
std::int64_t plannedSquareBySquare(PixelSize screen, const std::vector<std::pair<SharedPicture, Quad>>& draws)
{
    constexpr int side = Damage::side;
    const int columns = (screen.width + side - 1) / side;
    const size_t squares = static_cast<size_t>(columns) * ((screen.height + side - 1) / side);
    std::vector<bool> hidden(squares);
    // Of each square, its pixels that opaque sprites in front fill.
    std::vector<std::vector<bool>> filled(squares, std::vector<bool>(side * side));
    std::int64_t planned = 0;
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
        const auto& [picture, quad] = *draw;
        const PixelRect area = PixelRect::nearest(quad.bounds()).intersection({0, 0, screen.width, screen.height});
        const PixelRect& from = quad.source;
        Coverage coverage(picture->size);
        const bool hides = quad.isUpright() && quad.blend == Blend::Normal && quad.tint.a == 1;
        for (int top = area.y / side * side; top < area.y + area.height; top += side) {
            for (int left = area.x / side * side; left < area.x + area.width; left += side) {
                const PixelRect part = area.intersection({left, top, side, side});
                const size_t square = static_cast<size_t>(top / side * columns + left / side);
                if (part.isEmpty() || hidden[square])
                    continue;
                const PixelRect inArea{part.x - area.x, part.y - area.y, part.width, part.height};
                PixelRect read;
                if (quad.isUpright()) {
                    const UprightMap map = UprightMap::of(quad, area);
                    const auto [left, right] = map.columnsRead(inArea.x, inArea.x + inArea.width - 1, from.width);
                    const auto [top, bottom] = map.rowsRead(inArea.y, inArea.y + inArea.height - 1, from.height);
                    read = {left, top, right - left + 1, bottom - top + 1};
                } else {
                    read = readByTurned(FixedAffine::of(quad, area), inArea, {from.width, from.height});
                }
                const Coverage::Kind kind = read.isEmpty()
                    ? Coverage::Kind::Clear
                    : coverage.of(*picture, {from.x + read.x, from.y + read.y, read.width, read.height});
                if (kind == Coverage::Kind::Clear)
                    continue;
                planned += std::int64_t{part.width} * part.height;
                if (!hides || kind != Coverage::Kind::Opaque)
                    continue;
                for (int y = part.y; y < part.y + part.height; ++y) {
                    for (int x = part.x; x < part.x + part.width; ++x)
                        filled[square][static_cast<size_t>((y - top) * side + x - left)] = true;
                }
                bool isFilled = true;
                for (int y = top; y < std::min(top + side, screen.height); ++y) {
                    for (int x = left; x < std::min(left + side, screen.width); ++x)
                        isFilled = isFilled && filled[square][static_cast<size_t>((y - top) * side + x - left)];
                }
                hidden[square] = isFilled;
            }
        }
    }
    return planned;
}

/// Under a sheet that changes every square in every frame, a canvas that draws frame after frame plans each of them as
/// one made for that frame alone does, to the square: still sprites, and sprites drifting by fractions and by whole
/// pixels, turning, shrunk and magnified, across a frame wider than 64 squares and with squares cut at its edges.
TEST(SoftwareCanvasTest, PlansFramesOverFramesAsAFreshCanvasDoes)
{
    std::mt19937 random(37);
    const PixelSize screen{1090, 100};
    const auto between
        = [&](float low, float high) { return low + (high - low) * static_cast<float>(random() % 10'000) / 10'000; };
    const SharedPicture pictures[]{std::make_shared<const Picture>(patchedPicture({96, 80}, random)),
        std::make_shared<const Picture>(patchedPicture({96, 80}, random))};
    struct Sprite {
        SharedPicture picture;
        Quad quad;
        Vec2 drift;
        float turn = 0;
    };
    std::vector<Sprite> sprites;
    for (int sprite = 0; sprite < 24; ++sprite) {
        const Vec2 size{between(40, 400), between(30, 140)};
        const int motion = sprite % 4; // Still, drifting by fractions, by whole pixels, or turning.
        const Vec2 drift = motion == 1 ? Vec2{between(-0.5f, 0.5f), 0}
            : motion == 2 ? Vec2{static_cast<float>(random() % 5) - 2, static_cast<float>(random() % 3) - 1}
                          : Vec2{};
        const Color tint = Color{}.withAlpha(random() % 4 ? 1 : between(0.3f, 1));
        sprites.push_back({pictures[random() % 2],
            {{static_cast<int>(random() % 10), static_cast<int>(random() % 10), 80, 64},
                Affine::placing({between(-60, 1050), between(-40, 90)}, motion == 3 ? between(0, 360) : 0, size), tint,
                random() % 6 ? Blend::Normal : Blend::Additive},
            drift, motion == 3 ? between(-2, 2) : 0.f});
    }
    const auto sheet = std::make_shared<const Picture>(streakedPicture({48, 40}, random));
    Quad top{sheet->area(), Affine::placing({-20, -20}, 0, {1130, 140}), Color{}.withAlpha(0.6f)};

    SoftwareCanvas kept(screen);
    const auto draw = [&](SoftwareCanvas& canvas) {
        canvas.beginFrame({0.2f, 0.3f, 0.4f}, false);
        for (const Sprite& sprite : sprites)
            canvas.draw(sprite.picture, sprite.quad);
        canvas.draw(sheet, top);
        canvas.endFrame();
    };
    const auto planned = [&] {
        std::vector<std::pair<SharedPicture, Quad>> draws;
        for (const Sprite& sprite : sprites)
            draws.emplace_back(sprite.picture, sprite.quad);
        draws.emplace_back(sheet, top);
        return plannedSquareBySquare(screen, draws);
    };
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (Sprite& sprite : sprites) {
            sprite.quad.place.origin = sprite.quad.place.origin + sprite.drift;
            if (sprite.turn != 0)
                sprite.quad.place = sprite.quad.place * Affine::placing({}, sprite.turn);
        }
        top.place.origin = top.place.origin + Vec2{static_cast<float>(frame % 3), 0.5f};
        draw(kept);
        SoftwareCanvas fresh(screen);
        draw(fresh);
        ASSERT_EQ(kept.pixelsDrawn(), std::int64_t{screen.width} * screen.height);
        ASSERT_EQ(kept.pixelsPlanned(), fresh.pixelsPlanned());
        ASSERT_EQ(fresh.pixelsPlanned(), planned());
        ASSERT_TRUE(kept.picture().pixels == fresh.picture().pixels);
    }
}

/// A still sprite's spans are looked at from its second frame on, under a sheet that changes its squares in every
/// frame, and each of its rows once.
TEST(SoftwareCanvasTest, LooksAtAStillSpritesSpansFromItsSecondFrameOnAndOnce)
{
    std::mt19937 random(41);
    const auto title = std::make_shared<const Picture>(streakedPicture({48, 40}, random));
    const auto rain = std::make_shared<const Picture>(streakedPicture({48, 40}, random));
    SoftwareCanvas canvas({96, 80});
    // Turned, so that it has no spans of its own to look at.
    Quad sheet{rain->area(), Affine::placing({-10, -10}, 1, {130, 110}), Color{}.withAlpha(0.5f)};
    std::vector<std::int64_t> looked;
    for (int frame = 0; frame < 4; ++frame) {
        canvas.beginFrame({0, 0, 0}, false);
        canvas.draw(title, {title->area(), Affine::placing({20, 16}, 0, {48, 40})});
        canvas.draw(rain, sheet);
        canvas.endFrame();
        sheet.place.origin.x += 1;
        looked.push_back(canvas.spanRowsLooked());
    }
    EXPECT_EQ(looked, (std::vector<std::int64_t>{0, 40, 40, 40}));
}

/// A mostly clear sheet laid at a whole pixel, magnified or shrunk as the rain over the main menu is, moving a few
/// whole pixels every frame and off the screen's edges, faded or added, or standing still, is laid from its part
/// filtered once at its size: each frame comes out as the frame drawn whole, and as pixman lays the sheet with the
/// transform worked out at the sheet's own corner, however the screen clips it. The same part mirrored at the same
/// size, and a picture made in the place of the sheet's own, are not laid from what was filtered for it.
TEST(SoftwareCanvasTest, LaysASheetMovingByWholePixelsAsTheFrameDrawnWhole)
{
    struct Sheet {
        const char* name;
        Vec2 size; ///< Of the sheet on the screen, of a source of 120 x 90.
    };
    const Sheet sheets[]{
        {"magnified as at 1920 x 1080", {203, 152}},
        {"shrunk to a fraction of a pixel, as in a window of 1022 x 576", {107.96f, 81.37f}},
        {"magnified more across than down", {250, 100.6f}},
    };
    const PixelSize screen{320, 240};
    const Color background{0.2f, 0.3f, 0.4f};
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        std::mt19937 random(43);
        alignas(Picture) std::byte place[sizeof(Picture)];
        const auto makeHere = [&] {
            return SharedPicture(
                new (place) Picture(streakedPicture({120, 90}, random)), [](const Picture* gone) { gone->~Picture(); });
        };
        const auto sky = std::make_shared<const Picture>(randomPicture({48, 40}, random));
        const Quad behind{{2, 3, 40, 30}, Affine::placing({0, 0}, 0, {320, 240})};
        SharedPicture rain = makeHere();
        SoftwareCanvas kept(screen, 3, 0);
        SoftwareCanvas whole(screen);
        Vec2 corner{-60, -40};
        for (int frame = 0; frame < 40; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            if (frame == 24) {
                rain.reset();
                rain = makeHere();
            }
            const bool isStill = frame >= 12 && frame < 15;
            if (!isStill)
                corner = corner + Vec2{float(random() % 13) - 6, float(random() % 9) - 2};
            const Color tint = Color{}.withAlpha(frame % 5 == 0 ? 1 : 0.3f + 0.1f * float(frame % 7));
            const Vec2 size = sheet.size;
            const Quad quad{{0, 0, 120, 90}, Affine::placing(corner, 0, size), tint,
                frame % 9 == 4 ? Blend::Additive : Blend::Normal};
            const Quad mirrored{
                quad.source, Affine::placing(corner + Vec2{size.x + 40, 30}, 0, {-size.x, size.y}), quad.tint};
            const auto draw = [&](SoftwareCanvas& canvas) {
                canvas.beginFrame(background, false);
                canvas.draw(sky, behind);
                canvas.draw(rain, mirrored);
                canvas.draw(rain, quad);
                canvas.endFrame();
            };
            draw(kept);
            whole.redrawWhole();
            draw(whole);
            ASSERT_TRUE(kept.picture().pixels == whole.picture().pixels);

            Picture expected(screen, toPixel(background));
            pixmanBlit(*sky, behind.source, expected, {0, 0, 320, 240}, UprightMap::of(behind, {0, 0, 320, 240}), 255,
                Blend::Normal);
            // The mirrored sheet's corner may fall off a whole pixel by a rounding; the sheet's does not.
            for (const auto& [each, isOnAPixel] : {std::pair{mirrored, false}, std::pair{quad, true}}) {
                const PixelRect placed = PixelRect::nearest(each.bounds());
                const PixelRect area = placed.intersection({0, 0, screen.width, screen.height});
                if (area.isEmpty())
                    continue;
                const UprightMap map = isOnAPixel
                    ? UprightMap::of(each, placed).shifted(area.x - placed.x, area.y - placed.y)
                    : UprightMap::of(each, area);
                pixmanBlit(*rain, each.source, expected, area, map, toPixel(tint) >> 24, each.blend);
            }
            ASSERT_TRUE(whole.picture().pixels == expected.pixels);
            EXPECT_EQ(whole.scaledPixelsKept(), 0) << "a frame drawn whole filters afresh";
        }
        EXPECT_GT(kept.scaledPixelsKept(), 0);
    }
}

} // namespace
} // namespace vantor
