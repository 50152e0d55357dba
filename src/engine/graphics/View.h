#pragma once

#include "engine/scene/Event.h"
#include "platform/Geometry.h"

namespace vantor {

enum class Anchor {
    LowerCenter,
    LowerLeft,
    LowerRight,
    MiddleCenter,
    MiddleLeft,
    MiddleRight,
    UpperCenter,
    UpperLeft,
    UpperRight,
};

/// The camera, which never moves. The stage from (0, 0) to (1136, 640) is always whole and centred in the window;
/// a window of another shape sees more around it.
class View {
public:
    static constexpr Vec2 stage{1136, 640};

    View();
    static View& get();

    PixelSize screen() const { return pixels; }
    void setScreen(PixelSize size);
    /// Width over height.
    float aspect() const { return static_cast<float>(pixels.width) / static_cast<float>(pixels.height); }
    float pixelsPerUnit() const;
    /// All that the window shows, in view units.
    Rect visible() const;
    Vec2 anchor(Anchor anchor) const;
    /// How much larger than on the stage the interface along the edges is drawn: a tall window sees far more than
    /// the stage's height, and so has room for it. A part that needs more room grows only from a taller view.
    float interfaceGrowth(float fromHeight = growsFromHeight) const;

    /// The height of view, in units, from which the interface grows.
    static constexpr float growsFromHeight = 1000;
    /// From view units to pixels, which count from the top left.
    Affine toPixels() const;

    Event<> onResized;

    // Picture effects. A scene load turns them off.
    bool isGrayscale = false;
    bool isNoisy = false;
    /// The picture does not change (`StillPicture`), so a window that shows it already need not draw it again.
    bool isStill = false;

private:
    PixelSize pixels;
};

} // namespace vantor
