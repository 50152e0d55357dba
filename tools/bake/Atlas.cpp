/*
 * Lays a sheet's drawings out on pages and saves these at two scales with a JSON index, all inside
 * one cache entry. `packAtlas` collects the drawings, `arrange` gives each a page and a padded
 * cell, and `writeAtlas` paints the cells and records them through `describe`. Layout is in units;
 * only painting multiplies by `pixelsPerUnit`.
 */
#include "Atlas.h"

#include "Drawing.h"
#include "Shelves.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vantor::bake {

namespace {

constexpr int pageSide = 1024;
constexpr int padding = 2;

// `source` points into the sheet, which must outlive this.
struct Placed {
    const SpriteSource* source;
    Drawing drawing;
    std::size_t page = 0;
    Box cell;
};

std::vector<Shelves> arrange(std::vector<Placed>& sprites)
{
    // Tallest first, so that neighbours on a shelf waste little height; equal heights keep the
    // sheet's order.
    std::ranges::stable_sort(sprites, std::greater(), [](const Placed& sprite) { return sprite.drawing.box.height; });
    std::vector<Shelves> pages;
    for (auto& sprite : sprites) {
        const Box size = sprite.drawing.box.grown(padding);
        // Only the last page is tried. A sprite too tall for any page still gets a fresh one, as
        // nothing here rejects it.
        if (pages.empty() || pages.back().next(size.width, size.height).y + size.height > pageSide)
            pages.emplace_back(pageSide);
        sprite.page = pages.size() - 1;
        sprite.cell = pages.back().place(size.width, size.height);
    }
    return pages;
}

nlohmann::json describe(const Placed& sprite)
{
    const Box at = sprite.cell.grown(-padding);
    // The area excludes the padding. The pivot is the drawing's origin measured from the area's
    // corner: a box at (-12, -30) gives (12, 30).
    nlohmann::json entry{{"page", sprite.page}, {"area", {at.x, at.y, at.width, at.height}},
        {"pivot", {-sprite.drawing.box.x, -sprite.drawing.box.y}}};
    if (sprite.source->slice)
        entry["slice"] = *sprite.source->slice;
    return entry;
}

void writeAtlas(std::vector<Placed> sprites, const fs::path& folder)
{
    const auto pages = arrange(sprites);
    // An object from the start, so that a sheet without sprites writes {} rather than null, which
    // could not be merged into a collection's index.
    auto index = nlohmann::json::object();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        Bitmap bitmap(pages[page].width * pixelsPerUnit, pages[page].height * pixelsPerUnit);
        for (const auto& sprite : sprites) {
            if (sprite.page != page)
                continue;
            const Box at = sprite.cell.grown(-padding).scaled(pixelsPerUnit);
            // Fills the whole cell, so the padding repeats the sprite's edge pixels and filtering
            // at the border picks up no neighbour.
            bitmap.fill(sprite.cell.scaled(pixelsPerUnit), sprite.drawing.bitmap, at.x, at.y);
            index[sprite.source->name] = describe(sprite);
        }
        bitmap.save(folder / fmt::format("{}@2x.png", page));
        bitmap.halved().save(folder / fmt::format("{}.png", page));
    }
    writeFile(folder / atlasIndexFile, index.dump());
}

} // namespace

fs::path packAtlas(const Sheet& sheet, const Cache& cache)
{
    return cache.entry(sheet.key, [&](const fs::path& entry) {
        std::vector<Placed> sprites;
        for (const auto& source : sheet.sprites)
            sprites.push_back({&source, Drawing::of(source, cache)});
        writeAtlas(std::move(sprites), entry);
    });
}

} // namespace vantor::bake
