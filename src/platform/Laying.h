#pragma once

#include "platform/Canvas.h"

#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define VANTOR_WIDE_VECTORS 1
#include <immintrin.h>
#else
#define VANTOR_WIDE_VECTORS 0
#endif

/// How the canvas's own blits filter a sprite and lay the filtered pixels on the frame: pixman's arithmetic for its
/// bilinear filter, its OVER and its ADD, with a fade, to the bit.
namespace vantor::laying {

/// Positions on the source are in 16.16 fixed point, as pixman's.
constexpr int fractionBits = 16;
constexpr std::int32_t halfPixel = 1 << (fractionBits - 1);
/// The filter weighs neighbours in 128ths, as pixman does.
constexpr int weightBits = 7;
constexpr std::uint32_t wholeWeight = 1 << weightBits;

/// The weight of the far neighbour of a position between two pixels.
inline std::uint32_t weightAt(std::int32_t position)
{
    return static_cast<std::uint32_t>(position >> (fractionBits - weightBits)) & (wholeWeight - 1);
}

constexpr std::uint32_t opaque = 255;
constexpr std::uint32_t twoChannels = 0x00ff00ff;

/// Calls `lay.template operator()<blend, isFaded>()` with the blend and whether `alpha` fades, each laid by code of
/// its own; nothing of an empty source's part, onto an empty part of the target, or with no alpha.
template <typename Lay>
void layAs(PixelRect from, PixelRect part, Blend blend, std::uint32_t alpha, const Lay& lay)
{
    if (from.isEmpty() || part.isEmpty() || alpha == 0)
        return;
    const bool isFaded = alpha < opaque;
    if (blend == Blend::Additive)
        isFaded ? lay.template operator()<Blend::Additive, true>() : lay.template operator()<Blend::Additive, false>();
    else
        isFaded ? lay.template operator()<Blend::Normal, true>() : lay.template operator()<Blend::Normal, false>();
}

inline std::uint32_t addSaturated(std::uint32_t a, std::uint32_t b)
{
    constexpr std::uint32_t carries = 0x10000100;
    const auto add = [](std::uint32_t x, std::uint32_t y) {
        const std::uint32_t sum = x + y;
        return (sum | (carries - (sum >> 8 & twoChannels))) & twoChannels;
    };
    return add(a & twoChannels, b & twoChannels) | add(a >> 8 & twoChannels, b >> 8 & twoChannels) << 8;
}

/// One pixel of the source, already filtered, laid on one of the target.
template <Blend blend, bool isFaded>
inline void lay(std::uint32_t pixel, std::uint32_t alpha, std::uint32_t& onto)
{
    if (pixel == 0)
        return;
    if constexpr (isFaded)
        pixel = fadePixel(pixel, alpha);
    if constexpr (blend == Blend::Additive)
        onto = addSaturated(onto, pixel);
    else if (!isFaded && pixel >> 24 == opaque)
        onto = pixel;
    else
        onto = addSaturated(pixel, fadePixel(onto, opaque - (pixel >> 24)));
}

#ifdef __SSE2__
/// Four pixels at a time.
using Four = __m128i;
constexpr int lanes = 4;

/// Called for every four pixels, so the call must not cost more than the work.
#define VANTOR_INLINE [[gnu::always_inline]] inline

VANTOR_INLINE __m128i faded(__m128i wide, __m128i factors)
{
    const __m128i rounding = _mm_set1_epi16(0x80);
    const __m128i byByte = _mm_set1_epi16(0x101);
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(wide, factors), rounding), byByte);
}

template <Blend blend, bool isFaded>
VANTOR_INLINE void lay(Four pixels, std::uint32_t alpha, std::uint32_t* onto)
{
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(pixels, zero)) == 0xffff)
        return;
    // The channels a word each, as they are laid: faded, none is above 255, so they are those of the pixels packed.
    __m128i low;
    __m128i high;
    if constexpr (isFaded) {
        const __m128i factors = _mm_set1_epi16(static_cast<short>(alpha));
        low = faded(_mm_unpacklo_epi8(pixels, zero), factors);
        high = faded(_mm_unpackhi_epi8(pixels, zero), factors);
        pixels = _mm_packus_epi16(low, high);
    }
    auto* target = reinterpret_cast<__m128i*>(onto);
    const __m128i under = _mm_loadu_si128(target);
    if constexpr (blend == Blend::Additive)
        return _mm_storeu_si128(target, _mm_adds_epu8(under, pixels));

    constexpr int alphaBytes = 0x8888;
    if (!isFaded && (_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_set1_epi8(-1))) & alphaBytes) == alphaBytes)
        return _mm_storeu_si128(target, pixels);
    const auto clearOf = [](__m128i wide) {
        constexpr int alphaLane = _MM_SHUFFLE(3, 3, 3, 3);
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, alphaLane), alphaLane);
        return _mm_xor_si128(alphas, _mm_set1_epi16(opaque));
    };
    if constexpr (!isFaded) {
        low = _mm_unpacklo_epi8(pixels, zero);
        high = _mm_unpackhi_epi8(pixels, zero);
    }
    const __m128i shown = _mm_packus_epi16(
        faded(_mm_unpacklo_epi8(under, zero), clearOf(low)), faded(_mm_unpackhi_epi8(under, zero), clearOf(high)));
    _mm_storeu_si128(target, _mm_adds_epu8(pixels, shown));
}
#endif

#if VANTOR_WIDE_VECTORS
/// Eight pixels at a time, where the processor has AVX2: code that calls these is itself built for it, and chosen
/// only where `hasWideVectors`. Each such function clears the wide registers' upper halves itself, with
/// `_mm256_zeroupper`, before it returns or calls other code: left in use, they make every older vector instruction
/// after wait on them, and the compiler clears them only at some of the exits, and not at all with little optimising.
using Eight = __m256i;
constexpr int wideLanes = 8;
#define VANTOR_WIDE [[gnu::target("avx2")]]
#define VANTOR_WIDE_INLINE [[gnu::always_inline, gnu::target("avx2")]] inline

inline bool hasWideVectors()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

VANTOR_WIDE_INLINE __m256i faded(__m256i wide, __m256i factors)
{
    const __m256i rounding = _mm256_set1_epi16(0x80);
    const __m256i byByte = _mm256_set1_epi16(0x101);
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(wide, factors), rounding), byByte);
}

/// What each of the pixels leaves of what lies under it, for each channel.
VANTOR_WIDE_INLINE __m256i clearOf(__m256i wide)
{
    // Each pixel's alpha word in all four of its words, in one shuffle of bytes.
    const __m256i alphaWords = _mm256_setr_epi8(
        6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    return _mm256_xor_si256(_mm256_shuffle_epi8(wide, alphaWords), _mm256_set1_epi16(opaque));
}

/// As four at a time, in either half of the vector alike.
template <Blend blend, bool isFaded>
VANTOR_WIDE_INLINE void lay(Eight pixels, std::uint32_t alpha, std::uint32_t* onto)
{
    if (_mm256_testz_si256(pixels, pixels))
        return;
    const __m256i zero = _mm256_setzero_si256();
    __m256i low;
    __m256i high;
    if constexpr (isFaded) {
        const __m256i factors = _mm256_set1_epi16(static_cast<short>(alpha));
        low = faded(_mm256_unpacklo_epi8(pixels, zero), factors);
        high = faded(_mm256_unpackhi_epi8(pixels, zero), factors);
        pixels = _mm256_packus_epi16(low, high);
    }
    auto* target = reinterpret_cast<__m256i*>(onto);
    const __m256i under = _mm256_loadu_si256(target);
    if constexpr (blend == Blend::Additive)
        return _mm256_storeu_si256(target, _mm256_adds_epu8(under, pixels));

    constexpr auto alphaBytes = static_cast<int>(0x88888888u);
    if (!isFaded && (_mm256_movemask_epi8(_mm256_cmpeq_epi8(pixels, _mm256_set1_epi8(-1))) & alphaBytes) == alphaBytes)
        return _mm256_storeu_si256(target, pixels);
    if constexpr (!isFaded) {
        low = _mm256_unpacklo_epi8(pixels, zero);
        high = _mm256_unpackhi_epi8(pixels, zero);
    }
    const __m256i shown = _mm256_packus_epi16(faded(_mm256_unpacklo_epi8(under, zero), clearOf(low)),
        faded(_mm256_unpackhi_epi8(under, zero), clearOf(high)));
    _mm256_storeu_si256(target, _mm256_adds_epu8(pixels, shown));
}

/// What eight pixels leave of the eight `under` them, from the pixels' channels a word each, none above 255, as a
/// filter leaves them: pixels 0, 1, 4 and 5 in `low` and 2, 3, 6 and 7 in `high`, as taking eight pixels apart gives
/// them. Every eight is blended whole, clear or opaque: a cloud's pixels come clear, opaque and in between along a row
/// with no order that a branch foresees, and the tests for the first two cost more than the blending that they spared.
/// A clear pixel leaves what lies under it, and an opaque one unfaded replaces it, to the bit.
template <Blend blend, bool isFaded>
VANTOR_WIDE_INLINE __m256i blendedOn(__m256i low, __m256i high, __m256i under, std::uint32_t alpha)
{
    if constexpr (isFaded) {
        const __m256i factors = _mm256_set1_epi16(static_cast<short>(alpha));
        low = faded(low, factors);
        high = faded(high, factors);
    }
    const __m256i pixels = _mm256_packus_epi16(low, high);
    if constexpr (blend == Blend::Additive)
        return _mm256_adds_epu8(under, pixels);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i shown = _mm256_packus_epi16(faded(_mm256_unpacklo_epi8(under, zero), clearOf(low)),
        faded(_mm256_unpackhi_epi8(under, zero), clearOf(high)));
    return _mm256_adds_epu8(pixels, shown);
}

/// Lays eight pixels from their channels a word each, as `blendedOn` takes them.
template <Blend blend, bool isFaded>
VANTOR_WIDE_INLINE void layChannels(__m256i low, __m256i high, std::uint32_t alpha, std::uint32_t* onto)
{
    auto* target = reinterpret_cast<__m256i*>(onto);
    _mm256_storeu_si256(target, blendedOn<blend, isFaded>(low, high, _mm256_loadu_si256(target), alpha));
}

/// The same for eight pixels packed, as they lie in a row.
template <Blend blend, bool isFaded>
VANTOR_WIDE_INLINE __m256i laidOn(__m256i pixels, __m256i under, std::uint32_t alpha)
{
    const __m256i zero = _mm256_setzero_si256();
    return blendedOn<blend, isFaded>(
        _mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero), under, alpha);
}

/// Lays `count` filtered pixels of `in` on `onto`, eight at a time and the last few as eight under a mask, which
/// reads and writes nothing past them. With no tests, so that a short run costs little more than its eights.
template <Blend blend, bool isFaded>
VANTOR_WIDE_INLINE void layRun(const std::uint32_t* in, int count, std::uint32_t alpha, std::uint32_t* onto)
{
    int x = 0;
    for (; x + wideLanes <= count; x += wideLanes) {
        auto* target = reinterpret_cast<__m256i*>(onto + x);
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        _mm256_storeu_si256(target, laidOn<blend, isFaded>(pixels, _mm256_loadu_si256(target), alpha));
    }
    if (x == count)
        return;
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    auto* target = reinterpret_cast<int*>(onto + x);
    const __m256i pixels = _mm256_maskload_epi32(reinterpret_cast<const int*>(in + x), mask);
    _mm256_maskstore_epi32(target, mask, laidOn<blend, isFaded>(pixels, _mm256_maskload_epi32(target, mask), alpha));
}

/// The same for a whole row filtered, worth a call.
template <Blend blend, bool isFaded>
VANTOR_WIDE void layRow(const std::uint32_t* in, int count, std::uint32_t alpha, std::uint32_t* onto)
{
    layRun<blend, isFaded>(in, count, alpha, onto);
    _mm256_zeroupper();
}

/// Lays the filtered pixels of `in` on `onto` from column `x` on, eight at a time while eight are left: where it got
/// to. For rows laid from pixels filtered already, whatever their length, so worth a call.
template <Blend blend, bool isFaded>
VANTOR_WIDE int layWide(const std::uint32_t* in, int x, int end, std::uint32_t alpha, std::uint32_t* onto)
{
    for (; x + wideLanes <= end; x += wideLanes)
        lay<blend, isFaded>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x)), alpha, onto + x);
    _mm256_zeroupper();
    return x;
}
#endif

} // namespace vantor::laying
