#include "Sheet.h"

#include "Cache.h"
#include "SvgFile.h"

#include <sstream>

namespace vantor::bake {

namespace {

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

Sheet Sheet::read(const fs::path& file, const SvgFile& materials)
{
    const SvgFile svg(file);
    Sheet sheet{file.parent_path().filename(), file.stem()};
    std::string keys = "sheet";
    for (auto node : svg.sprites()) {
        sheet.sprites.push_back(readSprite(node, svg, materials));
        keys += sheet.sprites.back().key;
    }
    sheet.key = Cache::keyOf(keys);
    return sheet;
}

} // namespace vantor::bake
