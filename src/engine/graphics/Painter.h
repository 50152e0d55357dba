#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace vantor {

struct SpriteImage;
struct TextStyle;

/// What a Drawable draws with. Places are in the drawn object's own units, y up; its opacity and clip are applied.
class Painter {
public:
    void draw(const SpriteImage& image, const Affine& place, Color tint);
    void drawText(std::string_view text, const TextStyle& style, const Affine& place, Color tint);
    void drawLine(Vec2 from, Vec2 to, Color color);

    /// Narrows the clip until the matching `popClip`.
    void pushClip(const Rect& rect);
    void popClip();

    /// What is drawn between these two is laid on as one flat shape of `color`, no darker where its parts overlap.
    void beginSilhouette(const Rect& bounds);
    void endSilhouette(Color color);
};

} // namespace vantor
