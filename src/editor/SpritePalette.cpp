/*
 * Builds a grid of clickable pictures from the sprite library and marks the chosen ones. `fill`
 * puts the sprites that the rules name ahead of the rest and makes a cell for each; a click on a
 * cell raises `onPicked` with its sprite. Each cell object is named after its sprite, and
 * `highlight` compares those names with the ones it is given.
 */
#include "editor/SpritePalette.h"

#include "editor/RulesFile.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/UiItem.h"

#include <set>

namespace vantor {
namespace {

constexpr int columns = 5;
constexpr float cellPitch = 80;
constexpr Vec2 pictureRoom{62, 46};

} // namespace

void SpritePalette::fill(const pugi::xml_document& rules)
{
    std::set<std::string> inRules;
    for (const pugi::xpath_node& var : rules.select_nodes("//var"))
        inRules.insert(var.node().attribute("name").value());

    const std::string prefix = fmt::format("{}/", RulesFile::varCollection);
    std::vector<std::string> sprites;
    for (const std::string& path : SpriteLibrary::get().names()) {
        if (path.starts_with(prefix) && !path.ends_with("_used"))
            sprites.push_back(path.substr(prefix.size()));
    }
    // Stable, so that the used and the unused sprites each keep the library's order.
    std::ranges::stable_partition(sprites, [&inRules](const std::string& name) { return inRules.contains(name); });

    int count = 0;
    for (const std::string& sprite : sprites)
        addCell(sprite, count++);
    // Rounds up, so that a part-filled last row can be scrolled to: 11 sprites give (11 + 4) / 5 =
    // 3 rows, a length of 240.
    const int rows = (count + columns - 1) / columns;
    object().require<ScrollArea>().setContentLength(static_cast<float>(rows) * cellPitch);
}

void SpritePalette::addCell(const std::string& sprite, int index)
{
    const int row = index / columns;
    GameObject& cell = Scenes::instantiate("random_editor/palette_cell", &object().child("cells"), sprite);
    // Rows go downwards, hence the minus: index 7 is column 2 of row 1, at x 160 and y -80.
    cell.localPosition = {static_cast<float>(index % columns) * cellPitch, static_cast<float>(-row) * cellPitch, -1};
    cell.child<Label>("name").text = sprite;
    cell.require<UiItem>().onClick.add(this, [this, sprite] { onPicked.raise(sprite); });

    auto& picture = cell.child<Sprite>("frame/picture");
    picture.setSprite(sprite);
    const Rect bounds = picture.bounds();
    // The tighter side decides, and the 1 keeps small pictures from being enlarged: 124 by 46
    // gives min(1, 0.5, 1) = 0.5.
    const float scale = std::min({1.f, pictureRoom.x / bounds.size().x, pictureRoom.y / bounds.size().y});
    picture.object().localPosition = {-bounds.center().x, -bounds.center().y, 0};
    cell.child("frame").localScale = {scale, scale};
}

void SpritePalette::highlight(const std::vector<std::string>& names)
{
    for (GameObject* cell : object().child("cells").children())
        cell->require<Sprite>().setSprite(std::ranges::count(names, cell->name()) > 0 ? "slot_selected" : "slot");
}

} // namespace vantor
