#include "engine/graphics/FilmGrain.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace vantor {

namespace {

constexpr int tileSide = 256;
constexpr int framesPerJump = 3;
constexpr int linesPerSpeck = 540; ///< Specks grow with the screen.
constexpr int darkestPercent = 30;
constexpr int lightestPercent = 9;

} // namespace

// The grain has seeds of its own: whether a frame is drawn must not change the game.
FilmGrain::FilmGrain()
{
    Picture specks({tileSide, tileSide});
    Random random(1);
    for (auto& pixel : specks.pixels) {
        const bool isLight = random.next(2) == 0;
        const float alpha = static_cast<float>(random.next(isLight ? lightestPercent : darkestPercent)) / 100;
        pixel = toPixel(isLight ? Color{1, 1, 1, alpha} : Color{0, 0, 0, alpha});
    }
    tile = std::make_shared<const Picture>(std::move(specks));
}

void FilmGrain::draw(Canvas& canvas) const
{
    const auto [width, height] = canvas.size();
    const int side = tileSide * std::max(1, height / linesPerSpeck);
    Random random(Time::frame() / framesPerJump);
    canvas.setClip({0, 0, width, height});
    for (int y = -random.next(side); y < height; y += side) {
        for (int x = -random.next(side); x < width; x += side)
            canvas.draw(tile, {tile->area(), Affine::placing({float(x), float(y)}, 0, {float(side), float(side)})});
    }
}

} // namespace vantor
