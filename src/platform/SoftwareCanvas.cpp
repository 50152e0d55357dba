#include "platform/SoftwareCanvas.h"

#include "platform/Processors.h"
#include "platform/UprightBlit.h"

#include <algorithm>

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

/// Only the rows of `target` from `top` to `bottom`, with the source and mask lying over it as they would for all.
void compose(pixman_op_t operation, const Image& source, const Image* mask, const Image& target, int top, int bottom)
{
    pixman_image_composite32(operation, source.get(), mask ? mask->get() : nullptr, target.get(), 0, top, 0, top, 0,
        top, pixman_image_get_width(target.get()), bottom - top);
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

std::uint32_t alphaOf(const Quad& quad)
{
    constexpr std::uint32_t opaque = 255;
    return quad.tint.a < 1 ? toPixel(quad.tint) >> 24 : opaque;
}

/// The rows of `area` within the band, counted from the area's top; none when it lies outside.
std::pair<int, int> rowsWithin(PixelRect area, SoftwareCanvas::Band band)
{
    return {std::clamp(band.top - area.y, 0, area.height), std::clamp(band.bottom - area.y, 0, area.height)};
}

/// The frame is planned in squares of this many pixels: a sprite that hides one whole leaves it out of those behind.
constexpr int tileSide = 16;

} // namespace

int SoftwareCanvas::bandsHere()
{
    constexpr int mostBands = 4;
    return std::min(usableProcessors(), mostBands);
}

SoftwareCanvas::SoftwareCanvas(PixelSize size, int bands)
    : frame(size)
    , silhouette(size)
    , tinted(size)
    , clip(frame.area())
    , workers(std::make_unique<BandWorkers>(std::max(bands, 1) - 1))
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

void SoftwareCanvas::beginFrame(Color background, bool isGrayscale)
{
    clip = frame.area();
    silhouetteArea.reset();
    isGray = isGrayscale;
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
    if (!area.isEmpty() && !quad.source.isEmpty())
        steps.emplace_back(Draw{picture, quad, area, silhouetteArea.has_value(), {}});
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
    plan();
    const int bands = workers->bands();
    workers->run([&](int band) {
        const auto rowAt = [&](int index) { return frame.size.height * index / bands; };
        const Band rows{rowAt(band), rowAt(band + 1)};
        for (const Step& step : steps)
            std::visit([&](const auto& each) { run(each, rows); }, step);
        if (isGrayed)
            desaturate(rows);
    });
    steps.clear();
}

void SoftwareCanvas::desaturate(Band band)
{
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < frame.size.width; ++x)
            frame.at(x, y) = grayPixel(frame.at(x, y));
    }
}

/// From the front to the back, so that each sprite knows what those in front of it hide.
void SoftwareCanvas::plan()
{
    const int columns = (frame.size.width + tileSide - 1) / tileSide;
    const int rows = (frame.size.height + tileSide - 1) / tileSide;
    std::vector<bool> hidden(static_cast<size_t>(columns) * rows, false);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (auto* draw = std::get_if<Draw>(&*step))
            planParts(*draw, hidden);
    }
}

/// The parts of the draw's area to fill: the squares of the frame that it shows something in and that nothing in front
/// of it hides, run together along each row.
void SoftwareCanvas::planParts(Draw& draw, std::vector<bool>& hidden)
{
    const PixelRect& area = draw.area;
    draw.parts.clear();
    if (!isBlitted(draw.quad) || draw.isInSilhouette) {
        draw.parts.push_back(area);
        return;
    }
    Coverage& coverage = coverageOf(draw.picture);
    const UprightMap map = UprightMap::of(draw.quad, area);
    const PixelRect& from = draw.quad.source;
    const bool hides = draw.quad.blend == Blend::Normal && alphaOf(draw.quad) == 255;
    const int columns = (frame.size.width + tileSide - 1) / tileSide;
    for (int top = area.y / tileSide * tileSide; top < area.y + area.height; top += tileSide) {
        const int y = std::max(top, area.y);
        const int height = std::min(top + tileSide, area.y + area.height) - y;
        const auto [firstRow, lastRow] = map.rowsRead(y - area.y, y + height - 1 - area.y, from.height);
        bool isOpen = false;
        for (int left = area.x / tileSide * tileSide; left < area.x + area.width; left += tileSide) {
            const int x = std::max(left, area.x);
            const int width = std::min(left + tileSide, area.x + area.width) - x;
            const size_t tile = static_cast<size_t>(top / tileSide) * columns + left / tileSide;
            const auto [firstColumn, lastColumn] = map.columnsRead(x - area.x, x + width - 1 - area.x, from.width);
            const Coverage::Kind kind = hidden[tile]
                ? Coverage::Kind::Clear
                : coverage.of(*draw.picture,
                    {from.x + firstColumn, from.y + firstRow, lastColumn - firstColumn + 1, lastRow - firstRow + 1});
            if (kind == Coverage::Kind::Clear) {
                isOpen = false;
                continue;
            }
            if (isOpen)
                draw.parts.back().width += width;
            else
                draw.parts.push_back({x, y, width, height});
            isOpen = true;
            if (kind == Coverage::Kind::Opaque && hides && width == tileSide && height == tileSide)
                hidden[tile] = true;
        }
    }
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

void SoftwareCanvas::forgetPictures()
{
    std::erase_if(coverages, [](const auto& known) { return known.second.picture.expired(); });
}

void SoftwareCanvas::run(const Fill& fill, Band band)
{
    compose(PIXMAN_OP_SRC, solid(fill.color), nullptr, partOf(frame, frame.area()), band.top, band.bottom);
}

void SoftwareCanvas::run(const Draw& draw, Band band)
{
    const auto [top, bottom] = rowsWithin(draw.area, band);
    if (top == bottom)
        return;
    const Quad& quad = draw.quad;
    Picture& onto = draw.isInSilhouette ? silhouette : frame;
    if (isBlitted(quad)) {
        UprightBlit blit(
            *draw.picture, quad.source, draw.area, UprightMap::of(quad, draw.area), alphaOf(quad), quad.blend);
        for (const PixelRect& part : draw.parts) {
            const PixelRect inBand = part.intersection({part.x, band.top, part.width, band.bottom - band.top});
            if (!inBand.isEmpty())
                blit.lay(onto, inBand);
        }
        return;
    }

    const Image source = sampler(*draw.picture, quad, draw.area);
    const Image target = partOf(onto, draw.area);
    const pixman_op_t operation = quad.blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    const Image tint = solid(quad.tint);
    if (quad.tint.withAlpha(1) == Color{})
        return compose(operation, source, quad.tint.a < 1 ? &tint : nullptr, target, top, bottom);

    // Sampling and tinting each have a fast path in pixman, but the two together have none. Each band has the same
    // rows of the scratch picture as of the frame, so that bands side by side keep apart.
    const Image scratch = partOf(tinted, {0, draw.area.y, draw.area.width, draw.area.height});
    pixman_image_set_component_alpha(tint.get(), true);
    compose(PIXMAN_OP_SRC, source, nullptr, scratch, top, bottom);
    compose(PIXMAN_OP_IN_REVERSE, solid({}), &tint, scratch, top, bottom);
    compose(operation, scratch, nullptr, target, top, bottom);
}

void SoftwareCanvas::run(const SilhouetteStart& start, Band band)
{
    const auto [top, bottom] = rowsWithin(start.area, band);
    compose(PIXMAN_OP_SRC, solid({0, 0, 0, 0}), nullptr, partOf(silhouette, start.area), top, bottom);
}

void SoftwareCanvas::run(const SilhouetteEnd& end, Band band)
{
    const auto [top, bottom] = rowsWithin(end.area, band);
    const Image shape = partOf(silhouette, end.area);
    compose(PIXMAN_OP_OVER, solid(end.color), &shape, partOf(frame, end.area), top, bottom);
}

} // namespace vantor
