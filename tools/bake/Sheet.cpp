/*
 * Reads the sprites of one SVG file and sorts them into a sheet for each collection they belong
 * to. Each sprite gets its own document, whose hash is its key, and the sheet's key is made from
 * those of its sprites.
 */
#include "Sheet.h"

#include "Cache.h"
#include "SvgFile.h"

#include <sstream>

namespace vantor::bake {

namespace {

// A missing attribute gives nothing, but an incomplete one is an error. The numbers are separated
// by white space; "1,2,3,4" fails at the first comma.
std::optional<std::array<float, 4>> fourNumbers(pugi::xml_attribute attribute, const Location& location)
{
    if (!attribute)
        return {};
    std::array<float, 4> numbers{};
    std::istringstream in(attribute.value());
    if (!(in >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw location.error(std::string(attribute.name()) + " takes four numbers");
    return numbers;
}

SpriteSource readSprite(pugi::xml_node node, const SvgFile& file, const SvgFile& materials)
{
    SpriteSource sprite{SvgFile::nameOf(node), file.locate(node), file.documentFor(node, materials)};
    sprite.key = Cache::keyOf(sprite.svg);
    sprite.slice = fourNumbers(node.attribute("data-slice"), sprite.location);
    if (const auto box = fourNumbers(node.attribute("data-box"), sprite.location)) {
        const auto [x, y, width, height] = *box;
        sprite.box = Box::around(x, y, width, height);
    }
    return sprite;
}

} // namespace

std::vector<Sheet> Sheet::read(const fs::path& file, const SvgFile& materials)
{
    const SvgFile svg(file);
    const std::string home = file.parent_path().filename();
    std::map<std::string, std::vector<SpriteSource>> spritesByCollection;
    for (auto node : svg.sprites()) {
        // A sprite that names no collection goes to the one called after the file's folder.
        const std::string collection = node.attribute("data-collection").as_string(home.c_str());
        spritesByCollection[collection].push_back(readSprite(node, svg, materials));
    }

    std::vector<Sheet> sheets;
    for (auto& [collection, sprites] : spritesByCollection) {
        // The keys are joined in the order of the file, so moving a sprite changes the sheet's key
        // too.
        std::string keys = "sheet";
        for (const auto& sprite : sprites)
            keys += sprite.key;
        // In ui/buttons.svg, the sheet for ui is named buttons, and one for another collection
        // ui_buttons.
        const std::string name = (collection == home ? "" : home + "_") + file.stem().string();
        sheets.push_back({collection, name, Cache::keyOf(keys), std::move(sprites)});
    }
    return sheets;
}

} // namespace vantor::bake
