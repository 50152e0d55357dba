#pragma once

#include "platform/Canvas.h"
#include "platform/Sdl.h"

#include <map>

namespace vantor {

/// A window's canvas on the graphics card.
class GpuCanvas final : public Canvas {
public:
    /// Null when there is no card that can do the work.
    static std::unique_ptr<GpuCanvas> open(SDL_Window* window);
    explicit GpuCanvas(SdlPointer<SDL_Renderer> renderer);

    void present();
    /// After the card has lost its memory.
    void dropTextures();

    PixelSize size() const override;
    void beginFrame(Color background, bool isGrayscale) override;
    void endFrame() override;
    void setClip(PixelRect area) override;
    void draw(const SharedPicture& picture, const Quad& quad) override;
    void beginSilhouette(PixelRect area) override;
    void endSilhouette(Color color) override;

private:
    SDL_Texture* textureOf(const SharedPicture& picture);
    SDL_Color shade(Color color) const;
    void fill(PixelRect area, Color color, SDL_BlendMode mode);
    void drawTo(SDL_Texture* target);

    SdlPointer<SDL_Renderer> renderer;
    std::map<std::weak_ptr<const Picture>, SdlPointer<SDL_Texture>, std::owner_less<>> textures;
    SdlPointer<SDL_Texture> silhouette;
    PixelSize silhouetteSize;
    PixelRect silhouetteArea;
    PixelRect clip;
    bool isGray = false;
};

} // namespace vantor
