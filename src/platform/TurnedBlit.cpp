#include "platform/TurnedBlit.h"

#include "platform/Laying.h"

#include <algorithm>

namespace vantor {

namespace {

using laying::fractionBits;
using laying::halfPixel;
using laying::weightAt;
using laying::weightBits;
using laying::wholeWeight;

/// The source position of a target pixel's centre, rounded as pixman rounds a transformed point: the whole parts of
/// the point are multiplied out exactly, and the halves of its centre once, rounded, for every pixel alike. Not yet cut
/// to the 32 bits that pixman keeps.
std::int64_t exactSampleAt(const std::int32_t (&axis)[3], int x, int y)
{
    const std::int64_t halves
        = (std::int64_t{axis[0]} * halfPixel + std::int64_t{axis[1]} * halfPixel + halfPixel) >> fractionBits;
    return std::int64_t{axis[0]} * x + std::int64_t{axis[1]} * y + axis[2] + halves;
}

std::int32_t sampleAt(const std::int32_t (&axis)[3], int x, int y)
{
    return static_cast<std::int32_t>(exactSampleAt(axis, x, y));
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
/// Eight pixels at a time, where the processor has the vectors for it: the main menu's searchlights are turned, and
/// filtering them one pixel at a time was a sixth of its drawing. Pixel `j` of the eight and pixel `j + 4` share a
/// vector, in its low half and its high one, so that each pixel's weights are spread within its half and the eight
/// come out in order, with no crossing between the halves. Each pair of neighbours is loaded on its own, which is
/// faster here than gathering them.
class EightAtATime {
public:
    VANTOR_WIDE_INLINE EightAtATime(const std::uint32_t* corner, std::ptrdiff_t pitch, Walk walk)
        : top(corner)
        , bottom(corner + pitch)
        , rowPitch(_mm256_set1_epi32(static_cast<int>(pitch)))
    {
        const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        along = _mm256_add_epi32(
            _mm256_set1_epi32(walk.along), _mm256_mullo_epi32(steps, _mm256_set1_epi32(walk.alongStep)));
        over = _mm256_add_epi32(
            _mm256_set1_epi32(walk.over), _mm256_mullo_epi32(steps, _mm256_set1_epi32(walk.overStep)));
        alongStep = _mm256_set1_epi32(wide * walk.alongStep);
        overStep = _mm256_set1_epi32(wide * walk.overStep);
    }

    /// The next eight pixels, filtered.
    VANTOR_WIDE_INLINE __m256i next()
    {
        alignas(32) int at[wide];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
            _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(over, fractionBits), rowPitch),
                _mm256_srai_epi32(along, fractionBits)));
        const __m256i weights = weightsOf();
        const __m256i channels
            = _mm256_packs_epi16(_mm256_packs_epi32(filtered<0>(at, weights), filtered<1>(at, weights)),
                _mm256_packs_epi32(filtered<2>(at, weights), filtered<3>(at, weights)));
        along = _mm256_add_epi32(along, alongStep);
        over = _mm256_add_epi32(over, overStep);
        return _mm256_xor_si256(channels, _mm256_set1_epi8(bias));
    }

    static constexpr int wide = 8;

private:
    /// The channels are multiplied as signed bytes, less 128, by the weights as unsigned ones, which reach 128: down,
    /// the sum of a pair is then 128 times 128 less than the filter's, and across 128 times that, which shifted back
    /// is 128 less, to the bit. The channels come out less 128, within a signed byte.
    static constexpr char bias = -128;

    /// For each pixel the bytes 128 less its weight down, that weight, 128 less its weight across, and that weight.
    VANTOR_WIDE_INLINE __m256i weightsOf() const
    {
        const __m256i bothWeights
            = _mm256_and_si256(_mm256_blend_epi16(_mm256_srli_epi32(over, fractionBits - weightBits),
                                   _mm256_slli_epi32(along, 16 - (fractionBits - weightBits)), 0b10101010),
                _mm256_set1_epi32(static_cast<int>((wholeWeight - 1) << 16 | (wholeWeight - 1))));
        const __m256i wholes = _mm256_set1_epi32(static_cast<int>(wholeWeight << 16 | wholeWeight));
        return _mm256_or_si256(_mm256_sub_epi32(wholes, bothWeights), _mm256_slli_epi32(bothWeights, 8));
    }

    /// Pixels `j` and `j + 4`, each channel less 128 as a double word.
    template <int j>
    VANTOR_WIDE_INLINE __m256i filtered(const int (&at)[wide], __m256i weights) const
    {
        // The top two neighbours, then the bottom two, in each half.
        const auto four = [this](int offset) {
            const __m128i upper = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + offset));
            return _mm_castpd_si128(
                _mm_loadh_pd(_mm_castsi128_pd(upper), reinterpret_cast<const double*>(bottom + offset)));
        };
        const __m256i neighbours = _mm256_inserti128_si256(_mm256_castsi128_si256(four(at[j])), four(at[j + 4]), 1);
        // Each channel top and bottom side by side, left then right, as bytes; the weights down beside them, in turns;
        // the weights across as words.
        const __m256i inColumns = _mm256_setr_epi8(0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15, //
            0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15);
        constexpr char down = 4 * j;
        constexpr char across = 4 * j + 2;
        const __m256i downs = _mm256_setr_epi8(down, down + 1, down, down + 1, down, down + 1, down, down + 1, down,
            down + 1, down, down + 1, down, down + 1, down, down + 1, down, down + 1, down, down + 1, down, down + 1,
            down, down + 1, down, down + 1, down, down + 1, down, down + 1, down, down + 1);
        const __m256i acrosses = _mm256_setr_epi8(across, -1, across + 1, -1, across, -1, across + 1, -1, across, -1,
            across + 1, -1, across, -1, across + 1, -1, across, -1, across + 1, -1, across, -1, across + 1, -1, across,
            -1, across + 1, -1, across, -1, across + 1, -1);
        const __m256i pairs = _mm256_shuffle_epi8(_mm256_xor_si256(neighbours, _mm256_set1_epi8(bias)), inColumns);
        const __m256i sides = _mm256_maddubs_epi16(_mm256_shuffle_epi8(weights, downs), pairs);
        const __m256i sums = _mm256_madd_epi16(sides, _mm256_shuffle_epi8(weights, acrosses));
        return _mm256_srai_epi32(sums, 2 * weightBits);
    }

    const std::uint32_t* top;
    const std::uint32_t* bottom;
    __m256i rowPitch;
    __m256i along;
    __m256i over;
    __m256i alongStep;
    __m256i overStep;
};

/// The same, eight at a time: the last few as the last eight, over some filtered already, and fewer than eight one at
/// a time.
VANTOR_WIDE void filterInsideWide(
    const std::uint32_t* corner, std::ptrdiff_t pitch, Walk walk, int count, std::uint32_t* out)
{
    constexpr int wide = EightAtATime::wide;
    if (count < wide) {
        filterInside(corner, pitch, walk, count, out);
        return;
    }
    EightAtATime eights(corner, pitch, walk);
    int i = 0;
    for (; i + wide <= count; i += wide)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), eights.next());
    if (i < count) {
        const int last = count - wide;
        const Walk lastWalk{
            walk.along + last * walk.alongStep, walk.over + last * walk.overStep, walk.alongStep, walk.overStep};
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + last), EightAtATime(corner, pitch, lastWalk).next());
    }
    _mm256_zeroupper();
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
    // The map is affine, so the farthest samples are those of the corners' pixels: a row and a column from the first.
    const auto extent = [&](const std::int32_t(&axis)[3], int length) {
        const std::int64_t corner = exactSampleAt(axis, part.x, part.y);
        const std::int64_t alongRow = std::int64_t{axis[0]} * (part.width - 1);
        const std::int64_t downColumn = std::int64_t{axis[1]} * (part.height - 1);
        const auto index
            = [](std::int64_t sample) { return (static_cast<std::int32_t>(sample) - halfPixel) >> fractionBits; };
        const auto [low, highest] = std::minmax({index(corner), index(corner + alongRow), index(corner + downColumn),
            index(corner + alongRow + downColumn)});
        return std::pair{std::max(low, 0), std::min(highest + 1, length - 1)};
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
#if VANTOR_WIDE_VECTORS
        if (laying::hasWideVectors()) {
            laying::layRow<blend, isFaded>(row.data() + first, last + 1 - first, alpha, onto + first);
            continue;
        }
#endif
        int x = first;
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
    static const FilterInside filterInsideRow = filterInsideHere();
    const std::uint32_t* corner = &source.pixels[static_cast<size_t>(from.y) * source.size.width + from.x];
    const Walk walk{u + inside.first * across[0], v + inside.first * down[0], across[0], down[0]};
    filterInsideRow(corner, source.size.width, walk, inside.last - inside.first + 1, row.data() + inside.first);
    for (int i = inside.last + 1; i <= read.last; ++i)
        filter(i);
    return {read.first, read.last};
}

} // namespace vantor
