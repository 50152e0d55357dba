#include "platform/SoftwareCanvas.h"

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

void compose(pixman_op_t operation, const Image& source, const Image* mask, const Image& target)
{
    pixman_image_composite32(operation, source.get(), mask ? mask->get() : nullptr, target.get(), 0, 0, 0, 0, 0, 0,
        pixman_image_get_width(target.get()), pixman_image_get_height(target.get()));
}

/// The quad's picture as seen from `target`, which is where it will be drawn.
Image sampler(const Picture& picture, const Quad& quad, PixelRect target)
{
    const Vec2 corner{float(target.x), float(target.y)};
    const Vec2 sourceSize{float(quad.source.width), float(quad.source.height)};
    Affine place = quad.place;
    place.origin = place.origin - corner;
    const Affine map = Affine::placing({}, 0, sourceSize) * place.inverse();

    // Rounding lets pixman see a plain copy for what it is, which is several times faster.
    const auto fixed = [](float value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); };
    const auto offset = [&](float value) { return fixed(std::round(value * 256) / 256); };
    const pixman_transform_t transform{{{fixed(map.xAxis.x), fixed(map.yAxis.x), offset(map.origin.x)},
        {fixed(map.xAxis.y), fixed(map.yAxis.y), offset(map.origin.y)}, {0, 0, pixman_fixed_1}}};

    Image image = partOf(picture, quad.source);
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // An upright quad fills its target, and must meet its neighbours without a seam.
    if (quad.isUpright())
        pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

} // namespace

SoftwareCanvas::SoftwareCanvas(PixelSize size)
    : frame(size)
    , silhouette(size)
    , tinted(size)
    , clip(frame.area())
{
}

void SoftwareCanvas::resize(PixelSize size)
{
    if (size != frame.size)
        *this = SoftwareCanvas(size);
}

void SoftwareCanvas::beginFrame(Color background, bool isGrayscale)
{
    clip = frame.area();
    silhouetteArea.reset();
    isGray = isGrayscale;
    compose(PIXMAN_OP_SRC, solid(background), nullptr, partOf(frame, clip));
}

void SoftwareCanvas::endFrame()
{
    if (isGray)
        frame.desaturate();
}

void SoftwareCanvas::draw(const SharedPicture& picture, const Quad& quad)
{
    const PixelRect area
        = PixelRect::nearest(quad.bounds()).intersection(clip).intersection(silhouetteArea.value_or(frame.area()));
    if (area.isEmpty() || quad.source.isEmpty())
        return;

    const Image source = sampler(*picture, quad, area);
    const Image target = partOf(silhouetteArea ? silhouette : frame, area);
    const pixman_op_t operation = quad.blend == Blend::Additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    const Image tint = solid(quad.tint);
    if (quad.tint.withAlpha(1) == Color{})
        return compose(operation, source, quad.tint.a < 1 ? &tint : nullptr, target);

    // Sampling and tinting each have a fast path in pixman, but the two together have none.
    const Image scratch = partOf(tinted, {0, 0, area.width, area.height});
    pixman_image_set_component_alpha(tint.get(), true);
    compose(PIXMAN_OP_SRC, source, nullptr, scratch);
    compose(PIXMAN_OP_IN_REVERSE, solid({}), &tint, scratch);
    compose(operation, scratch, nullptr, target);
}

void SoftwareCanvas::beginSilhouette(PixelRect area)
{
    silhouetteArea = area.intersection(clip).intersection(frame.area());
    if (!silhouetteArea->isEmpty())
        compose(PIXMAN_OP_SRC, solid({0, 0, 0, 0}), nullptr, partOf(silhouette, *silhouetteArea));
}

void SoftwareCanvas::endSilhouette(Color color)
{
    const PixelRect area = silhouetteArea.value_or(PixelRect{});
    silhouetteArea.reset();
    if (area.isEmpty())
        return;
    const Image shape = partOf(silhouette, area);
    compose(PIXMAN_OP_OVER, solid(color), &shape, partOf(frame, area));
}

} // namespace vantor
