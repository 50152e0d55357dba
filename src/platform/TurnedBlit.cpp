#include "platform/TurnedBlit.h"

#include "platform/Laying.h"

#include <algorithm>
#include <limits>

namespace vantor {

namespace {

using laying::fractionBits;
using laying::halfPixel;
using laying::weightAt;
using laying::weightBits;
using laying::wholeWeight;

/// The source position of a target pixel's centre, rounded as pixman rounds a transformed point: the whole parts of
/// the point are multiplied out exactly, and the halves of its centre once, rounded, for every pixel alike.
std::int32_t sampleAt(const std::int32_t (&axis)[3], int x, int y)
{
    const std::int64_t halves
        = (std::int64_t{axis[0]} * halfPixel + std::int64_t{axis[1]} * halfPixel + halfPixel) >> fractionBits;
    return static_cast<std::int32_t>(std::int64_t{axis[0]} * x + std::int64_t{axis[1]} * y + axis[2] + halves);
}

/// A pixel between four neighbours, each channel rounded down as pixman's filter rounds it.
std::uint32_t between(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
    std::uint32_t bottomRight, std::uint32_t across, std::uint32_t down)
{
    std::uint32_t pixel = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t each) { return each >> shift & laying::opaque; };
        const std::uint32_t left = channel(topLeft) * (wholeWeight - down) + channel(bottomLeft) * down;
        const std::uint32_t right = channel(topRight) * (wholeWeight - down) + channel(bottomRight) * down;
        pixel |= (left * (wholeWeight - across) + right * across) >> (2 * weightBits) << shift;
    }
    return pixel;
}

#ifdef __SSE2__
/// The same for neighbours that all lie within the source: `top` and `bottom` point at the two on the left.
std::uint32_t between(const std::uint32_t* top, const std::uint32_t* bottom, std::uint32_t across, std::uint32_t down)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const __m128i sides = _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(wholeWeight - down))),
        _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(down))));
    const __m128i sideBySide = _mm_unpacklo_epi16(sides, _mm_srli_si128(sides, 8));
    const __m128i sums
        = _mm_madd_epi16(sideBySide, _mm_set1_epi32(static_cast<int>(across << 16 | (wholeWeight - across))));
    const __m128i channels = _mm_srli_epi32(sums, 2 * weightBits);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(channels, zero), zero)));
}
#endif

/// Where a row's first pixel whose neighbours all lie within the source reads it, and how far each next pixel moves.
struct Walk {
    std::int32_t along = 0;
    std::int32_t over = 0;
    std::int32_t alongStep = 0;
    std::int32_t overStep = 0;
};

/// Filters `count` pixels into `out` along `walk`, all of whose neighbours lie within the source, which starts at
/// `corner`, `pitch` pixels a row.
void filterInside(const std::uint32_t* corner, std::ptrdiff_t pitch, Walk walk, int count, std::uint32_t* out)
{
    for (int i = 0; i < count; ++i, walk.along += walk.alongStep, walk.over += walk.overStep) {
        const std::uint32_t* top = corner + (walk.over >> fractionBits) * pitch + (walk.along >> fractionBits);
#ifdef __SSE2__
        out[i] = between(top, top + pitch, weightAt(walk.along), weightAt(walk.over));
#else
        out[i] = between(top[0], top[1], top[pitch], top[pitch + 1], weightAt(walk.along), weightAt(walk.over));
#endif
    }
}

using FilterInside = void (*)(const std::uint32_t*, std::ptrdiff_t, Walk, int, std::uint32_t*);

#if VANTOR_WIDE_VECTORS
/// The pixels at `at` on `row` and the ones after them, of four pixels: two in each half of the vector.
VANTOR_WIDE_INLINE __m256i pairsAt(const std::uint32_t* row, const int (&at)[4])
{
    const auto pair = [row](int offset) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + offset)); };
    const __m128i low = _mm_unpacklo_epi64(pair(at[0]), pair(at[1]));
    const __m128i high = _mm_unpacklo_epi64(pair(at[2]), pair(at[3]));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

/// One pixel in each half of the vectors of neighbours, their channels picked out by `order`, as words. Down first, as
/// top times the whole weight and the difference to the bottom times its weight: the words may wrap on the way, but
/// the sum is within them.
VANTOR_WIDE_INLINE __m256i filtered(
    __m256i tops, __m256i bottoms, __m256i order, __m256i downs, __m256i acrosses, __m256i ofPixels)
{
    const __m256i top = _mm256_shuffle_epi8(tops, order);
    const __m256i bottom = _mm256_shuffle_epi8(bottoms, order);
    const __m256i sides = _mm256_add_epi16(_mm256_slli_epi16(top, weightBits),
        _mm256_mullo_epi16(_mm256_sub_epi16(bottom, top), _mm256_permutevar8x32_epi32(downs, ofPixels)));
    const __m256i sums = _mm256_madd_epi16(sides, _mm256_permutevar8x32_epi32(acrosses, ofPixels));
    return _mm256_srli_epi32(sums, 2 * weightBits);
}

/// The same four pixels at a time, where the processor has the vectors for it: the main menu's searchlights are
/// turned, and filtering them one pixel at a time was a sixth of its drawing. Each pair of neighbours is loaded on its
/// own, which is faster here than gathering them.
VANTOR_WIDE void filterInsideWide(
    const std::uint32_t* corner, std::ptrdiff_t pitch, Walk walk, int count, std::uint32_t* out)
{
    constexpr int wide = 4;
    const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
    __m128i along = _mm_add_epi32(_mm_set1_epi32(walk.along), _mm_mullo_epi32(steps, _mm_set1_epi32(walk.alongStep)));
    __m128i over = _mm_add_epi32(_mm_set1_epi32(walk.over), _mm_mullo_epi32(steps, _mm_set1_epi32(walk.overStep)));
    const __m128i alongStep = _mm_set1_epi32(wide * walk.alongStep);
    const __m128i overStep = _mm_set1_epi32(wide * walk.overStep);
    const __m128i rowPitch = _mm_set1_epi32(static_cast<int>(pitch));
    const __m128i weightMask = _mm_set1_epi32(wholeWeight - 1);
    const __m128i whole = _mm_set1_epi32(wholeWeight);
    // The two neighbours of a pixel side by side, their channels taken in turns, a channel a word: of the first of
    // the two pixels in each half of the vector, and of the second.
    const __m256i firsts = _mm256_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1, //
        0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
    const __m256i seconds = _mm256_setr_epi8(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1, //
        8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1);
    // The pixels are 0 and 1 in the low half, 2 and 3 in the high one: their weights spread over their halves.
    const __m256i ofFirsts = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2);
    const __m256i ofSeconds = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    int i = 0;
    for (; i + wide <= count; i += wide) {
        const __m128i offsets = _mm_add_epi32(
            _mm_mullo_epi32(_mm_srai_epi32(over, fractionBits), rowPitch), _mm_srai_epi32(along, fractionBits));
        const int at[]{_mm_cvtsi128_si32(offsets), _mm_extract_epi32(offsets, 1), _mm_extract_epi32(offsets, 2),
            _mm_extract_epi32(offsets, 3)};
        const __m256i tops = pairsAt(corner, at);
        const __m256i bottoms = pairsAt(corner + pitch, at);

        const __m128i down = _mm_and_si128(_mm_srli_epi32(over, fractionBits - weightBits), weightMask);
        const __m256i downs = _mm256_castsi128_si256(_mm_or_si128(down, _mm_slli_epi32(down, 16)));
        const __m128i across = _mm_and_si128(_mm_srli_epi32(along, fractionBits - weightBits), weightMask);
        const __m256i acrosses
            = _mm256_castsi128_si256(_mm_or_si128(_mm_sub_epi32(whole, across), _mm_slli_epi32(across, 16)));

        const __m256i channels = _mm256_packs_epi32(filtered(tops, bottoms, firsts, downs, acrosses, ofFirsts),
            filtered(tops, bottoms, seconds, downs, acrosses, ofSeconds));
        const __m256i pixels
            = _mm256_permute4x64_epi64(_mm256_packus_epi16(channels, channels), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(pixels));
        along = _mm_add_epi32(along, alongStep);
        over = _mm_add_epi32(over, overStep);
    }
    walk.along += i * walk.alongStep;
    walk.over += i * walk.overStep;
    _mm256_zeroupper();
    filterInside(corner, pitch, walk, count - i, out + i);
}
#endif

FilterInside filterInsideHere()
{
#if VANTOR_WIDE_VECTORS
    if (laying::hasWideVectors())
        return filterInsideWide;
#endif
    return filterInside;
}

/// The pixels of a row, from `first` to `last`.
struct Span {
    int first = 0;
    int last = -1;

    bool isEmpty() const { return last < first; }
    Span intersection(Span other) const { return {std::max(first, other.first), std::min(last, other.last)}; }

    /// Of the `count` pixels at `start`, `start + step`..., those from `low` up to `high`: one span, as the
    /// positions go one way.
    static Span where(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int count)
    {
        if (step == 0)
            return start >= low && start < high ? Span{0, count - 1} : Span{};
        if (step < 0)
            return where(-start, -step, 1 - high, 1 - low, count);
        const auto up = [step](std::int64_t distance) {
            return distance >= 0 ? (distance + step - 1) / step : -(-distance / step);
        };
        const std::int64_t first = std::max<std::int64_t>(0, up(low - start));
        const std::int64_t last = std::min<std::int64_t>(count - 1, up(high - start) - 1);
        return first > last ? Span{} : Span{static_cast<int>(first), static_cast<int>(last)};
    }
};

} // namespace

PixelRect readByTurned(const FixedAffine& map, PixelRect part, PixelSize from)
{
    const auto& [across, down] = map.matrix;
    // The map is affine, so the farthest samples are those of the corners' pixels.
    const int right = part.x + part.width - 1;
    const int bottom = part.y + part.height - 1;
    const auto extent = [&](const std::int32_t(&axis)[3], int length) {
        int low = std::numeric_limits<int>::max();
        int high = std::numeric_limits<int>::min();
        for (const auto& [x, y] : {std::pair{part.x, part.y}, {right, part.y}, {part.x, bottom}, {right, bottom}}) {
            const int index = (sampleAt(axis, x, y) - halfPixel) >> fractionBits;
            low = std::min(low, index);
            high = std::max(high, index + 1);
        }
        return std::pair{std::max(low, 0), std::min(high, length - 1)};
    };
    const auto [left, last] = extent(across, from.width);
    const auto [top, lowest] = extent(down, from.height);
    return PixelRect{left, top, last - left + 1, lowest - top + 1};
}

TurnedBlit::TurnedBlit(
    const Picture& source, PixelRect from, PixelRect to, const FixedAffine& map, std::uint32_t alpha, Blend blend)
    : source(source)
    , from(from)
    , to(to)
    , map(map)
    , alpha(alpha)
    , blend(blend)
{
}

void TurnedBlit::lay(Picture& target, PixelRect part)
{
    laying::layAs(from, part, blend, alpha, [&]<Blend way, bool isFaded>() { layAs<way, isFaded>(target, part); });
}

template <Blend blend, bool isFaded>
void TurnedBlit::layAs(Picture& target, PixelRect part)
{
    row.resize(static_cast<size_t>(part.width));
    for (int y = part.y; y < part.y + part.height; ++y) {
        const auto [first, last] = filterRow(part.x - to.x, y - to.y, part.width);
        std::uint32_t* onto = &target.at(part.x, y);
        int x = first;
#if VANTOR_WIDE_VECTORS
        if (laying::hasWideVectors())
            x = laying::layWide<blend, isFaded>(row.data(), x, last + 1, alpha, onto);
#endif
#ifdef __SSE2__
        for (; x + laying::lanes <= last + 1; x += laying::lanes) {
            laying::lay<blend, isFaded>(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data() + x)), alpha, onto + x);
        }
#endif
        for (; x <= last; ++x)
            laying::lay<blend, isFaded>(row[x], alpha, onto[x]);
    }
}

namespace {

/// Asks for the rows of the `from` part of `source` that the target row a few below the one at `u`, `v` reads, along
/// the pixels `inside`, ahead of their filtering: a sprite's rows lie a page's width apart, and the first searchlight
/// of the menu to read them found them in no cache, taking half again as long as the second, which reads the same ones.
void askAhead(
    const Picture& source, PixelRect from, const FixedAffine& map, std::int32_t u, std::int32_t v, Span inside)
{
#ifdef __SSE2__
    constexpr int rowsAhead = 3;
    constexpr int pixelsApart = 8;
    const auto& [across, down] = map.matrix;
    const std::int32_t left = u + rowsAhead * across[1];
    const std::int32_t top = v + rowsAhead * down[1];
    for (int i = inside.first; i <= inside.last; i += pixelsApart) {
        const int column = std::clamp((left + i * across[0]) >> fractionBits, 0, from.width - 1);
        const int line = std::clamp((top + i * down[0]) >> fractionBits, 0, from.height - 1);
        const std::uint32_t* near
            = &source.pixels[static_cast<size_t>(from.y + line) * source.size.width + from.x + column];
        _mm_prefetch(reinterpret_cast<const char*>(near), _MM_HINT_T0);
        if (line + 1 < from.height)
            _mm_prefetch(reinterpret_cast<const char*>(near + source.size.width), _MM_HINT_T0);
    }
#else
    (void)source, (void)from, (void)map, (void)u, (void)v, (void)inside;
#endif
}

} // namespace

std::pair<int, int> TurnedBlit::filterRow(int x, int y, int count)
{
    const auto& [across, down] = map.matrix;
    const std::int32_t u = sampleAt(across, x, y) - halfPixel;
    const std::int32_t v = sampleAt(down, x, y) - halfPixel;
    constexpr std::int64_t one = std::int64_t{1} << fractionBits;
    const std::int64_t width = from.width;
    const std::int64_t height = from.height;
    // The pixels that read some of the source, and among them those whose four neighbours all lie within it.
    const Span read = Span::where(u, across[0], -one, width * one, count)
                          .intersection(Span::where(v, down[0], -one, height * one, count));
    const Span inside = Span::where(u, across[0], 0, (width - 1) * one, count)
                            .intersection(Span::where(v, down[0], 0, (height - 1) * one, count))
                            .intersection(read);
    const auto filter = [&](int i) {
        const std::int32_t along = u + i * across[0];
        const std::int32_t over = v + i * down[0];
        const int column = along >> fractionBits;
        const int line = over >> fractionBits;
        const auto pixelAt = [&](int c, int l) {
            return c < 0 || c >= from.width || l < 0 || l >= from.height ? 0 : source.at(from.x + c, from.y + l);
        };
        row[i] = between(pixelAt(column, line), pixelAt(column + 1, line), pixelAt(column, line + 1),
            pixelAt(column + 1, line + 1), weightAt(along), weightAt(over));
    };
    if (inside.isEmpty()) {
        for (int i = read.first; i <= read.last; ++i)
            filter(i);
        return {read.first, read.last};
    }
    for (int i = read.first; i < inside.first; ++i)
        filter(i);
    askAhead(source, from, map, u, v, inside);
    static const FilterInside filterInsideRow = filterInsideHere();
    const std::uint32_t* corner = &source.pixels[static_cast<size_t>(from.y) * source.size.width + from.x];
    const Walk walk{u + inside.first * across[0], v + inside.first * down[0], across[0], down[0]};
    filterInsideRow(corner, source.size.width, walk, inside.last - inside.first + 1, row.data() + inside.first);
    for (int i = inside.last + 1; i <= read.last; ++i)
        filter(i);
    return {read.first, read.last};
}

} // namespace vantor
