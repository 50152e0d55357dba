#pragma once

#include "platform/BandWorkers.h"
#include "platform/Canvas.h"
#include "platform/Coverage.h"

#include <unordered_map>
#include <variant>

namespace vantor {

/// A canvas in memory, for machines without a graphics card and for runs without a display.
///
/// It keeps what it is asked to draw until the frame is wanted, and then passes over the clear parts of upright sprites
/// and over what opaque sprites in front of them hide, which is a third of a frame's pixels; it then draws the frame in
/// bands of rows, side by side on as many threads.
class SoftwareCanvas final : public Canvas {
public:
    /// Rows of the frame, drawn on a thread of their own: from `top` up to `bottom`.
    struct Band {
        int top = 0;
        int bottom = 0;
    };

    /// In as many bands as there are processors that the game may run on, up to four.
    static int bandsHere();

    explicit SoftwareCanvas(PixelSize size, int bands = bandsHere());

    /// The frame, with all that was drawn so far.
    const Picture& picture();
    void resize(PixelSize size);

    PixelSize size() const override { return frame.size; }
    void beginFrame(Color background, bool isGrayscale) override;
    void endFrame() override;
    void setClip(PixelRect area) override { clip = area; }
    void draw(const SharedPicture& picture, const Quad& quad) override;
    void beginSilhouette(PixelRect area) override;
    void endSilhouette(Color color) override;

private:
    struct Fill {
        Color color;
    };
    struct Draw {
        SharedPicture picture;
        Quad quad;
        PixelRect area;
        bool isInSilhouette = false;
        std::vector<PixelRect> parts; ///< Of the area, those still to draw, once the frame is planned.
    };
    struct SilhouetteStart {
        PixelRect area;
    };
    struct SilhouetteEnd {
        PixelRect area;
        Color color;
    };
    using Step = std::variant<Fill, Draw, SilhouetteStart, SilhouetteEnd>;

    /// What a picture covers, kept while the picture lives.
    struct KnownCoverage {
        std::weak_ptr<const Picture> picture;
        Coverage coverage;
    };

    /// Grayed, once the frame is ended, where the frame asks for it.
    void drawSteps(bool isFrameEnd);
    void desaturate(Band band);
    void plan();
    void planParts(Draw& draw, std::vector<bool>& hidden);
    Coverage& coverageOf(const SharedPicture& picture);
    void run(const Fill& fill, Band band);
    void run(const Draw& draw, Band band);
    void run(const SilhouetteStart& start, Band band);
    void run(const SilhouetteEnd& end, Band band);
    void forgetPictures();

    Picture frame;
    Picture silhouette;
    Picture tinted;
    PixelRect clip;
    std::optional<PixelRect> silhouetteArea;
    bool isGray = false;
    std::vector<Step> steps;
    std::unordered_map<const Picture*, KnownCoverage> coverages;
    std::unique_ptr<BandWorkers> workers;
};

} // namespace vantor
