/*
 * Reads the chosen SVG sheets, draws their sprites into the cache, and writes either atlas pages
 * with one JSON index per collection or a single contact sheet. The constructor does the reading,
 * the name check and the drawing, so both writers start from sprites that the cache already has.
 * Queued jobs refer to elements of `sheets`, so the list may change only once `jobs.run` has
 * returned.
 */
#include "ArtBake.h"

#include "Atlas.h"
#include "ContactSheet.h"
#include "Drawing.h"
#include "SvgFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace vantor::bake {

ArtBake::ArtBake(const fs::path& art, const std::string& selection, const Cache& cache, Jobs& jobs)
    : cache(cache)
    , jobs(jobs)
{
    const SvgFile materials(art / "materials.svg");
    for (const auto& file : findFiles(art, ".svg")) {
        const fs::path name = file.lexically_relative(art).replace_extension();
        // Passes over files that lie directly in the art folder, `materials.svg` among them.
        if (!name.has_parent_path())
            continue;
        const bool isSelected = selection.empty() || name == selection || name.parent_path() == selection;
        jobs.attempt([&] {
            for (Sheet& sheet : Sheet::read(file, materials)) {
                // A sheet can belong to another collection than its file's path suggests, so a
                // file is read even when its path does not match.
                if (isSelected || sheet.collection == selection)
                    sheets.push_back(std::move(sheet));
            }
        });
    }
    checkNames();
    renderSprites();
}

void ArtBake::writeAtlases(const fs::path& folder)
{
    for (const auto& sheet : sheets)
        jobs.add([&] { packAtlas(sheet, cache); });
    jobs.run();

    OutputFolder output(folder);
    std::map<std::string, nlohmann::json> indexes;
    for (const auto& sheet : sheets) {
        // Asks for the same entry again, this time for its folder.
        const fs::path atlas = packAtlas(sheet, cache);
        const std::string prefix = fmt::format("{}/{}-", sheet.collection, sheet.name);
        for (const auto& page : findFiles(atlas, ".png"))
            output.copy(page, prefix + page.filename().string());
        auto sprites = nlohmann::json::parse(readFile(atlas / atlasIndexFile));
        // Page 0 of a sheet "icons" in "ui" becomes "ui/icons-0", with no extension, so that one
        // index serves the 1x and "@2x" files.
        for (auto& sprite : sprites)
            sprite["page"] = prefix + sprite["page"].dump();
        indexes[sheet.collection].update(sprites);
    }
    for (const auto& [collection, index] : indexes)
        output.write(collection + ".json", index.dump());
    output.removeStaleFiles();
}

void ArtBake::writeContactSheet(const fs::path& png)
{
    if (sheets.empty())
        throw std::runtime_error("there is no such collection or sheet to show");
    drawContactSheet(sheets, cache).save(png);
}

void ArtBake::checkNames()
{
    std::map<std::string, Location> seen;
    for (const auto& sheet : sheets) {
        for (const auto& sprite : sheet.sprites) {
            jobs.attempt([&] {
                // On a duplicate, `emplace` keeps the first location, which the message quotes.
                // Names must differ across a whole collection because its sheets merge into one
                // index, where a later sprite would replace an earlier one.
                const auto [first, isNew] = seen.emplace(sheet.collection + "/" + sprite.name, sprite.location);
                if (!isNew)
                    throw sprite.location.error(first->first + " is already drawn at " + first->second.text());
            });
        }
    }
}

void ArtBake::renderSprites()
{
    for (const auto& sheet : sheets) {
        for (const auto& sprite : sheet.sprites)
            jobs.add([&] { Drawing::prepare(sprite, cache); });
    }
    jobs.run();

    // What failed has been reported; the rest of its sheet is still worth having.
    for (auto& sheet : sheets) {
        // The changed key keeps an atlas that lacks sprites from being stored as the whole
        // sheet's.
        if (std::erase_if(sheet.sprites, [&](const SpriteSource& sprite) { return !cache.has(sprite.key); }) > 0)
            sheet.key += "-partial";
    }
}

} // namespace vantor::bake
