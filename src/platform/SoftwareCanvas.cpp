#include "platform/SoftwareCanvas.h"

#include "platform/Processors.h"
#include "platform/TurnedBlit.h"
#include "platform/UprightBlit.h"

#include <algorithm>
#include <bit>

#include <pixman.h>

namespace vantor {

namespace {

using Image = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

/// A window on a picture's pixels; nothing is copied.
Image partOf(const Picture& picture, PixelRect area)
{
    auto* corner = const_cast<std::uint32_t*>(&picture.pixels[area.y * picture.size.width + area.x]);
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, area.width, area.height, corner, picture.pitch()),
        pixman_image_unref};
}

Image solid(Color color)
{
    const auto channel = [pixel = toPixel(color)](int shift) { return std::uint16_t((pixel >> shift & 255) * 257); };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return {pixman_image_create_solid_fill(&wide), pixman_image_unref};
}

/// Only the `part` of `target`, with the source and mask lying over it as they would for all.
void compose(pixman_op_t operation, const Image& source, const Image* mask, const Image& target, PixelRect part)
{
    pixman_image_composite32(operation, source.get(), mask ? mask->get() : nullptr, target.get(), part.x, part.y,
        part.x, part.y, part.x, part.y, part.width, part.height);
}

/// The same part, counted from the corner of `area`.
PixelRect within(PixelRect part, PixelRect area)
{
    return {part.x - area.x, part.y - area.y, part.width, part.height};
}

/// The quad's picture as seen from `target`, which is where it will be drawn.
Image sampler(const Picture& picture, const Quad& quad, PixelRect target)
{
    const auto [x, y] = FixedAffine::of(quad, target).matrix;
    const pixman_transform_t transform{{{x[0], x[1], x[2]}, {y[0], y[1], y[2]}, {0, 0, pixman_fixed_1}}};
    Image image = partOf(picture, quad.source);
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright quad fills its target, and must meet its neighbours without a seam.
    if (quad.isUpright())
        pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

/// Most of a frame is upright sprites, which the canvas lays itself, pixel for pixel as pixman would, only faster.
bool isBlitted(const Quad& quad)
{
    return quad.isUpright() && quad.tint.withAlpha(1) == Color{};
}

/// Turned ones too, such as the searchlights behind the main menu, so long as they are not tinted.
bool isTurnedBlitted(const Quad& quad)
{
    return !quad.isUpright() && quad.tint.withAlpha(1) == Color{};
}

std::uint32_t alphaOf(const Quad& quad)
{
    constexpr std::uint32_t opaque = 255;
    return quad.tint.a < 1 ? toPixel(quad.tint) >> 24 : opaque;
}

PixelRect inBand(PixelRect part, SoftwareCanvas::Band band)
{
    return part.intersection({part.x, band.top, part.width, band.bottom - band.top});
}

/// The frame is planned in squares of this many pixels: a sprite that hides one whole leaves it out of those behind,
/// and one that is drawn as in the last frame, with all else over it, is not drawn again.
constexpr int tileSide = Damage::side;

static_assert(KeptLayer::side == tileSide, "the layer is kept in the damage's squares");

/// Rows of a strip: at the widest screens, a strip of the frame and what is laid over it fit in a core's own cache.
constexpr int stripRows = 2 * tileSide;
/// The main menu has some 150 steps, a room of the house thousands.
constexpr size_t mostStepsInStrips = 1000;

/// The rows of a square's bits that opaque sprites fill are kept four to a word, so that they are taken together.
constexpr int coverRowBits = tileSide;
constexpr int rowsInWord = 64 / coverRowBits;
constexpr int coverWords = tileSide / rowsInWord;
constexpr std::uint64_t everyRow = 0x0001000100010001U; ///< Times a row's bits, the same bits in each row of a word.
static_assert(coverRowBits == 16, "a row of a square is 16 bits");
/// The bits of a word that the rows of it with bits set in the index hold.
constexpr std::array<std::uint64_t, 16> rowsOfWord = [] {
    std::array<std::uint64_t, 16> words{};
    for (size_t rows = 0; rows < words.size(); ++rows) {
        for (int row = 0; row < rowsInWord; ++row)
            words[rows] |= (rows >> row & 1) != 0 ? std::uint64_t{0xffff} << (coverRowBits * row) : 0;
    }
    return words;
}();

/// So much is drawn on the calling thread alone, rather than waking the others.
constexpr std::int64_t fewPixels = 256 * 256;

/// Tells apart all that makes a step look as it does.
class Marker {
public:
    Marker& operator<<(std::uint64_t number)
    {
        value = Damage::mix(value, number);
        return *this;
    }
    Marker& operator<<(float number) { return *this << std::uint64_t{std::bit_cast<std::uint32_t>(number)}; }
    Marker& operator<<(Vec2 point) { return *this << point.x << point.y; }
    Marker& operator<<(Color color) { return *this << color.r << color.g << color.b << color.a; }
    Marker& operator<<(PixelRect area)
    {
        const auto number = [](int each) { return std::uint64_t{static_cast<std::uint32_t>(each)}; };
        return *this << number(area.x) << number(area.y) << number(area.width) << number(area.height);
    }

    std::uint64_t value = 0;
};

enum class StepKind : std::uint64_t { Fill = 1, Draw, SilhouetteStart, SilhouetteEnd, Gray };

bool isSameRect(const PixelRect& one, const PixelRect& other)
{
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
}

/// Whether a draw is the one that was known by the same mark: the marks of all else that makes a draw are compared
/// too, as a picture's place and its size are worked out from them.
bool isSameDraw(const Quad& one, PixelRect area, const Quad& other, PixelRect otherArea)
{
    return isSameRect(area, otherArea) && isSameRect(one.source, other.source) && one.place.xAxis == other.place.xAxis
        && one.place.yAxis == other.place.yAxis && one.place.origin == other.place.origin && one.tint == other.tint
        && one.blend == other.blend;
}

/// Whether `kept` points at `picture` itself: at the same address, and of the same owner, which cannot be freed and
/// made again while a weak pointer holds on to it. Unlike locking it, this counts nothing up and down.
bool isKeptOf(const std::weak_ptr<const Picture>& kept, const Picture* address, const SharedPicture& picture)
{
    return address == picture.get() && !kept.owner_before(picture) && !picture.owner_before(kept);
}

} // namespace

int SoftwareCanvas::bandsHere()
{
    constexpr int mostBands = 4;
    return std::min(usableProcessors(), mostBands);
}

SoftwareCanvas::SoftwareCanvas(PixelSize size, int bands, std::int64_t mostInOneBand)
    : frame(size)
    , silhouette(size)
    , tinted(size)
    , clip(frame.area())
    , hidden((size.width + tileSide - 1) / tileSide, (size.height + tileSide - 1) / tileSide)
    , workers(std::make_unique<BandWorkers>(std::max(bands, 1) - 1))
    , damage(size)
    , layer(size)
    , mostInOneBand(mostInOneBand)
{
}

const Picture& SoftwareCanvas::picture()
{
    drawSteps(false);
    return frame;
}

void SoftwareCanvas::resize(PixelSize size)
{
    if (size != frame.size)
        *this = SoftwareCanvas(size, workers->bands());
}

void SoftwareCanvas::drawIn(PixelSize size, std::uint32_t* memory)
{
    resize(size);
    Picture lent = Picture::lent(size, memory);
    std::ranges::copy(frame.pixels, lent.pixels.begin());
    frame = std::move(lent);
}

void SoftwareCanvas::keepOwnPixels()
{
    if (frame.pixels.isLent())
        frame = Picture(frame);
}

void SoftwareCanvas::forgetPixels()
{
    frame = Picture(frame.size);
    isKept = false;
}

void SoftwareCanvas::beginFrame(Color background, bool isGrayscale)
{
    clip = frame.area();
    silhouetteArea.reset();
    isGray = isGrayscale;
    isInterrupted = false;
    steps.clear();
    steps.emplace_back(Fill{background});
}

void SoftwareCanvas::endFrame()
{
    drawSteps(true);
    forgetPictures();
}

void SoftwareCanvas::draw(const SharedPicture& picture, const Quad& quad)
{
    const PixelRect area
        = PixelRect::nearest(quad.bounds()).intersection(clip).intersection(silhouetteArea.value_or(frame.area()));
    if (area.isEmpty() || quad.source.isEmpty())
        return;
    if (SharedPicture tinted = tintedPartOf(picture, quad, area)) {
        const Quad untinted{tinted->area(), quad.place, Color{}, quad.blend};
        steps.emplace_back(Draw{std::move(tinted), untinted, area, silhouetteArea.has_value(), {}});
    } else {
        steps.emplace_back(Draw{picture, quad, area, silhouetteArea.has_value(), {}});
    }
}

void SoftwareCanvas::beginSilhouette(PixelRect area)
{
    silhouetteArea = area.intersection(clip).intersection(frame.area());
    if (!silhouetteArea->isEmpty())
        steps.emplace_back(SilhouetteStart{*silhouetteArea});
}

void SoftwareCanvas::endSilhouette(Color color)
{
    const PixelRect area = silhouetteArea.value_or(PixelRect{});
    silhouetteArea.reset();
    if (!area.isEmpty())
        steps.emplace_back(SilhouetteEnd{area, color});
}

void SoftwareCanvas::drawSteps(bool isFrameEnd)
{
    const bool isGrayed = isFrameEnd && isGray;
    if (steps.empty() && !isGrayed)
        return;
    isLayered = isFrameEnd && !isInterrupted && !isWholeAsked;
    if (isFrameEnd)
        isWholeAsked = false;
    // A frame looked at before its end has no marks that hold for the whole of it, nor does the one after.
    isMarked = isFrameEnd && !isInterrupted;
    if (isMarked) {
        markDamage();
    } else {
        damage.begin();
        damage.settle(false);
        isKept = false;
        isInterrupted = true;
    }
    if (damage.isNone()) {
        planned = 0;
        layer.begin(0);
        steps.clear();
        return;
    }
    plan();
    planLayer();
    planKeptFiltered();
    // A band is drawn a strip of rows at a time, all the steps of each, so that the rows drawn over and over stay in
    // the processor's cache; but a frame that draws little again, or one of many steps such as the house's, draws the
    // band in one go, rather than go over its steps for every strip.
    const bool isFew = damage.pixelsChanged() <= fewPixels;
    const bool isInOneBand = isFew || damage.pixelsChanged() <= mostInOneBand;
    const bool isInStrips = !isFew && steps.size() <= mostStepsInStrips;
    const auto drawRows = [&](Band band) {
        const int strip = isInStrips ? stripRows : band.bottom - band.top;
        for (int top = band.top; top < band.bottom; top += strip) {
            const Band rows{top, std::min(top + strip, band.bottom)};
            layer.takeUp(frame, rows.top, rows.bottom);
            for (size_t index = 0; index < steps.size(); ++index) {
                std::visit([&](const auto& each) { run(each, rows, index); }, steps[index]);
                if (isLayered)
                    layer.keep(frame, index, rows.top, rows.bottom);
            }
            if (isGrayed)
                desaturate(rows);
        }
    };
    if (isInOneBand) {
        drawRows({0, frame.size.height});
    } else {
        const int bands = workers->bands();
        workers->run([&](int band) {
            const auto rowAt = [&](int index) { return frame.size.height * index / bands; };
            drawRows({rowAt(band), rowAt(band + 1)});
        });
    }
    steps.clear();
}

void SoftwareCanvas::desaturate(Band band)
{
    forEachPart(frame.area(), band, steps.size(), [&](PixelRect part) {
        for (int y = part.y; y < part.y + part.height; ++y) {
            for (int x = part.x; x < part.x + part.width; ++x)
                frame.at(x, y) = grayPixel(frame.at(x, y));
        }
    });
}

template <typename Each>
void SoftwareCanvas::forEachPart(PixelRect area, Band band, size_t index, const Each& each) const
{
    for (const PixelRect& changed : damage.areas()) {
        if (const PixelRect part = inBand(changed.intersection(area), band); !part.isEmpty())
            layer.forEachDrawn(part, index, each);
    }
}

std::span<const PixelRect> SoftwareCanvas::partsNear(const Draw& draw, Band band)
{
    if (!draw.isPartsInRows)
        return draw.parts;
    const auto first = std::ranges::lower_bound(
        draw.parts, band.top + 1, {}, [](const PixelRect& part) { return part.y + part.height; });
    const auto last = std::ranges::lower_bound(first, draw.parts.end(), band.bottom, {}, &PixelRect::y);
    return {first, last};
}

template <typename Each>
void SoftwareCanvas::forEachPlanned(std::span<const PixelRect> near, Band band, size_t index, const Each& each) const
{
    for (const PixelRect& part : near) {
        if (const PixelRect rows = inBand(part, band); !rows.isEmpty())
            layer.forEachDrawn(rows, index, each);
    }
}

/// Each square of the frame is marked with all that is drawn over it.
void SoftwareCanvas::markDamage()
{
    damage.begin();
    std::vector<std::pair<std::weak_ptr<const Picture>, PixelRect>>& draws = nextDraws;
    draws.clear();
    stepMarks.clear();
    for (const Step& step : steps) {
        Marker marker;
        PixelRect area;
        if (const auto* fill = std::get_if<Fill>(&step)) {
            marker << std::uint64_t(StepKind::Fill) << fill->color;
            area = frame.area();
        } else if (const auto* draw = std::get_if<Draw>(&step)) {
            const Quad& quad = draw->quad;
            marker << std::uint64_t(StepKind::Draw) << reinterpret_cast<std::uintptr_t>(draw->picture.get())
                   << quad.source << quad.place.xAxis << quad.place.yAxis << quad.place.origin << quad.tint
                   << std::uint64_t(quad.blend) << std::uint64_t(draw->isInSilhouette) << draw->area;
            area = draw->area;
            draws.emplace_back(draw->picture, draw->area);
        } else if (const auto* start = std::get_if<SilhouetteStart>(&step)) {
            marker << std::uint64_t(StepKind::SilhouetteStart) << start->area;
            area = start->area;
        } else if (const auto* end = std::get_if<SilhouetteEnd>(&step)) {
            marker << std::uint64_t(StepKind::SilhouetteEnd) << end->area << end->color;
            area = end->area;
        }
        damage.mark(area, marker.value);
        stepMarks.push_back(marker.value);
    }
    isStepSame.assign(stepMarks.size(), false);
    for (size_t index = 0; index < stepMarks.size(); ++index)
        isStepSame[index] = std::ranges::binary_search(lastStepMarks, stepMarks[index]);
    lastStepMarks.assign(stepMarks.begin(), stepMarks.end());
    std::ranges::sort(lastStepMarks);
    if (isGray)
        damage.mark(frame.area(), std::uint64_t(StepKind::Gray));
    for (const auto& [picture, area] : lastDraws) {
        if (picture.expired())
            damage.mark(area, ++goneMarks);
    }
    damage.settle(isKept);
    isKept = true;
    std::swap(lastDraws, draws);
}

SoftwareCanvas::KnownDraw& SoftwareCanvas::knownDrawOf(const Draw& draw, size_t index)
{
    auto [found, isNew] = knownDraws.try_emplace(stepMarks[index]);
    KnownDraw& known = found->second;
    // A picture made at the address of one gone has the same marks, but other pixels.
    if (!isNew
        && (!isKeptOf(known.picture, known.address, draw.picture)
            || !isSameDraw(known.quad, known.area, draw.quad, draw.area))) {
        known = KnownDraw{};
        isNew = true;
    }
    if (isNew) {
        known.picture = draw.picture;
        known.address = draw.picture.get();
        known.quad = draw.quad;
        known.area = draw.area;
    }
    known.lastPlanned = framesPlanned;
    return known;
}

void SoftwareCanvas::knowPlace(const Draw& draw, KnownDraw& known)
{
    if (known.isPlaceKnown)
        return;
    known.isPlaceKnown = true;
    known.placed = wholePixelPlace(draw.quad);
    if (known.placed)
        known.placedMap = UprightMap::of(draw.quad, *known.placed);
}

const UprightMap& SoftwareCanvas::mapOf(const Draw& draw, KnownDraw& known)
{
    if (known.map)
        return *known.map;
    knowPlace(draw, known);
    // As `UprightMap::of` works it out, from the whole pixel that the draw is placed from.
    const PixelRect& area = draw.area;
    const std::optional<PixelRect>& placed = known.placed;
    known.map
        = placed ? known.placedMap.shifted(area.x - placed->x, area.y - placed->y) : UprightMap::of(draw.quad, area);
    return *known.map;
}

/// What the same draw of the last frame knew of its squares, or a new store of it; asked once a square shows, as most
/// draws of a frame drawn over the last draw nothing again.
SoftwareCanvas::KnownSquares* SoftwareCanvas::knownSquaresOf(const Draw& draw, KnownDraw& known)
{
    if (!isMarked)
        return nullptr;
    if (known.squares)
        return &*known.squares;
    const PixelRect& area = draw.area;
    const int rows = (area.y + area.height - 1) / tileSide - area.y / tileSide + 1;
    const int columns = (frame.size.width + tileSide - 1) / tileSide;
    return &known.squares.emplace(area.y / tileSide, SquareSet(columns, rows), SquareSet(columns, rows),
        SquareSet(columns, rows), std::vector<std::uint8_t>(static_cast<size_t>(rows), 0));
}

/// The same draw's blit of the last frame, or a new one; only for a frame drawn over the last, so that one drawn whole
/// works out everything afresh.
std::shared_ptr<UprightBlit> SoftwareCanvas::blitOf(const Draw& draw, KnownDraw& known, const Spans* spans)
{
    const auto make = [&] {
        return std::make_shared<UprightBlit>(
            *draw.picture, draw.quad.source, draw.area, mapOf(draw, known), alphaOf(draw.quad), draw.quad.blend, spans);
    };
    if (!isLayered)
        return make();
    // A sprite's spans may be found sparse or not as more of its rows are looked at.
    if (!known.blit.blit || known.blit.spans != spans)
        known.blit = KeptBlit{spans, make()};
    return known.blit.blit;
}

namespace {

/// Calls `each` with the column of each bit set in a row of squares' bits.
template <typename Each>
void forEachColumn(const std::uint64_t* bits, int words, const Each& each)
{
    for (int word = 0; word < words; ++word) {
        for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1)
            each(word * SquareSet::wordBits + std::countr_zero(rest));
    }
}

int floorDivided(int number, int by)
{
    return number / by - (number % by != 0 && (number < 0) != (by < 0) ? 1 : 0);
}

/// The 64 bits of a row of bits from bit `first` on, where those before its start and past its end are none.
std::uint64_t bitsFrom(const std::vector<std::uint64_t>& bits, std::int64_t first)
{
    constexpr std::int64_t wordBits = SquareSet::wordBits;
    const auto wordAt = [&](std::int64_t word) {
        return word >= 0 && word < static_cast<std::int64_t>(bits.size()) ? bits[static_cast<size_t>(word)] : 0;
    };
    const std::int64_t word = first >= 0 ? first / wordBits : -((-first + wordBits - 1) / wordBits);
    const auto shift = static_cast<int>(first - word * wordBits);
    return wordAt(word) >> shift | wordAt(word + 1) << 1 << (wordBits - 1 - shift);
}

/// Of the 128 bits from bit `first` on, every other one, from the first: bit `n` of the answer is bit `first + 2n`.
std::uint64_t everyOther(const std::vector<std::uint64_t>& bits, std::int64_t first)
{
    const auto evenOf = [](std::uint64_t value) {
        value &= 0x5555555555555555U;
        value = (value | value >> 1) & 0x3333333333333333U;
        value = (value | value >> 2) & 0x0f0f0f0f0f0f0f0fU;
        value = (value | value >> 4) & 0x00ff00ff00ff00ffU;
        value = (value | value >> 8) & 0x0000ffff0000ffffU;
        return (value | value >> 16) & 0x00000000ffffffffU;
    };
    return evenOf(bitsFrom(bits, first)) | evenOf(bitsFrom(bits, first + SquareSet::wordBits)) << 32;
}

/// Sets the bits of a square of that kind: `shows` when it is not clear, `fills` when it is opaque.
void addKind(Coverage::Kind kind, int column, std::uint64_t* shows, std::uint64_t* fills)
{
    const std::uint64_t bit = std::uint64_t{1} << (column % SquareSet::wordBits);
    if (kind != Coverage::Kind::Clear)
        shows[column / SquareSet::wordBits] |= bit;
    if (kind == Coverage::Kind::Opaque)
        fills[column / SquareSet::wordBits] |= bit;
}

/// The kinds of the squares of row `row` that `candidates` holds, as bits: those known of the draw, and those not yet
/// known from `kindAt(column)`, which are then known too; or all from `kindAt` where nothing is kept of the draw.
template <typename Known, typename KindAt>
void kindsOfRow(Known* known, int row, int words, const std::uint64_t* candidates, std::uint64_t* shows,
    std::uint64_t* fills, const KindAt& kindAt)
{
    if (!known)
        return forEachColumn(candidates, words, [&](int column) { addKind(kindAt(column), column, shows, fills); });
    std::uint64_t* asked = known->asked.row(row - known->firstRow);
    std::uint64_t* knownShows = known->shows.row(row - known->firstRow);
    std::uint64_t* knownFills = known->fills.row(row - known->firstRow);
    for (int word = 0; word < words; ++word) {
        for (std::uint64_t rest = candidates[word] & ~asked[word]; rest != 0; rest &= rest - 1) {
            const int column = word * SquareSet::wordBits + std::countr_zero(rest);
            addKind(kindAt(column), column, knownShows, knownFills);
        }
        asked[word] |= candidates[word];
        shows[word] = candidates[word] & knownShows[word];
        fills[word] = candidates[word] & knownFills[word];
    }
}

} // namespace

/// From the front to the back, so that each sprite knows what those in front of it hide.
void SoftwareCanvas::plan()
{
    hidden.clear();
    for (const size_t square : coveredSquares)
        std::ranges::fill_n(&covers[square * coverWords], coverWords, 0);
    coveredSquares.clear();
    if (!isLayered) {
        for (auto& [mark, known] : knownDraws)
            known.blit = {};
    }
    if (isMarked)
        ++framesPlanned;
    planned = 0;
    std::optional<KnownDraw> unkept;
    for (size_t index = steps.size(); index-- > 0;) {
        auto* draw = std::get_if<Draw>(&steps[index]);
        if (!draw)
            continue;
        planParts(*draw, index, isMarked ? knownDrawOf(*draw, index) : unkept.emplace());
        for (const PixelRect& part : draw->parts)
            planned += std::int64_t{part.width} * part.height;
    }
    // Those of draws that are not in this frame are forgotten.
    if (isMarked)
        std::erase_if(knownDraws, [&](const auto& known) { return known.second.lastPlanned != framesPlanned; });
}

/// The parts of the draw's area to fill: the squares of the frame that it shows something in and that nothing in front
/// of it hides, run together along each row.
void SoftwareCanvas::planParts(Draw& draw, size_t index, KnownDraw& known)
{
    const PixelRect& area = draw.area;
    draw.parts.clear();
    draw.isPartsInRows = false;
    if (isTurnedBlitted(draw.quad) && !draw.isInSilhouette)
        return planTurnedParts(draw, known);
    if (!isBlitted(draw.quad) || draw.isInSilhouette) {
        for (const PixelRect& changed : damage.areas()) {
            if (const PixelRect part = changed.intersection(area); !part.isEmpty())
                draw.parts.push_back(part);
        }
        return;
    }
    if (planScaledParts(draw, index, known))
        return;
    // Looked up once a square shows, as most draws of a frame drawn over the last draw nothing again; and looked at
    // from the second frame that draws the sprite on, so that a frame of sprites all new, as after Continue, does not
    // go over every row of them twice.
    Spans* spans = nullptr;
    bool isNew = false;
    const UprightMap* map = nullptr;
    const PixelRect& from = draw.quad.source;
    const bool hides = draw.quad.blend == Blend::Normal && alphaOf(draw.quad) == 255;
    const int firstColumn = area.x / tileSide;
    KnownSquares* squares = nullptr;
    planSquares(draw, hides,
        [&](int row, PixelRect rowArea, const std::uint64_t* candidates, std::uint64_t* shows, std::uint64_t* fills) {
            if (!spans) {
                squares = knownSquaresOf(draw, known);
                if (known.spans) {
                    spans = known.spans;
                } else {
                    std::tie(spans, isNew) = spansOf(draw.picture, from);
                    known.spans = spans;
                }
                if (!known.coverage)
                    known.coverage = &coverageOf(draw.picture);
                map = &mapOf(draw, known);
                // The columns read are the same down a column of squares.
                columnsRead.assign(
                    static_cast<size_t>((area.x + area.width - 1) / tileSide - firstColumn + 1), {0, -1});
            }
            // The rows read are the same along a row of squares, and are worked out only where they are needed.
            std::optional<std::pair<int, int>> rowsRead;
            const auto readRows = [&] {
                if (!rowsRead)
                    rowsRead = map->rowsRead(rowArea.y - area.y, rowArea.y + rowArea.height - 1 - area.y, from.height);
                return *rowsRead;
            };
            // A still sprite reads the same rows in every frame, and its spans are those of the frames before.
            std::uint8_t unknown = 0;
            std::uint8_t& isLooked
                = squares ? squares->isLooked[static_cast<size_t>(row - squares->firstRow)] : unknown;
            if (!isNew && !isLooked) {
                const auto [firstRow, lastRow] = readRows();
                spans->look(*draw.picture, firstRow, lastRow);
                isLooked = 1;
            }
            Coverage& coverage = *known.coverage;
            bool isAlong = false;
            const auto kindAt = [&](int column) {
                if (!isAlong) {
                    const auto [firstRow, lastRow] = readRows();
                    coverage.lookAlong(*draw.picture, from.y + firstRow, lastRow - firstRow + 1, from.x, from.width);
                    isAlong = true;
                }
                std::pair<int, int>& read = columnsRead[static_cast<size_t>(column - firstColumn)];
                if (read.first > read.second) {
                    const int x = std::max(column * tileSide, area.x);
                    const int right = std::min((column + 1) * tileSide, area.x + area.width);
                    read = map->columnsRead(x - area.x, right - 1 - area.x, from.width);
                }
                const auto [firstRead, lastRead] = read;
                return coverage.ofAlong(*draw.picture, from.x + firstRead, lastRead - firstRead + 1);
            };
            kindsOfRow(squares, row, hidden.words(), candidates, shows, fills, kindAt);
        });
    if (draw.parts.empty())
        return;
    const std::shared_ptr<UprightBlit> blit = blitOf(draw, known, spans->isSparse() ? spans : nullptr);
    // The parts come a row of squares at a time; the rows that a blit kept has worked out already are passed over.
    std::optional<int> rowsDone;
    for (const PixelRect& part : draw.parts) {
        if (rowsDone != part.y)
            blit->readRows(part.y - area.y, part.y + part.height - 1 - area.y);
        rowsDone = part.y;
    }
    draw.blit = std::move(blit);
}

/// The same for a turned sprite: it hides nothing, but leaves out the squares that are hidden, and those whose pixels
/// read only clear ones of the source or none.
void SoftwareCanvas::planTurnedParts(Draw& draw, KnownDraw& known)
{
    const PixelRect& area = draw.area;
    if (!known.coverage)
        known.coverage = &coverageOf(draw.picture);
    Coverage& coverage = *known.coverage;
    const FixedAffine map = FixedAffine::of(draw.quad, area);
    const PixelRect& from = draw.quad.source;
    KnownSquares* squares = nullptr;
    bool isKnownAsked = false;
    planSquares(draw, false,
        [&](int row, PixelRect rowArea, const std::uint64_t* candidates, std::uint64_t* shows, std::uint64_t* fills) {
            if (!isKnownAsked) {
                squares = knownSquaresOf(draw, known);
                isKnownAsked = true;
            }
            const auto kindAt = [&](int column) {
                const int x = std::max(column * tileSide, area.x);
                const PixelRect part{
                    x, rowArea.y, std::min((column + 1) * tileSide, area.x + area.width) - x, rowArea.height};
                const PixelRect read = readByTurned(map, within(part, area), {from.width, from.height});
                return read.isEmpty()
                    ? Coverage::Kind::Clear
                    : coverage.of(*draw.picture, {from.x + read.x, from.y + read.y, read.width, read.height});
            };
            kindsOfRow(squares, row, hidden.words(), candidates, shows, fills, kindAt);
        });
}

/// The same for a sprite placed from a whole pixel at another scale, that moves, such as a sheet of rain: from its part
/// filtered once at its size, when a frame is drawn over the last. Whether it was.
bool SoftwareCanvas::planScaledParts(Draw& draw, size_t index, KnownDraw& known)
{
    if (!isLayered)
        return false;
    knowPlace(draw, known);
    const std::optional<PixelRect>& placed = known.placed;
    if (!placed)
        return false;
    const std::shared_ptr<const ScaledPart> scaled = scaledPartOf(draw, index, known);
    if (!scaled)
        return false;
    const PixelRect& area = draw.area;
    const bool hides = draw.quad.blend == Blend::Normal && alphaOf(draw.quad) == 255;
    const Coverage& coverage = scaled->coverage();
    constexpr int side = Coverage::blockSide;
    static_assert(tileSide == 2 * side, "a square is two columns of blocks wide");
    // A whole square of the sheet, `from` pixels from its left edge, reads the blocks from `from / side` on: two, or
    // three where it does not start at a block's edge, which is the same for all of them. Those whose blocks all lie
    // within the sheet are told by one bit each, a word of squares at a time; the others as any area is.
    const int offset = floorDivided(-placed->x, side); // The first block of the square at column 0, were it whole.
    const int blocksRead = -placed->x - offset * side == 0 ? 2 : 3;
    const int firstTold = std::max(floorDivided(area.x + tileSide - 1, tileSide), -floorDivided(offset, 2));
    const int lastTold = std::min(
        (area.x + area.width) / tileSide - 1, floorDivided(coverage.blockColumns() - blocksRead - offset, 2));
    planSquares(draw, hides,
        [&](int, PixelRect rowArea, const std::uint64_t* candidates, std::uint64_t* shows, std::uint64_t* fills) {
            coverage.bitsAlong(rowArea.y - placed->y, rowArea.height, clearAlong, opaqueAlong);
            clearRuns = clearAlong;
            opaqueRuns = opaqueAlong;
            Coverage::keepRuns(clearRuns, blocksRead);
            Coverage::keepRuns(opaqueRuns, blocksRead);
            for (int word = 0; word < hidden.words(); ++word) {
                const std::uint64_t told = candidates[word] & SquareSet::columnsIn(word, firstTold, lastTold);
                if (told != 0) {
                    // Square `column` reads the blocks from `2 * column + offset` on.
                    const std::int64_t first = std::int64_t{2} * SquareSet::wordBits * word + offset;
                    const std::uint64_t clear = everyOther(clearRuns, first);
                    const std::uint64_t opaque = everyOther(opaqueRuns, first);
                    shows[word] |= told & ~clear;
                    fills[word] |= told & opaque;
                }
                for (std::uint64_t rest = candidates[word] & ~told; rest != 0; rest &= rest - 1) {
                    const int column = word * SquareSet::wordBits + std::countr_zero(rest);
                    const int x = std::max(column * tileSide, area.x);
                    const int right = std::min((column + 1) * tileSide, area.x + area.width);
                    addKind(coverage.ofBits(clearAlong, opaqueAlong, x - placed->x, right - x), column, shows, fills);
                }
            }
        });
    if (!draw.parts.empty()) {
        draw.blit = std::make_shared<UprightBlit>(
            *draw.picture, draw.quad.source, draw.area, *placed, scaled, alphaOf(draw.quad), draw.quad.blend);
    }
    return true;
}

/// The quad's part of the picture tinted as pixman tints it, for a quad drawn at whole pixels, where it is a plain copy
/// of those pixels, in this frame and in the one before: tinted once, it is then laid as an untinted sprite rather than
/// copied, tinted and laid in three goes in every frame, as the words of the menus are. Null where it is not so.
SharedPicture SoftwareCanvas::tintedPartOf(const SharedPicture& picture, const Quad& quad, PixelRect area)
{
    const PixelRect& from = quad.source;
    // Words and such, rather than a page of sprites whose colour changes with each frame.
    constexpr std::int64_t mostPixels = 512 * 128;
    if (!quad.isUpright() || quad.tint.withAlpha(1) == Color{} || std::int64_t{from.width} * from.height > mostPixels
        || !isWholePixelCopy(UprightMap::of(quad, area), from, area))
        return nullptr;
    const TintedOf key{{picture.get(), from.x, from.y, from.width, from.height}, toPixel(quad.tint)};
    auto [known, isNew] = tintedParts.try_emplace(key);
    KnownTinted& part = known->second;
    // A picture made at the address of one gone has other pixels.
    const bool isSame = !isNew && isKeptOf(part.picture, picture.get(), picture);
    if (!isNew && !isSame)
        part = KnownTinted{};
    const bool isDrawnSo = isSame && part.lastDrawn + 1 >= framesEnded;
    if (!isSame)
        part.picture = picture;
    part.lastDrawn = framesEnded;
    if (!isDrawnSo)
        return nullptr;
    if (!part.tinted) {
        // Up to a quarter of the frame's pixels all told: the words of a menu take a fortieth of it.
        const std::int64_t room = std::int64_t{frame.size.width} * frame.size.height / 4;
        if (tintedPixelsKept() + std::int64_t{from.width} * from.height > room)
            return nullptr;
        Picture tinted({from.width, from.height});
        const Image target = partOf(tinted, tinted.area());
        compose(PIXMAN_OP_SRC, partOf(*picture, from), nullptr, target, tinted.area());
        const Image tint = solid(quad.tint);
        pixman_image_set_component_alpha(tint.get(), true);
        compose(PIXMAN_OP_IN_REVERSE, solid({}), &tint, target, tinted.area());
        part.tinted = std::make_shared<const Picture>(std::move(tinted));
    }
    return part.tinted;
}

/// The draw's part filtered at its size, or null where it is not worth it: made for a mostly clear sprite that has
/// moved at that size over the frames before, and kept while it is drawn so, up to a screen's worth of pixels; one
/// that would not fit is not filtered again while it is drawn so.
std::shared_ptr<const ScaledPart> SoftwareCanvas::scaledPartOf(
    const Draw& draw, size_t index, const KnownDraw& knownDraw)
{
    const PixelRect& from = draw.quad.source;
    const PixelRect placed = *knownDraw.placed;
    const UprightMap& map = knownDraw.placedMap;
    constexpr std::int32_t one = 1 << 16;
    if (map.xScale <= 0 || map.yScale <= 0 || (map.xScale == one && map.yScale == one))
        return nullptr;
    const ScaledOf key{{draw.picture.get(), from.x, from.y, from.width, from.height}, placed.width, placed.height,
        {map.xScale, map.xOffset, map.yScale, map.yOffset}};
    if (auto known = scaledParts.find(key); known != scaledParts.end()) {
        // A picture made at the address of one gone has other pixels.
        if (isKeptOf(known->second.picture, draw.picture.get(), draw.picture)) {
            known->second.lastDrawn = framesEnded;
            return known->second.part;
        }
        scaledParts.erase(known);
    }
    if (isStepSame[index])
        return nullptr;
    // Moved at this size in the frame before as well, and so likely to go on.
    auto [moved, isFirst] = movedScaled.try_emplace(key, framesEnded);
    const bool isMoving = !isFirst && moved->second + 1 == framesEnded;
    moved->second = framesEnded;
    const auto known = spans.find({draw.picture.get(), from.x, from.y, from.width, from.height});
    if (!isMoving || known == spans.end() || known->second.picture.lock() != draw.picture)
        return nullptr;
    Spans& partSpans = known->second.spans;
    if (!partSpans.isSparse())
        return nullptr;
    partSpans.look(*draw.picture, 0, from.height - 1);
    movedScaled.erase(key);
    const std::int64_t screen = std::int64_t{frame.size.width} * frame.size.height;
    // A sheet of rain swings far past the screen's edges: at 1920 x 1080 it is three screens' worth.
    constexpr std::int64_t mostScreens = 4;
    std::shared_ptr<const ScaledPart> scaled;
    if (std::int64_t{placed.width} * placed.height <= mostScreens * screen) {
        scaled = std::make_shared<const ScaledPart>(*draw.picture, from, PixelSize{placed.width, placed.height}, map,
            partSpans.isSparse() ? &partSpans : nullptr);
        if (scaled->pixelsKept() > screen - scaledPixelsKept())
            scaled.reset();
    }
    scaledParts.emplace(key, KnownScaled{draw.picture, scaled, framesEnded});
    return scaled;
}

/// Adds to the draw's parts the squares of its area, each as much of it as lies within the square, that changed, that
/// nothing in front hides, and that show something, run together along each row. `kindsOf(row, rowArea, candidates,
/// shows, fills)` tells, of the squares of a row whose bits `candidates` holds, those that show something and those
/// that are opaque; where `hides`, the opaque squares that lie wholly within the area hide those behind.
template <typename Kinds>
void SoftwareCanvas::planSquares(Draw& draw, bool hides, const Kinds& kindsOf)
{
    const PixelRect& area = draw.area;
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    const int firstColumn = area.x / tileSide;
    const int lastColumn = (right - 1) / tileSide;
    const int firstWhole = (area.x + tileSide - 1) / tileSide;
    const int lastWhole = right / tileSide - 1;
    const int words = hidden.words();
    rowBits.resize(static_cast<size_t>(words) * 3);
    std::uint64_t* candidates = rowBits.data();
    std::uint64_t* shows = candidates + words;
    std::uint64_t* fills = shows + words;
    draw.isPartsInRows = true;
    for (int row = area.y / tileSide; row <= (bottom - 1) / tileSide; ++row) {
        const int y = std::max(row * tileSide, area.y);
        const int height = std::min((row + 1) * tileSide, bottom) - y;
        // Squares kept from the last frame, and those hidden, are passed over before any sum.
        const std::uint64_t* changed = damage.changedSquares().row(row);
        std::uint64_t* hiddenRow = hidden.row(row);
        bool isAny = false;
        for (int word = 0; word < words; ++word) {
            candidates[word] = SquareSet::columnsIn(word, firstColumn, lastColumn) & changed[word] & ~hiddenRow[word];
            isAny = isAny || candidates[word] != 0;
            shows[word] = 0;
            fills[word] = 0;
        }
        if (!isAny)
            continue;
        kindsOf(row, PixelRect{area.x, y, area.width, height}, candidates, shows, fills);
        if (hides) {
            for (int word = 0; word < words; ++word) {
                const std::uint64_t whole
                    = height == tileSide ? fills[word] & SquareSet::columnsIn(word, firstWhole, lastWhole) : 0;
                hiddenRow[word] |= whole;
                // A square that opaque parts of several sprites fill together, such as the pieces of a panel, is
                // hidden as well.
                for (std::uint64_t rest = fills[word] & ~whole; rest != 0; rest &= rest - 1) {
                    const int column = word * SquareSet::wordBits + std::countr_zero(rest);
                    const int x = std::max(column * tileSide, area.x);
                    if (coverSquare(column, row, {x, y, std::min((column + 1) * tileSide, right) - x, height}))
                        hiddenRow[word] |= rest & (~rest + 1);
                }
            }
        }
        SquareSet::forEachRun(shows, words, [&](int first, int last) {
            const int x = std::max(first * tileSide, area.x);
            draw.parts.push_back({x, y, std::min((last + 1) * tileSide, right) - x, height});
        });
    }
}

/// Marks the pixels of `part`, within the square at `column`, `row`, as filled by an opaque sprite: whether all of the
/// square that lies within the frame is now filled.
bool SoftwareCanvas::coverSquare(int column, int row, PixelRect part)
{
    const int columns = (frame.size.width + tileSide - 1) / tileSide;
    const size_t square = static_cast<size_t>(row) * columns + column;
    if (covers.empty())
        covers.assign(static_cast<size_t>(columns) * ((frame.size.height + tileSide - 1) / tileSide) * coverWords, 0);
    std::uint64_t* words = &covers[square * coverWords];
    if ((words[0] | words[1] | words[2] | words[3]) == 0)
        coveredSquares.push_back(square);
    const int left = part.x - column * tileSide;
    const int top = part.y - row * tileSide;
    const std::uint64_t bits = ((std::uint64_t{1} << part.width) - 1) << left;
    const int width = std::min(tileSide, frame.size.width - column * tileSide);
    const int height = std::min(tileSide, frame.size.height - row * tileSide);
    const std::uint64_t whole = (std::uint64_t{1} << width) - 1;
    // Which of the square's rows the part lies in, and which lie within the frame, a bit each.
    const unsigned partRows = ((1u << part.height) - 1) << top;
    const unsigned frameRows = (1u << height) - 1;
    bool isWhole = true;
    for (int word = 0; word < coverWords; ++word) {
        const unsigned shift = static_cast<unsigned>(word * rowsInWord);
        words[word] |= bits * everyRow & rowsOfWord[partRows >> shift & 15];
        const std::uint64_t wanted = whole * everyRow & rowsOfWord[frameRows >> shift & 15];
        isWhole = isWhole && (words[word] & wanted) == wanted;
    }
    return isWhole;
}

/// Which squares are taken up from the kept layer, and which are kept: each square's steps, in order, with their marks.
void SoftwareCanvas::planLayer()
{
    layer.begin(isLayered ? steps.size() : 0);
    if (!isLayered)
        return;
    const int columns = (frame.size.width + tileSide - 1) / tileSide;
    const int rows = (frame.size.height + tileSide - 1) / tileSide;
    lastAdded.assign(static_cast<size_t>(columns) * rows, -1);
    // A step is added once to each square, in runs of the squares of a row that it had not yet been added to.
    const auto addSquares = [&](size_t index, PixelRect area, bool canStop) {
        const auto step = static_cast<std::ptrdiff_t>(index);
        const int lastColumn = (area.x + area.width - 1) / tileSide;
        for (int row = area.y / tileSide; row <= (area.y + area.height - 1) / tileSide; ++row) {
            std::ptrdiff_t* added = &lastAdded[static_cast<size_t>(row) * columns];
            for (int column = area.x / tileSide; column <= lastColumn;) {
                if (added[column] == step) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column <= lastColumn && added[column] != step)
                    added[column++] = step;
                layer.addRow(index, row, first, column - 1, stepMarks[index], isStepSame[index], canStop);
            }
        }
    };
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (const auto* draw = std::get_if<Draw>(&step)) {
            // Parts planned a row of squares at a time are runs of squares apart, each in one row.
            for (const PixelRect& part : draw->parts) {
                if (!draw->isPartsInRows) {
                    addSquares(index, part, !draw->isInSilhouette);
                    continue;
                }
                layer.addRow(index, part.y / tileSide, part.x / tileSide, (part.x + part.width - 1) / tileSide,
                    stepMarks[index], isStepSame[index], !draw->isInSilhouette);
            }
            continue;
        }
        // Within a silhouette the frame is not all that the steps after need: its shape is drawn apart.
        PixelRect area = frame.area();
        if (const auto* start = std::get_if<SilhouetteStart>(&step))
            area = start->area;
        else if (const auto* end = std::get_if<SilhouetteEnd>(&step))
            area = end->area;
        for (const PixelRect& changed : damage.areas()) {
            if (const PixelRect part = changed.intersection(area); !part.isEmpty())
                addSquares(index, part, !std::holds_alternative<SilhouetteStart>(step));
        }
    }
    layer.plan();
    for (size_t index = 0; static_cast<std::ptrdiff_t>(index) <= layer.lastKept(); ++index) {
        if (const auto* draw = std::get_if<Draw>(&steps[index]); draw && isStepSame[index])
            layer.holds(draw->picture);
    }
}

/// The filtered pixels of the draws that were in the last frame as well are kept, those that draw the most first, up
/// to as many pixels as the frame has; a frame drawn whole filters all afresh.
void SoftwareCanvas::planKeptFiltered()
{
    // Kept through a frame drawn whole, which must not use them, so that the next frame drawn over the last does.
    if (!isLayered)
        return;
    // By how much of its area a draw lays, in 1024ths, as what keeping it saves for the room that it takes; one kept
    // from before counts twice that, so that a new one takes its room only where it lays a good deal more of its own,
    // and two that lay about as much do not take each other's room in turn. A new one is kept only where it lays
    // enough to be worth the memory.
    constexpr std::int64_t whole = 1024;
    constexpr std::int64_t leastNew = whole / 16;
    constexpr std::int64_t keptWeighs = 2;
    std::vector<std::tuple<std::int64_t, bool, size_t>> drawn;
    for (size_t index = 0; index < steps.size(); ++index) {
        const auto* draw = std::get_if<Draw>(&steps[index]);
        if (!draw || !draw->blit || !draw->blit->isFiltered() || draw->isInSilhouette || !isStepSame[index])
            continue;
        std::int64_t pixels = 0;
        for (const PixelRect& part : draw->parts) {
            layer.forEachDrawn(part, index, [&](PixelRect laid) { pixels += std::int64_t{laid.width} * laid.height; });
        }
        const std::int64_t share = pixels * whole / (std::int64_t{draw->area.width} * draw->area.height);
        const bool isKept = keptFiltered.contains(stepMarks[index]);
        if (isKept ? pixels > 0 : share >= leastNew)
            drawn.emplace_back(isKept ? share * keptWeighs : share, isKept, index);
    }
    std::ranges::stable_sort(drawn, std::greater());
    std::unordered_map<std::uint64_t, KeptFiltered> kept;
    std::int64_t room = std::int64_t{frame.size.width} * frame.size.height;
    for (const auto& [rank, isKept, index] : drawn) {
        Draw& draw = std::get<Draw>(steps[index]);
        const std::int64_t size = std::int64_t{draw.area.width} * draw.area.height;
        const std::uint64_t mark = stepMarks[index];
        if (auto same = kept.find(mark); same != kept.end()) {
            draw.kept = &same->second;
            continue;
        }
        if (size > room)
            continue;
        room -= size;
        // A picture made at the address of one gone has the same marks, but other pixels.
        if (auto before = keptFiltered.extract(mark); before && before.mapped().picture.lock() == draw.picture)
            draw.kept = &kept.insert(std::move(before)).position->second;
        else
            draw.kept = &kept.emplace(mark, KeptFiltered{draw.picture, FilteredPixels(draw.area)}).first->second;
    }
    keptFiltered = std::move(kept);
}

Coverage& SoftwareCanvas::coverageOf(const SharedPicture& picture)
{
    auto known = coverages.find(picture.get());
    if (known == coverages.end() || known->second.picture.lock() != picture) {
        coverages.erase(picture.get());
        known = coverages.emplace(picture.get(), KnownCoverage{picture, Coverage(picture->size)}).first;
    }
    return known->second.coverage;
}

size_t SoftwareCanvas::PartHash::operator()(const PartOf& part) const
{
    std::uint64_t mark = reinterpret_cast<std::uintptr_t>(part.picture);
    for (const int each : {part.x, part.y, part.width, part.height})
        mark = Damage::mix(mark, static_cast<std::uint32_t>(each));
    return static_cast<size_t>(mark);
}

std::pair<Spans*, bool> SoftwareCanvas::spansOf(const SharedPicture& picture, PixelRect part)
{
    const PartOf key{picture.get(), part.x, part.y, part.width, part.height};
    auto known = spans.find(key);
    if (known != spans.end() && known->second.picture.lock() == picture)
        return {&known->second.spans, false};
    spans.erase(key);
    return {&spans.emplace(key, KnownSpans{picture, Spans(part)}).first->second.spans, true};
}

std::int64_t SoftwareCanvas::spanRowsLooked() const
{
    std::int64_t rows = 0;
    for (const auto& [part, known] : spans)
        rows += known.spans.rowsLooked();
    return rows;
}

size_t SoftwareCanvas::ScaledHash::operator()(const ScaledOf& scaled) const
{
    std::uint64_t mark = PartHash{}(scaled.part);
    for (const int each : {scaled.width, scaled.height, scaled.map[0], scaled.map[1], scaled.map[2], scaled.map[3]})
        mark = Damage::mix(mark, static_cast<std::uint32_t>(each));
    return static_cast<size_t>(mark);
}

size_t SoftwareCanvas::TintedHash::operator()(const TintedOf& tinted) const
{
    return static_cast<size_t>(Damage::mix(PartHash{}(tinted.part), tinted.tint));
}

std::int64_t SoftwareCanvas::scaledPixelsKept() const
{
    std::int64_t pixels = 0;
    for (const auto& [part, known] : scaledParts)
        pixels += known.part ? known.part->pixelsKept() : 0;
    return pixels;
}

std::int64_t SoftwareCanvas::tintedPixelsKept() const
{
    std::int64_t pixels = 0;
    for (const auto& [part, known] : tintedParts)
        pixels += known.tinted ? std::int64_t{known.tinted->size.width} * known.tinted->size.height : 0;
    return pixels;
}

std::int64_t SoftwareCanvas::filteredPixelsKept() const
{
    std::int64_t pixels = 0;
    for (const auto& [mark, kept] : keptFiltered)
        pixels += std::int64_t{kept.pixels.to.width} * kept.pixels.to.height;
    return pixels;
}

void SoftwareCanvas::forgetPictures()
{
    std::erase_if(coverages, [](const auto& known) { return known.second.picture.expired(); });
    std::erase_if(spans, [](const auto& known) { return known.second.picture.expired(); });
    // A part filtered at a size is kept for a while after it is last drawn, as a sheet of rain may come and go.
    constexpr std::uint64_t framesKept = 120;
    std::erase_if(scaledParts, [&](const auto& known) {
        return known.second.picture.expired() || known.second.lastDrawn + framesKept < framesEnded;
    });
    std::erase_if(movedScaled, [&](const auto& moved) { return moved.second + 1 < framesEnded; });
    std::erase_if(tintedParts,
        [&](const auto& known) { return known.second.picture.expired() || known.second.lastDrawn + 1 < framesEnded; });
    ++framesEnded;
}

void SoftwareCanvas::run(const Fill& fill, Band band, size_t index)
{
    const Image color = solid(fill.color);
    const Image target = partOf(frame, frame.area());
    forEachPart(
        frame.area(), band, index, [&](PixelRect part) { compose(PIXMAN_OP_SRC, color, nullptr, target, part); });
}

void SoftwareCanvas::run(const Draw& draw, Band band, size_t index)
{
    // Most draws lie in a few strips of the frame: the others need not look at their parts.
    if (draw.area.y >= band.bottom || draw.area.y + draw.area.height <= band.top)
        return;
    const std::span<const PixelRect> near = partsNear(draw, band);
    if (std::ranges::none_of(near, [&](const PixelRect& part) { return !inBand(part, band).isEmpty(); }))
        return;
    const Quad& quad = draw.quad;
    Picture& onto = draw.isInSilhouette ? silhouette : frame;
    if (draw.blit && draw.kept) {
        forEachPlanned(near, band, index, [&](PixelRect part) { draw.blit->lay(onto, part, draw.kept->pixels); });
        return;
    }
    if (draw.blit && draw.blit->laysRuns()) {
        // A sheet of rain lays a few pixels in each of many parts of a row of squares: those of the same rows are laid
        // together, left to right.
        thread_local std::vector<PixelRect> parts;
        parts.clear();
        forEachPlanned(near, band, index, [&](PixelRect part) { parts.push_back(part); });
        std::ranges::sort(parts, {}, [](const PixelRect& part) { return std::tuple(part.y, part.height, part.x); });
        for (size_t first = 0; first < parts.size();) {
            size_t end = first + 1;
            while (end < parts.size() && parts[end].y == parts[first].y && parts[end].height == parts[first].height)
                ++end;
            draw.blit->lay(onto, std::span(parts).subspan(first, end - first));
            first = end;
        }
        return;
    }
    if (draw.blit) {
        forEachPlanned(near, band, index, [&](PixelRect part) { draw.blit->lay(onto, part); });
        return;
    }
    if (isBlitted(quad)) {
        const UprightBlit blit(
            *draw.picture, quad.source, draw.area, UprightMap::of(quad, draw.area), alphaOf(quad), quad.blend);
        forEachPlanned(near, band, index, [&](PixelRect part) { blit.lay(onto, part); });
        return;
    }
    if (isTurnedBlitted(quad)) {
        TurnedBlit blit(
            *draw.picture, quad.source, draw.area, FixedAffine::of(quad, draw.area), alphaOf(quad), quad.blend);
        forEachPlanned(near, band, index, [&](PixelRect part) { blit.lay(onto, part); });
        return;
    }

    const Image source = sampler(*draw.picture, quad, draw.area);
    const Image target = partOf(onto, draw.area);
    const pixman_op_t operation = quad.blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    const Image tint = solid(quad.tint);
    const bool isTinted = quad.tint.withAlpha(1) != Color{};
    // Sampling and tinting each have a fast path in pixman, but the two together have none. Each band has the same
    // rows of the scratch picture as of the frame, so that bands side by side keep apart.
    const Image scratch = partOf(tinted, {0, draw.area.y, draw.area.width, draw.area.height});
    if (isTinted)
        pixman_image_set_component_alpha(tint.get(), true);
    forEachPlanned(near, band, index, [&](PixelRect rows) {
        const PixelRect part = within(rows, draw.area);
        if (!isTinted)
            return compose(operation, source, quad.tint.a < 1 ? &tint : nullptr, target, part);
        compose(PIXMAN_OP_SRC, source, nullptr, scratch, part);
        compose(PIXMAN_OP_IN_REVERSE, solid({}), &tint, scratch, part);
        compose(operation, scratch, nullptr, target, part);
    });
}

void SoftwareCanvas::run(const SilhouetteStart& start, Band band, size_t index)
{
    const Image clear = solid({0, 0, 0, 0});
    const Image target = partOf(silhouette, start.area);
    forEachPart(start.area, band, index,
        [&](PixelRect part) { compose(PIXMAN_OP_SRC, clear, nullptr, target, within(part, start.area)); });
}

void SoftwareCanvas::run(const SilhouetteEnd& end, Band band, size_t index)
{
    const Image shape = partOf(silhouette, end.area);
    const Image color = solid(end.color);
    const Image target = partOf(frame, end.area);
    forEachPart(end.area, band, index,
        [&](PixelRect part) { compose(PIXMAN_OP_OVER, color, &shape, target, within(part, end.area)); });
}

} // namespace vantor
