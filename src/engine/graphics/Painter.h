#pragma once

#include "platform/Canvas.h"

#include <string_view>
#include <utility>

namespace vantor {

class TextLayout;
struct AtlasPage;
struct SpriteImage;
struct TextStyle;

/// What a Drawable draws with. Places are in the drawn object's own units, y up; its opacity and clip are applied.
class Painter {
public:
    /// `toPixels` takes view units to the canvas's pixels. `mayStandIn` lets it draw something else in place of pages
    /// still being read: a part from its page at the other density, and a StandIn over a picture that lacks pages.
    Painter(Canvas& canvas, const Affine& toPixels, bool mayStandIn = false);
    /// Turns to the next object. Its clip, if it has one, is in view units.
    void beginObject(const Affine& worldTransform, float opacity, const std::optional<Rect>& clip = {});
    bool canSee(const Rect& bounds) const;

    /// Snapped, an upright image's corner lies on the nearest pixel, and its size stays as it is.
    void draw(const SpriteImage& image, const Affine& place, Color tint, bool isSnapped = false);
    /// Stretches or frames the image to `bounds`. While it is upright, its edges keep to whole pixels.
    void drawPanel(const SpriteImage& image, const Rect& bounds, Color tint, Blend blend = Blend::Normal);
    /// Only the first `characters` of it.
    void drawText(const TextLayout& layout, size_t characters, const Affine& place, Color tint);
    void drawText(std::string_view text, const TextStyle& style, const Affine& place, Color tint);
    void drawLine(Vec2 from, Vec2 to, Color color);

    /// Whether something drawn so far had no pixels yet, as its page is still being read.
    bool lacksPages() const { return lackingParts > 0; }
    bool mayStandIn() const { return isStandInAllowed; }
    /// Stretches the whole picture over `bounds`, in place of what lacks its pages.
    void standIn(const SharedPicture& picture, const Rect& bounds);
    bool isCoveredByStandIn() const { return isCovered; }
    /// Whether something else was drawn in place of pages still being read, so that the picture is to be drawn again
    /// once they have come.
    bool isStoodIn() const { return isCovered || otherDensityParts > 0; }

    /// Narrows the clip until the matching `popClip`.
    void pushClip(const Rect& rect);
    void popClip();

    /// What is drawn between these two is laid on as one flat shape of `color`, no darker where its parts overlap.
    void beginSilhouette(const Rect& bounds);
    void endSilhouette(Color color);

private:
    /// `part` is in units from the image's top left.
    void drawPart(const SpriteImage& image, const Rect& part, Quad quad);
    /// The page's pixels at that density or at one that stands in for it, and the density drawn; none while neither
    /// has been read.
    std::pair<SharedPicture, int> pixelsFor(AtlasPage& page, int density);
    bool shows(const Rect& pixels) const;
    Color faded(Color color) const { return color.withAlpha(color.a * opacity); }

    Canvas& canvas;
    Affine viewToPixels;
    Affine toPixels;
    float opacity = 1;
    float silhouetteOpacity = 1; ///< Held back until the shape is laid on.
    std::vector<PixelRect> clips;
    SharedPicture white;
    int lackingParts = 0;
    int otherDensityParts = 0;
    bool isStandInAllowed;
    bool isCovered = false;
};

} // namespace vantor
