/*
 * Draws sprites in rows on one picture, each with a caption and a cross on its pivot. The first
 * pass fetches the drawings and gives each a cell on the shelves. Only then is the size of the
 * picture known, so painting waits for a second pass.
 */
#include "ContactSheet.h"

#include "Drawing.h"
#include "Shelves.h"

#include <fmt/core.h>

namespace vantor::bake {

namespace {

constexpr int rowWidth = 2100;
constexpr int gap = 8;
constexpr int captionSize = 17;
constexpr int captionLetterWidth = 7;

struct Exhibit {
    std::string caption;
    Drawing drawing;
    Box cell;
};

void paint(cairo_t* context, Exhibit& exhibit)
{
    constexpr int arm = 5;
    // Without the gap, the cell holds the bitmap and one caption line below it, whose bottom edge
    // is the text's baseline.
    const Box at = exhibit.cell.grown(-gap);
    const Box box = exhibit.drawing.box.scaled(pixelsPerUnit);
    cairo_set_source_surface(context, cairo_get_target(exhibit.drawing.bitmap.draw().get()), at.x, at.y);
    cairo_paint(context);

    cairo_set_source_rgb(context, 0.92, 0.89, 0.75);
    cairo_move_to(context, at.x, at.y + at.height);
    cairo_show_text(context, exhibit.caption.c_str());

    cairo_set_source_rgb(context, 1, 0.2, 0.9);
    // The box counts from the pivot, so the pivot lies at minus its corner: a left edge at -10
    // units becomes -20 pixels, and the cross is centred 20 pixels right of the bitmap's edge.
    cairo_rectangle(context, at.x - box.x - arm, at.y - box.y, 2 * arm + 1, 1);
    cairo_rectangle(context, at.x - box.x, at.y - box.y - arm, 1, 2 * arm + 1);
    cairo_fill(context);
}

} // namespace

Bitmap drawContactSheet(const std::vector<Sheet>& sheets, const Cache& cache)
{
    Shelves shelves(rowWidth);
    std::vector<Exhibit> exhibits;
    for (const auto& sheet : sheets) {
        for (const auto& source : sheet.sprites) {
            Drawing drawing = Drawing::of(source, cache);
            std::string caption = fmt::format("{} {}x{}", source.name, drawing.box.width, drawing.box.height);
            // A long caption widens the cell: 20 characters reserve 140 pixels, even over a bitmap
            // of 60.
            const int width = std::max(drawing.bitmap.width, int(caption.size()) * captionLetterWidth);
            const Box cell = shelves.place(width + 2 * gap, drawing.bitmap.height + captionSize + 2 * gap);
            exhibits.push_back({std::move(caption), std::move(drawing), cell});
        }
    }

    Bitmap picture(shelves.width, shelves.height);
    const auto context = picture.draw();
    cairo_set_source_rgb(context.get(), 0.27, 0.26, 0.27);
    cairo_paint(context.get());
    cairo_select_font_face(context.get(), "PT Sans Narrow", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), captionSize);
    for (auto& exhibit : exhibits)
        paint(context.get(), exhibit);
    return picture;
}

} // namespace vantor::bake
