#pragma once

#include "platform/Picture.h"

namespace vantor {

enum class Blend { Normal, Additive };

/// A part of a picture, and how it is laid on a canvas.
struct Quad {
    PixelRect source;
    Affine place; ///< Takes the unit square, which stands for the source, to the canvas's pixels.
    Color tint;
    Blend blend = Blend::Normal;

    Rect bounds() const { return place.apply(Rect{{0, 0}, {1, 1}}); }
    bool isUpright() const { return place.xAxis.y == 0 && place.yAxis.x == 0; }
};

/// Something to draw frames on, in pixels from the top left.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual PixelSize size() const = 0;

    /// Clears the canvas and its clip.
    virtual void beginFrame(Color background, bool isGrayscale) = 0;
    virtual void endFrame() = 0;

    virtual void setClip(PixelRect clip) = 0;
    virtual void draw(const SharedPicture& picture, const Quad& quad) = 0;

    /// What is drawn within `area` between these two only gives the shape that is then filled with `color`.
    virtual void beginSilhouette(PixelRect area) = 0;
    virtual void endSilhouette(Color color) = 0;
};

} // namespace vantor
