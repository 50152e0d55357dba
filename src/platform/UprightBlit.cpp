#include "platform/UprightBlit.h"

#include "platform/Laying.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vantor {

namespace {

using laying::fractionBits;
using laying::halfPixel;
using laying::opaque;
using laying::weightAt;
using laying::weightBits;
using laying::wholeWeight;
constexpr int channels = 4;
/// How far past its last column the filtering down of a row may write: its last group of four is filtered whole
/// where the source has the pixels for it.
constexpr int lanesPast = 4;

using Taps = UprightBlit::Taps;
#ifdef __SSE2__
using laying::Four;
using laying::lanes;
#endif

/// The two neighbours that a target pixel's centre falls between along one axis, and the far one's weight.
struct Neighbours {
    int near = 0;
    int far = 0;
    std::uint32_t weight = 0;
};

/// The source position of the first pixel's centre, rounded as pixman rounds a transformed point, less half a pixel
/// since the filter reads the pixels on either side.
std::int32_t firstSample(std::int32_t scale, std::int32_t offset)
{
    return static_cast<std::int32_t>((std::int64_t{scale} * halfPixel + halfPixel) >> fractionBits) + offset
        - halfPixel;
}

/// Edges are padded: a sample past them reads the last pixel. Asked for every row laid, so always inlined.
[[gnu::always_inline]] inline Neighbours neighboursAt(std::int32_t position, int length)
{
    const int index = position >> fractionBits;
    return {std::clamp(index, 0, length - 1), std::clamp(index + 1, 0, length - 1), weightAt(position)};
}

/// The same for a column, which reads a row padded with a copy of its edge pixel on either side: there, a pixel's
/// neighbours always lie side by side, and those past an edge are the same pixel twice, whatever their weights.
Taps tapsAt(std::int32_t position, int length)
{
    const int index = std::clamp(position >> fractionBits, -1, length - 1);
    const std::uint32_t weight = weightAt(position);
    return {channels * (index + 1), weight << 16 | (wholeWeight - weight)};
}

/// Source pixels filtered between two rows: for each, its blue, green, red and alpha times 128, so up to 15 bits.

std::uint32_t channelOf(std::uint32_t pixel, int channel)
{
    return pixel >> (8 * channel) & opaque;
}

/// The columns from `x` on.
void filterDownEach(
    const std::uint32_t* top, const std::uint32_t* bottom, int x, int count, std::uint32_t weight, std::uint16_t* out)
{
    for (; x < count; ++x) {
        for (int c = 0; c < channels; ++c) {
            out[channels * x + c] = static_cast<std::uint16_t>(
                channelOf(top[x], c) * (wholeWeight - weight) + channelOf(bottom[x], c) * weight);
        }
    }
}

/// `count` columns from `top` and `bottom` into `out`; `readable` columns may be read from each, and the columns past
/// `count` in the last group of four are filtered too where they may, into the room that `out` has for them.
void filterDown(const std::uint32_t* top, const std::uint32_t* bottom, int count, int readable, std::uint32_t weight,
    std::uint16_t* out)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i topWeight = _mm_set1_epi16(static_cast<short>(wholeWeight - weight));
    const __m128i bottomWeight = _mm_set1_epi16(static_cast<short>(weight));
    const auto mix = [&](__m128i upper, __m128i lower) {
        return _mm_add_epi16(_mm_mullo_epi16(upper, topWeight), _mm_mullo_epi16(lower, bottomWeight));
    };
    const int groups = std::min(count + 3, readable);
    for (; x + 4 <= groups; x += 4) {
        const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x));
        auto* into = reinterpret_cast<__m128i*>(out + channels * x);
        _mm_storeu_si128(into, mix(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero)));
        _mm_storeu_si128(into + 1, mix(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero)));
    }
#else
    (void)readable;
#endif
    filterDownEach(top, bottom, x, count, weight, out);
}

using FilterDown = void (*)(const std::uint32_t*, const std::uint32_t*, int, int, std::uint32_t, std::uint16_t*);

#if VANTOR_WIDE_VECTORS
/// The same with vectors twice as wide, where the processor has them: this pass is a quarter of the drawing.
VANTOR_WIDE void filterDownWide(const std::uint32_t* top, const std::uint32_t* bottom, int count, int readable,
    std::uint32_t weight, std::uint16_t* out)
{
    const __m256i topWeight = _mm256_set1_epi16(static_cast<short>(wholeWeight - weight));
    const __m256i bottomWeight = _mm256_set1_epi16(static_cast<short>(weight));
    int x = 0;
    const int groups = std::min(count + 3, readable);
    if (weight > 0) {
        // Eight columns at a time, each channel's two bytes side by side and multiplied and added in one: the top's
        // weight is then below 128 and so fits a signed byte, and the sum, at most 255 times 128, a signed word.
        const __m256i byteWeights = _mm256_set1_epi16(static_cast<short>(weight << 8 | (wholeWeight - weight)));
        // The pixels' pairs in the order 0, 2, 1, 3, so that each half of the vector unpacks to four in order.
        constexpr int inHalves = _MM_SHUFFLE(3, 1, 2, 0);
        for (; x + 8 <= groups; x += 8) {
            const __m256i upper
                = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + x)), inHalves);
            const __m256i lower
                = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + x)), inHalves);
            auto* into = reinterpret_cast<__m256i*>(out + channels * x);
            _mm256_storeu_si256(into, _mm256_maddubs_epi16(_mm256_unpacklo_epi8(upper, lower), byteWeights));
            _mm256_storeu_si256(into + 1, _mm256_maddubs_epi16(_mm256_unpackhi_epi8(upper, lower), byteWeights));
        }
    }
    for (; x + 4 <= groups; x += 4) {
        const __m256i upper = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x)));
        const __m256i lower = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + channels * x),
            _mm256_add_epi16(_mm256_mullo_epi16(upper, topWeight), _mm256_mullo_epi16(lower, bottomWeight)));
    }
    // Cleared before the last few columns, which the compiler made a jump to without: left in use, the upper halves
    // halved the speed of all the drawing.
    _mm256_zeroupper();
    filterDownEach(top, bottom, x, count, weight, out);
}
#endif

FilterDown filterDownHere()
{
#if VANTOR_WIDE_VECTORS
    if (laying::hasWideVectors())
        return filterDownWide;
#endif
    return filterDown;
}

#ifndef __SSE2__
/// Filters across: the target pixel between two filtered source columns. The weights' product, 2^14, is taken out
/// by rounding down, as pixman does.
std::uint32_t filterAcross(const std::uint16_t* between, const Taps& taps)
{
    constexpr std::uint32_t half = 0xffff;
    std::uint32_t pixel = 0;
    for (int c = 0; c < channels; ++c) {
        const std::uint16_t* near = between + taps.pair + c;
        const std::uint32_t sum = near[0] * (taps.weights & half) + near[channels] * (taps.weights >> 16);
        pixel |= (sum >> 2 * weightBits) << (8 * c);
    }
    return pixel;
}
#else
VANTOR_INLINE Four filterAcross(const std::uint16_t* between, const Taps* taps)
{
    const auto filtered = [between](const Taps& one) {
        const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(between + one.pair));
        const __m128i sideBySide = _mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8));
        const __m128i sums = _mm_madd_epi16(sideBySide, _mm_set1_epi32(static_cast<int>(one.weights)));
        return _mm_srli_epi32(sums, 2 * weightBits);
    };
    return _mm_packus_epi16(
        _mm_packs_epi32(filtered(taps[0]), filtered(taps[1])), _mm_packs_epi32(filtered(taps[2]), filtered(taps[3])));
}
#endif

#if VANTOR_WIDE_VECTORS
using laying::Eight;
using laying::wideLanes;

/// Target columns x + i and x + i + 4, in the two halves of a vector: each channel's sum. `weights` holds those of
/// columns x to x + 7, so that one load and a shuffle within each half give each pair of columns its own.
template <int i>
VANTOR_WIDE_INLINE __m256i filteredSums(const std::uint16_t* between, const Taps* taps, __m256i weights)
{
    // Each column's two neighbours, channel by channel side by side, as the multiplying adds them.
    const __m256i sideBySide = _mm256_setr_epi8(
        0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i pairs = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(between + taps[i + 4].pair),
        reinterpret_cast<const __m128i*>(between + taps[i].pair));
    constexpr int broadcast = i * 0x55;
    const __m256i sums
        = _mm256_madd_epi16(_mm256_shuffle_epi8(pairs, sideBySide), _mm256_shuffle_epi32(weights, broadcast));
    return _mm256_srli_epi32(sums, 2 * weightBits);
}

/// Target columns from `x` on, eight at a time while eight are left: where they went. Each eight is laid from its
/// channels a word each, as they come out of the filter, without packing them and taking them apart again.
template <Blend blend, bool isFaded>
VANTOR_WIDE int layAcrossWide(const std::uint16_t* padded, const Taps* taps, const std::uint32_t* weights, int x,
    int last, std::uint32_t alpha, std::uint32_t* row)
{
    for (; x + wideLanes <= last; x += wideLanes) {
        const __m256i eight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + x));
        const Taps* at = taps + x;
        // Columns x, x + 1, x + 4 and x + 5 in the low words, as the laying takes pixels apart.
        const __m256i low = _mm256_packs_epi32(filteredSums<0>(padded, at, eight), filteredSums<1>(padded, at, eight));
        const __m256i high = _mm256_packs_epi32(filteredSums<2>(padded, at, eight), filteredSums<3>(padded, at, eight));
        laying::layChannels<blend, isFaded>(low, high, alpha, row + x);
    }
    _mm256_zeroupper();
    return x;
}

/// Pixels kept filtered, laid from `x` on eight at a time while eight are left, as those just filtered are: where
/// they got to.
template <Blend blend, bool isFaded>
VANTOR_WIDE int layKeptWide(const std::uint32_t* in, int x, int end, std::uint32_t alpha, std::uint32_t* onto)
{
    const __m256i zero = _mm256_setzero_si256();
    for (; x + wideLanes <= end; x += wideLanes) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        laying::layChannels<blend, isFaded>(
            _mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero), alpha, onto + x);
    }
    _mm256_zeroupper();
    return x;
}
#endif

/// This thread's row of a source `width` pixels wide filtered down, padded with a column on either side and room for
/// the last group of four to run past. It only grows: cleared again for each sprite wider than the one before, it was
/// a good part of the laying of narrow ones.
std::uint16_t* filteredDownRow(int width)
{
    thread_local std::vector<std::uint16_t> between;
    const auto size = static_cast<size_t>(channels * (width + 2 + lanesPast));
    if (between.size() < size)
        between.resize(size);
    return between.data();
}

const std::uint32_t* pixelsAt(const Picture& picture, int x, int y)
{
    return &picture.pixels[static_cast<size_t>(y) * picture.size.width + x];
}

/// The first and last pixels that `first` to `last` read along one axis.
std::pair<int, int> read(std::int32_t scale, std::int32_t offset, int first, int last, int length)
{
    const std::int32_t start = firstSample(scale, offset);
    const Neighbours from = neighboursAt(start + first * scale, length);
    const Neighbours to = neighboursAt(start + last * scale, length);
    return {std::min({from.near, to.near, from.far, to.far}), std::max({from.near, to.near, from.far, to.far})};
}

} // namespace

bool isWholePixelCopy(const UprightMap& map, PixelRect from, PixelRect to)
{
    constexpr std::int32_t one = 1 << fractionBits;
    const std::int32_t left = firstSample(map.xScale, map.xOffset);
    const std::int32_t top = firstSample(map.yScale, map.yOffset);
    const bool isAligned = map.xScale == one && map.yScale == one && (left & (one - 1)) == 0 && (top & (one - 1)) == 0;
    return isAligned && left >= 0 && top >= 0 && (left >> fractionBits) + to.width <= from.width
        && (top >> fractionBits) + to.height <= from.height;
}

FixedAffine FixedAffine::of(const Quad& quad, PixelRect area)
{
    const Vec2 corner{float(area.x), float(area.y)};
    const Vec2 sourceSize{float(quad.source.width), float(quad.source.height)};
    Affine place = quad.place;
    place.origin = place.origin - corner;
    const Affine map = Affine::placing({}, 0, sourceSize) * place.inverse();

    constexpr float one = 1 << fractionBits;
    constexpr float offsetSteps = 256;
    const auto fixed = [](float value) { return static_cast<std::int32_t>(std::lround(value * one)); };
    const auto offset = [&](float value) { return fixed(std::round(value * offsetSteps) / offsetSteps); };
    return {{{fixed(map.xAxis.x), fixed(map.yAxis.x), offset(map.origin.x)},
        {fixed(map.xAxis.y), fixed(map.yAxis.y), offset(map.origin.y)}}};
}

std::optional<PixelRect> wholePixelPlace(const Quad& quad)
{
    const Vec2 origin = quad.place.origin;
    if (!quad.isUpright() || std::floor(origin.x) != origin.x || std::floor(origin.y) != origin.y)
        return std::nullopt;
    const PixelRect pixels = PixelRect::nearest(quad.bounds());
    return pixels.isEmpty() ? std::nullopt : std::optional(pixels);
}

UprightMap UprightMap::of(const Quad& quad, PixelRect area)
{
    // Worked out at the clipped area's corner, the offset is rounded there, and so reads the source a little
    // differently as the clip moves.
    const std::optional<PixelRect> placed = wholePixelPlace(quad);
    const auto [x, y] = FixedAffine::of(quad, placed.value_or(area)).matrix;
    const UprightMap map{x[0], x[2], y[1], y[2]};
    return placed ? map.shifted(area.x - placed->x, area.y - placed->y) : map;
}

std::pair<int, int> UprightMap::columnsRead(int first, int last, int width) const
{
    return read(xScale, xOffset, first, last, width);
}

std::pair<int, int> UprightMap::rowsRead(int first, int last, int height) const
{
    return read(yScale, yOffset, first, last, height);
}

UprightBlit::UprightBlit(const Picture& source, PixelRect from, PixelRect to, PixelRect placed,
    std::shared_ptr<const ScaledPart> scaled, std::uint32_t alpha, Blend blend)
    : source(source)
    , from(from)
    , to(to)
    , alpha(alpha)
    , blend(blend)
    , isCopied(false)
    , spans(nullptr)
    , scaled(std::move(scaled))
    , placed(placed)
{
}

UprightBlit::UprightBlit(const Picture& source, PixelRect from, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend, const Spans* spans)
    : source(source)
    , from(from)
    , to(to)
    , map(map)
    , alpha(alpha)
    , blend(blend)
    , isCopied(isWholePixelCopy(map, from, to))
    , spans(isCopied || from.isEmpty() || map.xScale <= 0 ? nullptr : spans)
{
    if (isCopied || from.isEmpty())
        return;
    constexpr int group = 4;
    // A group of four may begin at the last column.
    columns.resize(static_cast<size_t>(to.width + group - 1));
    std::int32_t position = firstSample(map.xScale, map.xOffset);
    for (int x = 0; x < to.width; ++x, position += map.xScale)
        columns[x] = tapsAt(position, from.width);
    std::fill(columns.begin() + to.width, columns.end(), columns[to.width - 1]);
#if VANTOR_WIDE_VECTORS
    if (laying::hasWideVectors()) {
        weights.resize(columns.size());
        std::ranges::transform(columns, weights.begin(), &Taps::weights);
    }
#endif
    if (!this->spans)
        return;
    // Padded column k is read by the target columns whose pair begins at k - 1 or k.
    firstReading.assign(static_cast<size_t>(from.width + 3), to.width);
    for (int x = to.width - 1; x >= 0; --x)
        firstReading[columns[x].pair / channels] = x;
    for (int k = from.width + 1; k >= 0; --k)
        firstReading[k] = std::min(firstReading[k], firstReading[k + 1]);
    rowReaches.assign(static_cast<size_t>(to.height), {-1, -1});
}

void UprightBlit::readRows(int first, int last)
{
    if (!spans)
        return;
    // Reaches closer than this are laid as one: the pixels between read only clear ones.
    constexpr int shortestGap = 8;
    first = std::max(first, 0);
    last = std::min(last, to.height - 1);
    std::int32_t position = firstSample(map.yScale, map.yOffset) + first * map.yScale;
    std::optional<Neighbours> before;
    for (int y = first; y <= last; ++y, position += map.yScale) {
        auto& [begin, end] = rowReaches[y];
        const Neighbours rows = neighboursAt(position, from.height);
        // Rows between the same two source rows reach the same columns, whatever their weights.
        const bool isAsBefore = before && before->near == rows.near && before->far == rows.far;
        before = rows;
        if (begin >= 0)
            continue;
        if (isAsBefore && y > first && rowReaches[y - 1].first >= 0) {
            rowReaches[y] = rowReaches[y - 1];
            continue;
        }
        if (!spans->of(rows.near) || !spans->of(rows.far))
            continue;
        begin = static_cast<std::int32_t>(reaches.size());
        for (const Spans::Span read : spans->ofEither(rows.near, rows.far)) {
            const Reach reach{firstReading[read.first], firstReading[read.last + 2]};
            if (reach.first >= reach.last)
                continue;
            if (static_cast<std::int32_t>(reaches.size()) > begin && reach.first - reaches.back().last < shortestGap)
                reaches.back().last = reach.last;
            else
                reaches.push_back(reach);
        }
        end = static_cast<std::int32_t>(reaches.size());
    }
}

void UprightBlit::lay(Picture& target, PixelRect part) const
{
    laying::layAs(from, part, blend, alpha, [&]<Blend way, bool isFaded>() { layAs<way, isFaded>(target, part); });
}

void UprightBlit::lay(Picture& target, std::span<const PixelRect> parts) const
{
    if (!scaled) {
        for (const PixelRect& part : parts)
            lay(target, part);
        return;
    }
    if (parts.empty())
        return;
    laying::layAs(
        from, parts.front(), blend, alpha, [&]<Blend way, bool isFaded>() { layScaled<way, isFaded>(target, parts); });
}

template <Blend blend, bool isFaded>
void UprightBlit::layAs(Picture& target, PixelRect part) const
{
    if (scaled)
        layScaled<blend, isFaded>(target, std::span(&part, 1));
    else if (isCopied)
        layCopied<blend, isFaded>(target, part);
    else
        layFiltered<blend, isFaded>(target, part);
}

/// Filters and lays every row: first down, between two source rows for the whole width that the part reads, then
/// across, for each target pixel. Where the source's spans are known, only the target pixels that read them.
template <Blend blend, bool isFaded>
void UprightBlit::layFiltered(Picture& target, PixelRect part) const
{
    std::uint16_t* padded = filteredDownRow(from.width);
    const int start = part.x - to.x;
    const int end = start + part.width;
    std::int32_t position = firstSample(map.yScale, map.yOffset) + (part.y - to.y) * map.yScale;
    for (int y = 0; y < part.height; ++y, position += map.yScale) {
        const Neighbours rows = neighboursAt(position, from.height);
        const std::uint32_t* near = pixelsAt(source, from.x, from.y + rows.near);
        const std::uint32_t* far = pixelsAt(source, from.x, from.y + rows.far);
        std::uint32_t* row = &target.at(to.x, part.y + y);
        const auto [begin, finish] = spans ? rowReaches[part.y - to.y + y] : std::pair{-1, -1};
        if (begin < 0) {
#ifdef __SSE2__
            // The first few lines of the source row that the next row goes on to, asked for ahead: past them the
            // processor sees the run for itself.
            if (const int next = neighboursAt(position + map.yScale, from.height).far; y + 1 < part.height) {
                const std::uint32_t* ahead = pixelsAt(source, from.x, from.y + next);
                const int left = std::max(static_cast<int>(columns[start].pair / channels) - 1, 0);
                const int right = std::min(left + 64, from.width);
                for (int column = left; column < right; column += 16)
                    _mm_prefetch(reinterpret_cast<const char*>(ahead + column), _MM_HINT_T0);
            }
#endif
            layRow<blend, isFaded>(near, far, rows.weight, start, end, padded, row);
            continue;
        }
        const auto last = reaches.begin() + finish;
        // A sparse source is read a few pixels here and there, row after row: the row that the next rows go on to
        // is asked for ahead, so that it has come by then.
        const std::uint32_t* ahead = rows.far + 1 < from.height ? far + source.size.width : nullptr;
        for (auto reach = std::ranges::lower_bound(reaches.begin() + begin, last, start + 1, {}, &Reach::last);
             reach != last && reach->first < end; ++reach) {
            const int first = std::max(reach->first, start);
            const int after = std::min(reach->last, end);
#ifdef __SSE2__
            if (ahead)
                _mm_prefetch(reinterpret_cast<const char*>(ahead + columns[first].pair / channels), _MM_HINT_T0);
#endif
            layRow<blend, isFaded>(near, far, rows.weight, first, after, padded, row);
        }
    }
}

FilteredPixels::FilteredPixels(PixelRect to)
    : to(to)
    , groups((to.width + group - 1) / group)
    , pixels(static_cast<size_t>(to.width) * to.height)
    , isFiltered(static_cast<size_t>(groups) * to.height, 0)
{
}

void UprightBlit::lay(Picture& target, PixelRect part, FilteredPixels& kept) const
{
    if (isCopied || scaled)
        return lay(target, part);
    laying::layAs(
        from, part, blend, alpha, [&]<Blend way, bool isFaded>() { layKept<way, isFaded>(target, part, kept); });
}

template <Blend blend, bool isFaded>
void UprightBlit::layKept(Picture& target, PixelRect part, FilteredPixels& kept) const
{
    constexpr int group = FilteredPixels::group;
    std::uint16_t* const between = filteredDownRow(from.width);
    const int start = part.x - to.x;
    const int end = start + part.width;
    const int firstGroup = start / group;
    const int lastGroup = (end - 1) / group;
    for (int y = part.y - to.y; y < part.y - to.y + part.height; ++y) {
        std::uint32_t* filtered = &kept.pixels[static_cast<size_t>(y) * to.width];
        std::uint8_t* isFiltered = &kept.isFiltered[static_cast<size_t>(y) * kept.groups];
        for (int each = firstGroup; each <= lastGroup;) {
            if (isFiltered[each]) {
                ++each;
                continue;
            }
            int after = each;
            while (after <= lastGroup && !isFiltered[after])
                isFiltered[after++] = 1;
            const Neighbours rows = neighboursAt(firstSample(map.yScale, map.yOffset) + y * map.yScale, from.height);
            filterRow(pixelsAt(source, from.x, from.y + rows.near), pixelsAt(source, from.x, from.y + rows.far),
                rows.weight, each * group, std::min(after * group, to.width), between, filtered);
            each = after;
        }
        std::uint32_t* row = &target.at(to.x, to.y + y);
        int x = start;
#ifdef __SSE2__
        if (y + 1 < part.y - to.y + part.height) {
            for (int ahead = start; ahead < end; ahead += 16)
                _mm_prefetch(reinterpret_cast<const char*>(filtered + to.width + ahead), _MM_HINT_T0);
        }
#endif
#if VANTOR_WIDE_VECTORS
        if (laying::hasWideVectors())
            x = layKeptWide<blend, isFaded>(filtered, x, end, alpha, row);
#endif
#ifdef __SSE2__
        for (; x + lanes <= end; x += lanes)
            laying::lay<blend, isFaded>(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(filtered + x)), alpha, row + x);
#endif
        for (; x < end; ++x)
            laying::lay<blend, isFaded>(filtered[x], alpha, row[x]);
    }
}

void UprightBlit::filterDownFor(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first,
    int last, std::uint16_t* padded) const
{
    static const FilterDown down = filterDownHere();
    // The padded columns that the target's read, and the source's columns among them.
    const int firstPadded = static_cast<int>(std::min(columns[first].pair, columns[last - 1].pair) / channels);
    const int lastPadded = static_cast<int>(std::max(columns[first].pair, columns[last - 1].pair) / channels) + 1;
    const int left = std::max(firstPadded - 1, 0);
    const int right = std::min(lastPadded - 1, from.width - 1);
    // The source's last row ends its memory.
    const std::uint32_t* end = source.pixels.end();
    const auto readable = static_cast<int>(std::min(end - (near + left), end - (far + left)));
    down(near + left, far + left, right - left + 1, readable, weight, padded + channels * (left + 1));
    if (firstPadded == 0)
        std::copy_n(padded + channels, channels, padded);
    if (lastPadded == from.width + 1)
        std::copy_n(padded + channels * from.width, channels, padded + channels * (from.width + 1));
}

void UprightBlit::filterRow(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first,
    int last, std::uint16_t* padded, std::uint32_t* into) const
{
    filterDownFor(near, far, weight, first, last, padded);
    const Taps* taps = columns.data();
    int x = first;
#ifdef __SSE2__
    for (; x + lanes <= last; x += lanes)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(into + x), filterAcross(padded, taps + x));
    if (x < last) {
        std::uint32_t four[lanes];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(four), filterAcross(padded, taps + x));
        std::copy(four, four + (last - x), into + x);
    }
#else
    for (; x < last; ++x)
        into[x] = filterAcross(padded, taps[x]);
#endif
}

template <Blend blend, bool isFaded>
void UprightBlit::layRow(const std::uint32_t* near, const std::uint32_t* far, std::uint32_t weight, int first, int last,
    std::uint16_t* padded, std::uint32_t* row) const
{
    filterDownFor(near, far, weight, first, last, padded);
    const Taps* taps = columns.data();
    int x = first;
#if VANTOR_WIDE_VECTORS
    if (laying::hasWideVectors())
        x = layAcrossWide<blend, isFaded>(padded, taps, weights.data(), x, last, alpha, row);
#endif
#ifdef __SSE2__
    for (; x + lanes <= last; x += lanes)
        laying::lay<blend, isFaded>(filterAcross(padded, taps + x), alpha, row + x);
    if (x < last) {
        // The last few as four as well, laid on a copy; what the others read is of no matter.
        std::uint32_t four[lanes] = {};
        std::copy(row + x, row + last, four);
        laying::lay<blend, isFaded>(filterAcross(padded, taps + x), alpha, four);
        std::copy(four, four + (last - x), row + x);
    }
#else
    for (; x < last; ++x)
        laying::lay<blend, isFaded>(filterAcross(padded, taps[x]), alpha, row[x]);
#endif
}

void UprightBlit::filterTargetRow(int y, std::uint32_t* into, std::vector<std::pair<int, int>>& filtered) const
{
    filtered.clear();
    if (from.isEmpty() || to.width <= 0)
        return;
    if (isCopied) {
        const int left = firstSample(map.xScale, map.xOffset) >> fractionBits;
        const int top = firstSample(map.yScale, map.yOffset) >> fractionBits;
        std::copy_n(pixelsAt(source, from.x + left, from.y + top + y), to.width, into);
        filtered.emplace_back(0, to.width);
        return;
    }
    std::uint16_t* const between = filteredDownRow(from.width);
    const Neighbours rows = neighboursAt(firstSample(map.yScale, map.yOffset) + y * map.yScale, from.height);
    const std::uint32_t* near = pixelsAt(source, from.x, from.y + rows.near);
    const std::uint32_t* far = pixelsAt(source, from.x, from.y + rows.far);
    const auto [begin, end] = spans ? rowReaches[y] : std::pair{-1, -1};
    if (begin < 0)
        filtered.emplace_back(0, to.width);
    for (std::int32_t each = std::max(begin, 0); each < end; ++each)
        filtered.emplace_back(reaches[each].first, reaches[each].last);
    for (const auto& [first, last] : filtered)
        filterRow(near, far, rows.weight, first, last, between, into);
}

namespace {

/// Filtered pixels clear for fewer columns than this are kept within the runs either side: laying a few clear pixels
/// costs less than starting a run again.
constexpr int shortestClear = Spans::shortestGap;

/// Each run's pixels are kept in whole fours, the last few clear.
constexpr int padding = 4;
#ifdef __SSE2__
static_assert(padding % lanes == 0);
#endif

/// What a block of pixels holds, as they are gone over.
struct BlockSeen {
    bool isAny = false;
    int opaque = 0; ///< Pixels.
};

} // namespace

ScaledPart::ScaledPart(const Picture& source, PixelRect from, PixelSize size, const UprightMap& map, const Spans* spans)
    : extent(size)
    , covered(size)
{
    constexpr int side = Coverage::blockSide;
    UprightBlit blit(source, from, {0, 0, size.width, size.height}, map, opaque, Blend::Normal, spans);
    blit.readRows(0, size.height - 1);
    std::vector<std::uint32_t> row(static_cast<size_t>(std::max(size.width, 0)), 0);
    std::vector<std::pair<int, int>> filtered;
    const int columns = (size.width + side - 1) / side;
    std::vector<Coverage::Kind> kinds;
    std::vector<BlockSeen> seen(static_cast<size_t>(columns));
    rowRuns.reserve(static_cast<size_t>(size.height) + 1);
    for (int y = 0; y < size.height; ++y) {
        rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
        blit.filterTargetRow(y, row.data(), filtered);
        // The row is clear outside what was filtered, so runs may go on across the gaps between.
        const size_t first = runs.size();
        for (const auto& [begin, end] : filtered) {
            for (int x = begin; x < end; ++x) {
                if (row[x] == 0)
                    continue;
                if (runs.size() > first && x - runs.back().end < shortestClear)
                    runs.back().end = x + 1;
                else
                    runs.push_back({x, x + 1, 0});
            }
        }
        for (size_t each = first; each < runs.size(); ++each) {
            Run& run = runs[each];
            run.at = static_cast<std::uint32_t>(pixels.size());
            pixels.insert(pixels.end(), row.begin() + run.first, row.begin() + run.end);
            // Clear up to a whole four, so that a run is laid four at a time to its end.
            pixels.resize(run.at + (run.end - run.first + padding - 1) / padding * padding, 0);
            for (int x = run.first; x < run.end; ++x) {
                BlockSeen& block = seen[x / side];
                block.isAny |= row[x] != 0;
                block.opaque += row[x] >> 24 == opaque;
            }
        }
        for (const auto& [begin, end] : filtered)
            std::fill(row.begin() + begin, row.begin() + end, 0);
        if (y % side == side - 1 || y == size.height - 1) {
            const int height = y % side + 1;
            for (int column = 0; column < columns; ++column) {
                const int width = std::min(side, size.width - column * side);
                const BlockSeen& block = seen[column];
                kinds.push_back(!block.isAny             ? Coverage::Kind::Clear
                        : block.opaque == width * height ? Coverage::Kind::Opaque
                                                         : Coverage::Kind::Mixed);
            }
            std::ranges::fill(seen, BlockSeen{});
        }
    }
    rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
    covered = Coverage(size, std::move(kinds));
}

namespace {

/// The first of `runs` that ends after column `x`. Asked for every row of every part, of a few runs each, whose
/// answers no branch would foresee.
const ScaledPart::Run* firstEndingAfter(std::span<const ScaledPart::Run> runs, int x)
{
    const ScaledPart::Run* first = runs.data();
    size_t count = runs.size();
    while (count > 1) {
        const size_t half = count / 2;
        first = first[half - 1].end <= x ? first + half : first;
        count -= half;
    }
    return first + (count == 1 && first->end <= x);
}

} // namespace

void ScaledPart::askAhead(int row) const
{
#ifdef __SSE2__
    // Each thread lays a square's rows at a time, part after part of them, and then those below: a row is asked for
    // as the row a square above it is laid, once, so that it has come by the time it is laid, and so that the
    // processor is asked for a few lines at a time rather than more than it keeps track of.
    constexpr int rowsAhead = 16;
    thread_local const ScaledPart* asked = nullptr;
    thread_local int askedTo = 0;
    const int wanted = std::min(row + rowsAhead + 1, extent.height);
    if (asked != this || askedTo < row || askedTo > wanted + rowsAhead) {
        asked = this;
        askedTo = std::max(row, 0);
    }
    if (askedTo >= wanted)
        return;
    constexpr size_t line = 64;
    const auto ask = [](const void* begin, const void* end) {
        for (auto* at = static_cast<const char*>(begin); at < end; at += line)
            _mm_prefetch(at, _MM_HINT_T0);
    };
    const Run* begin = runs.data() + rowRuns[askedTo];
    const Run* end = runs.data() + rowRuns[wanted];
    askedTo = wanted;
    ask(begin, end);
    if (begin != end)
        ask(pixels.data() + begin->at, pixels.data() + (end - 1)->at + ((end - 1)->end - (end - 1)->first));
#else
    (void)row;
#endif
}

namespace {

/// The columns of a part of a sheet's rows, from `left` up to `right`.
struct PartAt {
    int left;
    int right;
};

/// A sheet's parts of the same rows are laid at most so many at a time, so that each column can tell its part in a
/// byte.
constexpr size_t mostParts = 255;

} // namespace

/// The pixels filtered once at the sprite's size, laid as a copy of them, run by run: along each row, from the first
/// run that ends in the first part to the last that begins in the last, those between the parts passed over.
template <Blend blend, bool isFaded>
void UprightBlit::layScaled(Picture& target, std::span<const PixelRect> parts) const
{
    for (; parts.size() > mostParts; parts = parts.subspan(mostParts))
        layScaled<blend, isFaded>(target, parts.first(mostParts));
#ifdef __SSE2__
    constexpr int step = lanes;
#else
    constexpr int step = 1;
#endif
    static_assert(padding % step == 0);
    // For each column from the first part's left to the last's right, the first part that ends after it: a run's
    // part is found from its first column with no branch, where walking the parts along the runs took a branch for
    // each part that no order foresaw.
    thread_local std::vector<PartAt> columnsOf;
    thread_local std::vector<std::uint8_t> partAfter;
    columnsOf.clear();
    for (const PixelRect& part : parts)
        columnsOf.push_back({part.x - placed.x, part.x + part.width - placed.x});
    const int firstLeft = columnsOf.front().left;
    const int lastRight = columnsOf.back().right;
    partAfter.resize(static_cast<size_t>(lastRight - firstLeft));
    for (int x = firstLeft; const PartAt& part : columnsOf) {
        std::fill(partAfter.data() + (x - firstLeft), partAfter.data() + (part.right - firstLeft),
            static_cast<std::uint8_t>(&part - columnsOf.data()));
        x = part.right;
    }
    const PartAt* const columns = columnsOf.data();
    const std::uint32_t* const kept = scaled->pixelsOf({}); // Where each run's `at` counts from.
    const PixelRect& first = parts.front();
    for (int y = first.y; y < first.y + first.height; ++y) {
        std::uint32_t* row = &target.at(0, y);
        const std::span<const ScaledPart::Run> runs = scaled->runsOf(y - placed.y);
        scaled->askAhead(y - placed.y);
        const ScaledPart::Run* const end = runs.data() + runs.size();
        for (const ScaledPart::Run* run = firstEndingAfter(runs, firstLeft); run != end && run->first < lastRight;
             ++run) {
            int from = std::max(run->first, firstLeft);
            for (size_t each = partAfter[static_cast<size_t>(from - firstLeft)];;) {
                const auto [left, right] = columns[each];
                const int start = std::max(from, left);
                // Nothing where the run lies between two parts. A run that goes on into the next part is laid there
                // again, from where that part begins.
                const int laid = std::min(run->end, right) - start;
                // A run whole at its start is laid to the end of its last four, whose clear pixels leave the frame as
                // it is, while those lie within the part.
                const int padded = (laid + step - 1) & -step;
                const bool isPadded = start == run->first && start + padded <= right;
                const std::uint32_t* in = kept + run->at + (start - run->first);
                std::uint32_t* out = row + (placed.x + start);
                const int count = isPadded ? padded : laid;
                int x = 0;
#ifdef __SSE2__
                for (; x + lanes <= count; x += lanes)
                    laying::lay<blend, isFaded>(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), alpha, out + x);
#endif
                for (; x < count; ++x)
                    laying::lay<blend, isFaded>(in[x], alpha, out[x]);
                if (run->end <= right || ++each == parts.size())
                    break;
                from = right;
            }
        }
    }
}

/// A copy pixel for pixel, which the filter would leave as it is.
template <Blend blend, bool isFaded>
void UprightBlit::layCopied(Picture& target, PixelRect part) const
{
    const int left = (firstSample(map.xScale, map.xOffset) >> fractionBits) + part.x - to.x;
    const int top = (firstSample(map.yScale, map.yOffset) >> fractionBits) + part.y - to.y;
    for (int y = 0; y < part.height; ++y) {
        const std::uint32_t* in = pixelsAt(source, from.x + left, from.y + top + y);
        std::uint32_t* row = &target.at(part.x, part.y + y);
        int x = 0;
#if VANTOR_WIDE_VECTORS
        if (laying::hasWideVectors())
            x = laying::layWide<blend, isFaded>(in, x, part.width, alpha, row);
#endif
#ifdef __SSE2__
        for (; x + lanes <= part.width; x += lanes)
            laying::lay<blend, isFaded>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), alpha, row + x);
#endif
        for (; x < part.width; ++x)
            laying::lay<blend, isFaded>(in[x], alpha, row[x]);
    }
}

void blitUpright(const Picture& source, PixelRect from, Picture& target, PixelRect to, const UprightMap& map,
    std::uint32_t alpha, Blend blend, const Spans* spans)
{
    UprightBlit(source, from, to, map, alpha, blend, spans).lay(target, to);
}

} // namespace vantor
