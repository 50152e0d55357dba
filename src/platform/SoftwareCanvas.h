#pragma once

#include "platform/Canvas.h"

namespace vantor {

/// A canvas in memory, for machines without a graphics card and for runs without a display.
class SoftwareCanvas final : public Canvas {
public:
    explicit SoftwareCanvas(PixelSize size);

    const Picture& picture() const { return frame; }
    void resize(PixelSize size);

    PixelSize size() const override { return frame.size; }
    void beginFrame(Color background, bool isGrayscale) override;
    void endFrame() override;
    void setClip(PixelRect area) override { clip = area; }
    void draw(const SharedPicture& picture, const Quad& quad) override;
    void beginSilhouette(PixelRect area) override;
    void endSilhouette(Color color) override;

private:
    Picture frame;
    Picture silhouette;
    Picture tinted;
    PixelRect clip;
    std::optional<PixelRect> silhouetteArea;
    bool isGray = false;
};

} // namespace vantor
