/*
 * Lays a figure's animations out as rows of frames and paints them on one page. The constructor
 * plays every frame once to measure a cell for each row and add up the page size; drawing then
 * poses the same frames again inside those cells. Both passes pose the one shared figure, which is
 * left at the last frame shown.
 */
#include "FilmStrips.h"

#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/text/Label.h"
#include "platform/SoftwareCanvas.h"

namespace vantor {
namespace {

constexpr float captionHeight = 14;
constexpr Rect smallestCell{{-30, -4}, {30, 4}};
constexpr Color paper = Color::bytes(104, 98, 84);
constexpr Color ink = Color::bytes(27, 21, 20);

} // namespace

FilmStrips::FilmStrips(SkeletonAnimation& figure, const std::vector<std::string>& animations, int frames)
    : figure(figure)
    , frames(frames)
{
    for (const std::string& animation : animations) {
        Rect cell = smallestCell;
        for (int frame = 0; frame < frames; ++frame) {
            show(animation, frame);
            // The cell only grows, from a smallest size that leaves room for the ground line and
            // tick, so one cell fits every frame of the row.
            cell = cell.enclosing(figure.bounds());
        }
        rows.push_back({animation, cell});
        pageSize = {std::max(pageSize.x, cell.size().x * frames), pageSize.y + cell.size().y + captionHeight};
    }
}

Picture FilmStrips::draw(float zoom)
{
    SoftwareCanvas canvas({static_cast<int>(pageSize.x * zoom), static_cast<int>(pageSize.y * zoom)});
    // Another pass follows as long as finishLoading() returns true, and the last one gives the
    // picture.
    do {
        canvas.beginFrame(paper, false);
        // The negative y scale makes up positive, so rows go down the page as `top` falls below 0.
        Painter painter(canvas, Affine::placing({}, 0, {zoom, -zoom}));
        float top = 0;
        for (const Row& row : rows) {
            drawRow(painter, row, top);
            top -= row.cell.size().y + captionHeight;
        }
        canvas.endFrame();
    } while (SpriteLibrary::get().finishLoading());
    return canvas.picture();
}

float FilmStrips::show(const std::string& animation, int frame)
{
    if (!figure.hasAnimation(animation))
        throw GameError(fmt::format("{} has no animation '{}'", figure.skeletonName(), animation));
    figure.play(animation, false);
    // The last frame falls on the very end: 9 frames of a 2 second animation are 0.25 apart, from
    // 0 to 2. The max keeps a single frame from dividing by zero.
    const float moment = figure.duration() * frame / std::max(1, frames - 1);
    figure.seek(moment);
    return moment;
}

void FilmStrips::drawRow(Painter& painter, const Row& row, float top)
{
    const TextStyle style{.size = 11, .align = TextStyle::Align::Left};
    const Rect& cell = row.cell;
    for (int frame = 0; frame < frames; ++frame) {
        const float moment = show(row.animation, frame);
        // Puts the cell's left edge at frame times width: with x from -30 to 30, frame 1 has its
        // origin at 90 and covers 60 to 120.
        const Vec2 origin{cell.size().x * frame - cell.min.x, top - captionHeight - cell.max.y};
        painter.beginObject(Affine::placing(origin), 1);
        painter.drawLine({cell.min.x, 0}, {cell.max.x, 0}, ink);
        painter.drawLine({0, 0}, {0, smallestCell.min.y}, ink);
        figure.draw(painter);
        const std::string caption = frame == 0 ? row.animation : fmt::format("{:.2f}", moment);
        painter.drawText(caption, style, Affine::placing({cell.min.x + 2, cell.max.y + captionHeight / 2}), {});
    }
}

} // namespace vantor
