#include "hotel/loot/UI_PC_LootItemNamePopup.h"

#include "engine/scene/Scenes.h"
#include "hotel/loot/LootItem.h"

namespace vantor {
namespace {

constexpr Vec2 firstLine{100, -80};
constexpr float lineHeight = 20;
constexpr float secondsShown = 2;

} // namespace

void UI_PC_LootItemNamePopup::add(std::string_view lootName)
{
    GameObject* bag = LootItem::bagIcon();
    if (!bag)
        return;
    const auto linesShown = std::ranges::count_if(
        bag->children(), [](const GameObject* child) { return child->get<UI_PC_LootItemNamePopup>() != nullptr; });

    GameObject& line = Scenes::instantiate("UI/ui_loot_name_popup", bag);
    line.localPosition = {firstLine.x, firstLine.y + lineHeight * static_cast<float>(linesShown), 0};
    auto& popup = line.require<UI_PC_LootItemNamePopup>();
    popup.textItem->text = fmt::format("+ {}", lootName);
    // A delayed call, since the bag may be hidden by now.
    popup.callAfter(secondsShown, [&line] { line.destroy(); });
}

void UI_PC_LootItemNamePopup::describe(Fields& fields)
{
    fields("textItem", textItem);
}

} // namespace vantor
