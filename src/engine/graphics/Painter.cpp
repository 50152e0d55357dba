#include "engine/graphics/Painter.h"

#include "engine/graphics/SpriteLibrary.h"
#include "engine/text/LineCache.h"
#include "engine/text/TextLayout.h"

#include <utility>

namespace vantor {

namespace {

constexpr PixelSize whiteSize{32, 32};
/// Larger text is magnified from this many pixels to the em.
constexpr float largestText = 400;

/// Takes the unit square, whose y runs down, to a box whose y runs up.
Affine covering(const Rect& box)
{
    return Affine::placing({box.min.x, box.max.y}, 0, {box.size().x, -box.size().y});
}

Vec2 nearestPixel(Vec2 point)
{
    // A little off the half, where centred sprites often lie and rounding errors would tip them either way.
    constexpr float threshold = 0.49f;
    return {std::floor(point.x + threshold), std::floor(point.y + threshold)};
}

Quad snapped(Quad quad)
{
    if (quad.isUpright()) {
        const Vec2 corner = nearestPixel(quad.place.origin);
        quad.place = Affine::placing(corner, 0, nearestPixel(quad.place.apply(Vec2{1, 1})) - corner);
    }
    return quad;
}

/// The edges of a panel's three bands along one axis. Borders that do not fit give way in proportion.
std::array<float, 4> bands(float length, float first, float last)
{
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

/// The 1x page serves where it is copied pixel for pixel, and where the 2x one would shrink so much that it sparkles.
/// It also serves scenery that is not magnified, which would gain little for four times the memory.
int densityFor(const Quad& quad, Vec2 units)
{
    constexpr float smallScale = 0.7f;
    constexpr float plainScale = 1.15f;
    constexpr float sceneryExtent = 200;
    const Vec2 pixels{quad.place.xAxis.length(), quad.place.yAxis.length()};
    const bool isCopy = quad.isUpright() && pixels == units && quad.place.origin == nearestPixel(quad.place.origin);
    const bool isSmall = pixels.x < units.x * smallScale && pixels.y < units.y * smallScale;
    const bool isPlainScenery = units.length() > sceneryExtent && pixels.x <= units.x * plainScale;
    return isCopy || isSmall || isPlainScenery ? 1 : SpriteLibrary::get().finestDensity();
}

} // namespace

Painter::Painter(Canvas& canvas, const Affine& toPixels, bool mayStandIn)
    : canvas(canvas)
    , viewToPixels(toPixels)
    , white(std::make_shared<const Picture>(whiteSize, toPixel({})))
    , isStandInAllowed(mayStandIn)
{
    beginObject({}, 1);
}

void Painter::beginObject(const Affine& worldTransform, float objectOpacity, const std::optional<Rect>& clip)
{
    toPixels = viewToPixels * worldTransform;
    opacity = objectOpacity;
    const PixelRect whole{0, 0, canvas.size().width, canvas.size().height};
    clips = {clip ? whole.intersection(PixelRect::nearest(viewToPixels.apply(*clip))) : whole};
    canvas.setClip(clips.back());
}

bool Painter::canSee(const Rect& bounds) const
{
    return shows(toPixels.apply(bounds));
}

void Painter::draw(const SpriteImage& image, const Affine& place, Color tint, bool isSnapped)
{
    Quad quad{{}, toPixels * place * covering(image.bounds), tint};
    if (isSnapped && quad.isUpright())
        quad.place.origin = nearestPixel(quad.place.origin);
    drawPart(image, {{}, image.bounds.size()}, quad);
}

void Painter::drawPanel(const SpriteImage& image, const Rect& bounds, Color tint, Blend blend)
{
    const auto [left, top, right, bottom] = image.borders;
    const auto fromX = bands(image.bounds.size().x, left, right);
    const auto fromY = bands(image.bounds.size().y, top, bottom);
    const auto toX = bands(bounds.size().x, left, right);
    const auto toY = bands(bounds.size().y, top, bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part{{fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}};
            const Rect cell{{bounds.min.x + toX[column], bounds.max.y - toY[row + 1]},
                {bounds.min.x + toX[column + 1], bounds.max.y - toY[row]}};
            if (!cell.isEmpty())
                drawPart(image, part, snapped({{}, toPixels * covering(cell), tint, blend}));
        }
    }
}

void Painter::drawText(const TextLayout& layout, size_t characters, const Affine& place, Color tint)
{
    const Affine text = toPixels * place;
    const float size = layout.size();
    const float density = std::min(text.yAxis.length(), largestText / size);
    if (density * size < 1 || faded(tint).a <= 0)
        return;
    // In steps too fine to see, so that rounding errors in a moving transform do not make new pictures.
    const auto inPixels = [density](float units) { return std::round(units * density * 64) / 64; };

    for (const auto& line : layout.lines()) {
        const Rect box{line.baseline - Vec2{size, size}, line.baseline + Vec2{line.width + size, size}};
        if (line.begin >= std::min(characters, line.end) || !shows(text.apply(box)))
            continue;
        const auto& drawn
            = LineCache::get().lineFor({std::u32string(layout.charactersOf(line).substr(0, characters - line.begin)),
                layout.style.font, inPixels(size), inPixels(layout.style.outline)});
        const Vec2 extent = Vec2{float(drawn.picture->size.width), float(drawn.picture->size.height)} * (1 / density);
        const Vec2 corner = line.baseline + Vec2{-drawn.baseline.x, drawn.baseline.y} * (1 / density);
        const Affine placed = text * Affine::placing(corner, 0, {extent.x, -extent.y});
        canvas.draw(drawn.picture, snapped({drawn.picture->area(), placed, faded(tint)}));
    }
}

void Painter::drawText(std::string_view text, const TextStyle& style, const Affine& place, Color tint)
{
    drawText(TextLayout(text, style), text.size(), place, tint);
}

void Painter::drawLine(Vec2 from, Vec2 to, Color color)
{
    const Vec2 start = toPixels.apply(from);
    const Vec2 along = toPixels.apply(to) - start;
    if (along == Vec2{})
        return;
    const float thickness = std::max(1.f, viewToPixels.xAxis.length());
    const Vec2 across = Vec2{-along.y, along.x} * (thickness / along.length());
    canvas.draw(white, {white->area(), {along, across, start - across * 0.5f}, faded(color)});
}

void Painter::pushClip(const Rect& rect)
{
    clips.push_back(clips.back().intersection(PixelRect::nearest(toPixels.apply(rect))));
    canvas.setClip(clips.back());
}

void Painter::popClip()
{
    clips.pop_back();
    canvas.setClip(clips.back());
}

void Painter::beginSilhouette(const Rect& bounds)
{
    canvas.beginSilhouette(PixelRect::nearest(toPixels.apply(bounds)));
    silhouetteOpacity = std::exchange(opacity, 1);
}

void Painter::endSilhouette(Color color)
{
    opacity = silhouetteOpacity;
    canvas.endSilhouette(faded(color));
}

void Painter::drawPart(const SpriteImage& image, const Rect& part, Quad quad)
{
    quad.tint = faded(quad.tint);
    if (quad.tint.a <= 0 || !shows(quad.bounds()))
        return;
    const auto [page, density] = pixelsFor(*image.page, densityFor(quad, part.size()));
    if (!page) {
        // A page that cannot be read will not come, and is not waited for.
        lackingParts += image.page->isBroken ? 0 : 1;
        return;
    }
    const Vec2 corner{float(image.area.x), float(image.area.y)};
    const auto scale = static_cast<float>(density);
    quad.source
        = PixelRect::nearest({(corner + part.min) * scale, (corner + part.max) * scale}).intersection(page->area());
    canvas.draw(page, quad);
}

/// Where a stand-in is allowed, a page still being read at one density stands in for itself at the other one, when
/// that one is there: a little soft or a little sharp for the few frames until its own comes.
std::pair<SharedPicture, int> Painter::pixelsFor(AtlasPage& page, int density)
{
    SpriteLibrary& library = SpriteLibrary::get();
    if (SharedPicture pixels = library.pixelsOf(page, density))
        return {std::move(pixels), density};
    if (!isStandInAllowed)
        return {};
    for (int other = 1; other <= library.finestDensity(); ++other) {
        if (SharedPicture pixels = library.readPixelsOf(page, other)) {
            otherDensityParts += page.isBroken ? 0 : 1;
            return {std::move(pixels), other};
        }
    }
    return {};
}

void Painter::standIn(const SharedPicture& picture, const Rect& bounds)
{
    canvas.draw(picture, snapped({.source = picture->area(), .place = toPixels * covering(bounds), .tint = faded({})}));
    isCovered = true;
}

bool Painter::shows(const Rect& pixels) const
{
    return !PixelRect::nearest(pixels).intersection(clips.back()).isEmpty();
}

} // namespace vantor
