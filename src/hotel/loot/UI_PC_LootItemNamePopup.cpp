#include "hotel/loot/UI_PC_LootItemNamePopup.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Plate.h"
#include "hotel/loot/LootItem.h"

namespace vantor {
namespace {

constexpr Vec2 firstLine{100, -80};
constexpr float lineHeight = 20;
constexpr float secondsShown = 2;
/// Room around the text on its plate, in view units.
constexpr float platePadding = 8;

bool isLine(const GameObject* object)
{
    return object->get<UI_PC_LootItemNamePopup>() != nullptr;
}

} // namespace

void UI_PC_LootItemNamePopup::add(std::string_view lootName)
{
    GameObject* bag = LootItem::bagIcon();
    if (!bag)
        return;
    const auto linesShown = std::ranges::count_if(bag->children(), isLine);

    GameObject& line = Scenes::instantiate("UI/ui_loot_name_popup", bag);
    line.localPosition = {firstLine.x, firstLine.y + lineHeight * static_cast<float>(linesShown), 0};
    auto& popup = line.require<UI_PC_LootItemNamePopup>();
    popup.textItem->text = fmt::format("+ {}", lootName);
    fitPlate(*popup.plate, *popup.textItem, platePadding);
    // A delayed call, since the bag may be hidden by now.
    popup.callAfter(secondsShown, &UI_PC_LootItemNamePopup::leave);
}

/// The lines above move down into its place, so that the next line, which comes by their count, takes a free one.
void UI_PC_LootItemNamePopup::leave()
{
    const float y = object().localPosition.y;
    for (GameObject* other : object().parent()->children()) {
        if (other != &object() && isLine(other) && other->localPosition.y > y)
            other->localPosition.y -= lineHeight;
    }
    object().destroy();
}

void UI_PC_LootItemNamePopup::describe(Fields& fields)
{
    fields("textItem", textItem);
    fields("plate", plate);
}

} // namespace vantor
