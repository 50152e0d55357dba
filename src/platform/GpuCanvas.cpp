/*
 * Draws a window's frames through SDL's accelerated renderer, and declines with null where OpenGL
 * looks emulated, unless a render driver was named by hint. Within a frame, pictures are uploaded
 * as textures on first use and drawn as two triangles with premultiplied blending. A silhouette
 * diverts the drawing into a texture of the window's size, which is then recoloured and laid on
 * the window. The clip is state that the drawing shares: it is handed to SDL again whenever the
 * target changes.
 */
#include "platform/GpuCanvas.h"

#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace vantor {

namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target)
{
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultiplied(Blend blend)
{
    // The source's colours already hold their alpha, so they are added whole: a channel of 128
    // with alpha 128 over 100 gives 128 + 100 * 127 / 255, about 178. Additive leaves the target
    // at full strength.
    return blendMode(
        SDL_BLENDFACTOR_ONE, blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect toSdl(PixelRect area)
{
    return {area.x, area.y, area.width, area.height};
}

/// Whether OpenGL can only be done in software here, known without starting it, which takes a software OpenGL a tenth
/// of a second and some fifty megabytes: when the user asks for software, or the X server offers no direct rendering of
/// any kind (as a virtual one does not).
bool isSurelyEmulated(SDL_Window* window)
{
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && std::string_view(software) != "0" && std::string_view(software) != "false")
        return true;
    SDL_SysWMinfo system;
    // SDL reads the version to learn which layout the caller's struct has, so it must be filled in
    // before the call.
    SDL_VERSION(&system.version);
    // On another window system nothing is sure yet, and isEmulated decides once the renderer
    // exists.
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return false;
    constexpr std::array directRendering{"DRI3", "DRI2", "NV-GLX"};
    return std::ranges::none_of(directRendering, [display = system.info.x11.display](const char* extension) {
        int code = 0, event = 0, error = 0;
        return XQueryExtension(display, extension, &code, &event, &error) != 0;
    });
}

/// OpenGL that is itself done in software is far slower than our own software canvas.
bool isEmulated()
{
    // Needs the context that the renderer has made current, so open asks this only after creating
    // it.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
    const std::string_view text = name ? reinterpret_cast<const char*>(name) : "";
    return text.starts_with("llvmpipe") || text.starts_with("softpipe");
}

} // namespace

std::unique_ptr<GpuCanvas> GpuCanvas::open(SDL_Window* window)
{
    const bool isChosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!isChosenByUser && isSurelyEmulated(window))
        return nullptr;
    // SDL reads this hint as a texture is created, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SdlPointer<SDL_Renderer> renderer(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // Setting the mode is also a test: SDL refuses a custom blend mode that the renderer cannot
    // do, and the drawing here depends on them.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied(Blend::Normal)) != 0)
        return nullptr;
    return isChosenByUser || !isEmulated() ? std::make_unique<GpuCanvas>(std::move(renderer)) : nullptr;
}

GpuCanvas::GpuCanvas(SdlPointer<SDL_Renderer> renderer)
    : renderer(std::move(renderer))
{
}

void GpuCanvas::present()
{
    SDL_RenderPresent(renderer.get());
}

void GpuCanvas::dropTextures()
{
    textures.clear();
    // With the size reset, the next beginSilhouette finds a mismatch and makes its texture anew.
    // The pictures' textures come back through textureOf.
    silhouetteSize = {};
}

PixelSize GpuCanvas::size() const
{
    PixelSize pixels;
    SDL_GetRendererOutputSize(renderer.get(), &pixels.width, &pixels.height);
    return pixels;
}

void GpuCanvas::beginFrame(Color background, bool isGrayscale)
{
    // SDL has no shaders, so a grey frame is drawn from grey textures.
    if (std::exchange(isGray, isGrayscale) != isGrayscale)
        dropTextures();
    // Back to the window first, as SDL gives the output size of whichever target is set.
    drawTo(nullptr);
    setClip({0, 0, size().width, size().height});
    fill(clip, background, SDL_BLENDMODE_NONE);
}

void GpuCanvas::endFrame()
{
    // The keys are weak and ordered by owner, so their order outlasts the pictures, and a new
    // picture at an old one's address is not taken for it.
    std::erase_if(textures, [](const auto& entry) { return entry.first.expired(); });
}

void GpuCanvas::setClip(PixelRect area)
{
    clip = area;
    const SDL_Rect rect = toSdl(area);
    SDL_RenderSetClipRect(renderer.get(), &rect);
}

void GpuCanvas::draw(const SharedPicture& picture, const Quad& quad)
{
    // To SDL an empty clip means none at all.
    SDL_Texture* texture = clip.isEmpty() ? nullptr : textureOf(picture);
    if (!texture)
        return;
    // Takes a corner of the unit square to its place on the target and to its share of the
    // texture: a source at x 32, 16 wide, in a picture 64 wide runs from 0.5 to 0.75.
    const auto vertex = [&, color = shade(quad.tint)](int u, int v) {
        const Vec2 at = quad.place.apply(Vec2{float(u), float(v)});
        return SDL_Vertex{{at.x, at.y}, color,
            {float(quad.source.x + u * quad.source.width) / float(picture->size.width),
                float(quad.source.y + v * quad.source.height) / float(picture->size.height)}};
    };
    const std::array corners{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    // Set for each draw, since quads of either blend may share one cached texture.
    SDL_SetTextureBlendMode(texture, premultiplied(quad.blend));
    SDL_RenderGeometry(renderer.get(), texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

void GpuCanvas::beginSilhouette(PixelRect area)
{
    if (silhouetteSize != size()) {
        silhouetteSize = size();
        silhouette.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
            silhouetteSize.width, silhouetteSize.height));
        SDL_SetTextureBlendMode(silhouette.get(), premultiplied(Blend::Normal));
    }
    // Cut to the clip, so that clearing, colouring and copying touch only what can show. Outside
    // this area the texture may still hold older shapes.
    silhouetteArea = area.intersection(clip);
    drawTo(silhouette.get());
    fill(silhouetteArea, {0, 0, 0, 0}, SDL_BLENDMODE_NONE);
}

void GpuCanvas::endSilhouette(Color color)
{
    // Multiplies the colour by the alpha already drawn and drops the old colours: a channel of 200
    // where the shape's alpha is 128 becomes about 100. This must happen while the silhouette is
    // still the target.
    fill(silhouetteArea, color, blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO));
    drawTo(nullptr);
    const SDL_Rect rect = toSdl(silhouetteArea);
    SDL_RenderCopy(renderer.get(), silhouette.get(), &rect, &rect);
}

SDL_Texture* GpuCanvas::textureOf(const SharedPicture& picture)
{
    // Pixels are uploaded only when the entry is new, so a later change to a picture's pixels
    // would not reach its texture.
    const auto [entry, isNew] = textures.try_emplace(picture);
    auto& texture = entry->second;
    if (isNew) {
        std::optional<Picture> gray;
        // The picture is shared and constant, so a copy of it is turned grey.
        if (isGray)
            gray.emplace(*picture).desaturate();
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
            picture->size.width, picture->size.height));
        SDL_UpdateTexture(texture.get(), nullptr, (gray ? *gray : *picture).pixels.data(), picture->pitch());
    }
    return texture.get();
}

SDL_Color GpuCanvas::shade(Color color) const
{
    const std::uint32_t pixel = isGray ? grayPixel(toPixel(color)) : toPixel(color);
    // Takes the ARGB pixel apart: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80.
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

void GpuCanvas::fill(PixelRect area, Color color, SDL_BlendMode mode)
{
    // An empty clip would not hold SDL back, so an empty area has to stop here.
    if (area.isEmpty())
        return;
    const SDL_Color bytes = shade(color);
    const SDL_Rect rect = toSdl(area);
    SDL_SetRenderDrawColor(renderer.get(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_SetRenderDrawBlendMode(renderer.get(), mode);
    SDL_RenderFillRect(renderer.get(), &rect);
}

void GpuCanvas::drawTo(SDL_Texture* target)
{
    SDL_SetRenderTarget(renderer.get(), target);
    // OpenGL's renderer works the scissor out again only for a clip other than the last, and the window's scissor is
    // upside down to a texture's: the same clip on the other target would cut the other rows.
    const PixelRect other{clip.x, clip.y, clip.width + 1, clip.height};
    const SDL_Rect otherRect = toSdl(other);
    SDL_RenderSetClipRect(renderer.get(), &otherRect);
    // Puts the true clip back after the one that is a pixel wider: a clip 800 wide goes to SDL as
    // 801, then as 800.
    setClip(clip);
}

} // namespace vantor
