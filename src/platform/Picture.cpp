#include "platform/Picture.h"

#include "platform/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <malloc.h>
#include <png.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vantor {

namespace {

/// Once, before pictures are read on several threads.
bool prepareDecoding()
{
    // Left to itself, the allocator keeps the megabytes that decoding needs for a moment.
    constexpr int returnedWhenFreed = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, returnedWhenFreed);
    return IMG_Init(IMG_INIT_PNG) != 0;
}

/// Of a row of `count` pixels in red, green, blue and alpha bytes, or with `isBlueFirst` in blue, green, red and alpha
/// bytes, those up to the last whole four premultiplied into `out`, which may be the row itself, as `fadePixel` does
/// them one by one; how many.
template <bool isBlueFirst = false>
int premultiplyBytes(const std::uint8_t* row, int count, std::uint32_t* out)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    // The alpha is faded by itself times 255 / 255, as the colour's opaque alpha is by it.
    const __m128i keepAlpha = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i rounding = _mm_set1_epi16(0x80);
    const __m128i byByte = _mm_set1_epi16(0x101);
    const auto premultiply = [&](__m128i two) {
        constexpr int alphaLane = _MM_SHUFFLE(3, 3, 3, 3);
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, alphaLane), alphaLane);
        const __m128i colour = _mm_or_si128(_mm_andnot_si128(keepAlpha, two), opaqueAlpha);
        const __m128i faded = _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(colour, alphas), rounding), byByte);
        if constexpr (isBlueFirst)
            return faded;
        // Red and blue change places.
        constexpr int blueGreenRedAlpha = _MM_SHUFFLE(3, 0, 1, 2);
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(faded, blueGreenRedAlpha), blueGreenRedAlpha);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + static_cast<ptrdiff_t>(x) * 4));
        const __m128i low = premultiply(_mm_unpacklo_epi8(four, zero));
        const __m128i high = premultiply(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#else
    (void)row;
    (void)count;
    (void)out;
#endif
    return x;
}

/// Our premultiplied pixels from decoded ones of 32 bits with alpha, in one pass; false for any other kind, which SDL
/// converts. A converting blit and a second pass took as long as the decoding itself.
bool premultiplyDirectly(const SDL_Surface& stored, Picture& picture)
{
    const SDL_PixelFormat& format = *stored.format;
    constexpr int bytesPerPixel = 4;
    constexpr std::uint32_t channel = 0xff;
    if (format.BytesPerPixel != bytesPerPixel || format.Amask == 0 || SDL_MUSTLOCK(&stored))
        return false;
    // A PNG with alpha comes as red, green, blue and alpha bytes: four pixels at a time.
    const bool isInBytes = format.Rshift == 0 && format.Gshift == 8 && format.Bshift == 16 && format.Ashift == 24;
    for (int y = 0; y < stored.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(stored.pixels) + static_cast<ptrdiff_t>(y) * stored.pitch;
        std::uint32_t* out = &picture.at(0, y);
        const int done = isInBytes ? premultiplyBytes(row, stored.w, out) : 0;
        for (int x = done; x < stored.w; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * bytesPerPixel, sizeof pixel);
            const std::uint32_t colour = (pixel >> format.Rshift & channel) << 16
                | (pixel >> format.Gshift & channel) << 8 | (pixel >> format.Bshift & channel);
            out[x] = fadePixel(0xff000000 | colour, pixel >> format.Ashift & channel);
        }
    }
    return true;
}

/// A PNG read straight into the picture's own pixels, and premultiplied there.
Picture loadPng(const Path& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const struct Freed {
        png_image& image;
        ~Freed() { png_image_free(&image); }
    } freed{image};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    constexpr png_uint_32 largest = 1 << 15;
    if (image.width > largest || image.height > largest)
        throw std::runtime_error(
            fmt::format("{}: {} x {} is too large a picture", file.string(), image.width, image.height));
    image.format = PNG_FORMAT_BGRA;
    Picture picture(PixelSize{static_cast<int>(image.width), static_cast<int>(image.height)});
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    for (int y = 0; y < picture.size.height; ++y) {
        std::uint32_t* row = &picture.at(0, y);
        for (int x = premultiplyBytes<true>(reinterpret_cast<const std::uint8_t*>(row), picture.size.width, row);
             x < picture.size.width; ++x)
            row[x] = fadePixel(row[x] | 0xff000000, row[x] >> 24);
    }
    return picture;
}

/// SDL keeps a buffer for each thread's errors, and frees it by itself only for the threads that it made.
struct SdlThreadData {
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

} // namespace

PixelRect PixelRect::nearest(const Rect& rect)
{
    const auto whole = [](float edge) {
        constexpr float farAway = 1e6;
        return static_cast<int>(std::floor(std::fmin(std::fmax(edge, -farAway), farAway) + 0.5f));
    };
    const int left = whole(rect.min.x);
    const int top = whole(rect.min.y);
    return {left, top, whole(rect.max.x) - left, whole(rect.max.y) - top};
}

Pixels Pixels::lent(std::span<std::uint32_t> memory)
{
    Pixels pixels;
    pixels.view = memory;
    return pixels;
}

Pixels::Pixels(Pixels&& other) noexcept
    : view(other.view)
{
    if (!other.isLent()) {
        own = std::move(other.own);
        view = own;
    }
    other.own.clear();
    other.view = {};
}

Pixels& Pixels::operator=(const Pixels& other)
{
    if (this != &other) {
        own.assign(other.begin(), other.end());
        view = own;
    }
    return *this;
}

Pixels& Pixels::operator=(Pixels&& other) noexcept
{
    if (this == &other)
        return *this;
    if (other.isLent()) {
        own.clear();
        own.shrink_to_fit();
        view = other.view;
    } else {
        own = std::move(other.own);
        view = own;
    }
    other.own.clear();
    other.view = {};
    return *this;
}

bool Pixels::operator==(const Pixels& other) const
{
    return std::ranges::equal(view, other.view);
}

Picture::Picture(PixelSize size, std::uint32_t fill)
    : size(size)
    , pixels(static_cast<size_t>(size.width) * size.height, fill)
{
}

Picture Picture::lent(PixelSize size, std::uint32_t* memory)
{
    Picture picture(PixelSize{});
    picture.size = size;
    picture.pixels = Pixels::lent({memory, static_cast<size_t>(size.width) * size.height});
    return picture;
}

Picture Picture::load(const Path& file)
{
    [[maybe_unused]] static const bool isReady = prepareDecoding();
    if (file.extension() == ".png")
        return loadPng(file);
    const SdlThreadData threadData;

    const SdlPointer<SDL_Surface> stored(IMG_Load(file.c_str()));
    Picture picture(stored ? PixelSize{stored->w, stored->h} : PixelSize{});
    if (stored && premultiplyDirectly(*stored, picture))
        return picture;
    const bool isRead = stored
        && SDL_ConvertPixels(stored->w, stored->h, stored->format->format, stored->pixels, stored->pitch,
               SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), picture.pitch())
            == 0;
    if (!isRead)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));

    for (std::uint32_t& pixel : picture.pixels)
        pixel = fadePixel(pixel | 0xff000000, pixel >> 24);
    return picture;
}

bool Picture::savePng(const Path& file) const
{
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), size.width, size.height, 32, pitch(), SDL_PIXELFORMAT_XRGB8888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Picture::desaturate()
{
    for (auto& pixel : pixels)
        pixel = grayPixel(pixel);
}

std::uint32_t toPixel(Color color)
{
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return fadePixel(0xff000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b), byte(color.a));
}

std::uint32_t fadePixel(std::uint32_t pixel, std::uint32_t factor)
{
    constexpr std::uint32_t twoChannels = 0x00ff00ff;
    const auto fade = [factor](std::uint32_t channels) {
        const std::uint32_t product = (channels & twoChannels) * factor + 0x00800080;
        return (product + (product >> 8 & twoChannels)) >> 8 & twoChannels;
    };
    return fade(pixel) | fade(pixel >> 8) << 8;
}

std::uint32_t grayPixel(std::uint32_t pixel)
{
    const std::uint32_t luma = (77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8;
    return (pixel & 0xff000000) | luma * 0x010101;
}

} // namespace vantor
