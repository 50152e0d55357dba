/*
 * Fills a panel or pop-up with the lines that an item's type calls for. show() turns the object
 * on, hides what the last item left, writes the name and then branches on the type, and write()
 * turns on again each line that gets text. A pop-up is fitted to its visible lines last, since the
 * measuring needs the finished texts. An item of a type that has no branch shows its name alone.
 */
#include "ui/bag/ItemDetails.h"

#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "hotel/fight/WeaponsChecker.h"
#include "hotel/hero/Meals.h"
#include "ui/bag/Items.h"
#include "ui/common/Palette.h"

#include <fmt/ranges.h>

namespace vantor {
namespace {

constexpr std::string_view poisonDamage = "8";
constexpr std::string_view damageMark = "XXX";

// Turns the label on as well, because hideLines() has switched off all but the name before an item
// is written.
void write(Label& label, std::string text, Color color)
{
    label.text = std::move(text);
    label.color = color;
    label.object().setActive(true);
}

/// Such as "dex(6) str(8) ".
std::string skillNeeds(const ItemConfig& weapon)
{
    // Levels stay text, and "0" means no need, so a weapon with three zeros gives an empty string.
    // A space follows each skill but spd: levels 6, 0 and 3 give "dex(6) spd(3)".
    std::string needs;
    for (const std::string_view skill : {"dex", "str", "spd"}) {
        if (const std::string level = weapon.getDataValue(skill); level != "0")
            needs += fmt::format("{}({}){}", skill, level, skill == "spd" ? "" : " ");
    }
    return needs;
}

/// What half damage costs a weapon's holder, in words: "Half damage until you have Dexterity 13, Speed 11".
std::string halfDamageHint(const ItemConfig& weapon)
{
    constexpr std::pair<std::string_view, std::string_view> skillNames[]
        = {{"dex", "Dexterity"}, {"str", "Strength"}, {"spd", "Speed"}};
    std::vector<std::string> wanted;
    for (const auto& [skill, name] : skillNames) {
        if (const std::string level = weapon.getDataValue(skill); level != "0")
            wanted.push_back(fmt::format("{} {}", localize(name), level));
    }
    std::string hint = localize("half_damage_needs");
    // A localized text without the mark stands as it is. Just the first mark is replaced here,
    // while poisonWarning() replaces them all.
    if (const size_t at = hint.find(damageMark); at != std::string::npos)
        hint.replace(at, damageMark.size(), fmt::format("{}", fmt::join(wanted, ", ")));
    return hint;
}

std::string descriptionOf(const ItemConfig& item)
{
    return localize("InventoryItemDescription: " + item.getDataValue("description"));
}

std::string poisonWarning(const ItemConfig& food)
{
    std::string text = descriptionOf(food);
    // Searching on from the same spot is enough, since the "8" put there cannot begin a new mark,
    // and each pass removes one, so the loop ends.
    for (size_t at = text.find(damageMark); at != std::string::npos; at = text.find(damageMark, at))
        text.replace(at, damageMark.size(), poisonDamage);
    // Nothing is put between the chance and the description, so a sign or space after the number
    // has to come from the localized text.
    return std::to_string(Meals::poisonChance) + text;
}

} // namespace

void ItemDetails::show(const ItemConfig& item)
{
    setShown(true);
    hideLines();
    descriptionItemName->text = Items::nameOf(item);
    if (icon)
        icon->setSprite(item.getDataValue("name"));

    const std::string type = item.getDataValue("type");
    if (type == "weapon") {
        showWeapon(item);
    } else if (type == "food") {
        showFood(item);
    } else if (type == "medical") {
        showValue("Health", item.getDataValue("health"));
        showDescription(item, Palette::green);
    } else if (type == "upgrades" || (type == "others" && place == Place::CraftSlot)) {
        // Type "others" is described in a craft slot and nowhere else; in the other places it
        // keeps to its name.
        showDescription(item, Palette::green);
    }
    if (isPopup())
        fitPlateToLines();
}

void ItemDetails::setShown(bool isShown)
{
    object().setActive(isShown);
    if (hint)
        hint->setActive(!isShown);
}

/// Stacks the lines that are shown, and sizes the pop-up around them.
void ItemDetails::fitPlateToLines()
{
    constexpr float margin = 12;
    // Doubles as the distance from the top of the plate down to the next line.
    float height = margin;
    for (Label* line : {descriptionItemName.get(), descriptionItemParam.get(), descriptionItemBlow.get(),
             descriptionItemSkills.get(), descriptionDescription.get()}) {
        // Being active is not enough: a weapon that needs no skills has its skills line turned on
        // but empty, and it must leave no gap.
        if (!line || !line->object().isActive() || line->text.empty())
            continue;
        const float lineHeight = line->bounds().size().y;
        // Negative because lines go downwards, with half a line added to reach its middle: the
        // first line, 20 high, lands at -12 - 10 = -22, and a second like it at -42.
        line->object().localPosition.y = -height - lineHeight / 2;
        height += lineHeight;
    }
    height += margin;
    object().require<Sprite>().size.y = height;
    // Raises the content by half the plate, from its middle to its top edge, where the offsets
    // above start: two lines of 20 make a plate of 64, so 32.
    object().child("info_content").localPosition.y = height / 2;
}

void ItemDetails::hideLines()
{
    // The name is left out, since show() writes it for every item.
    for (Label* line : {descriptionItemParam.get(), descriptionItemBlow.get(), descriptionItemSkills.get(),
             descriptionDescription.get()}) {
        if (line)
            line->object().setActive(false);
    }
    for (GameObject* mark : {bonus, halfDamage}) {
        if (mark)
            mark->setActive(false);
    }
}

void ItemDetails::showWeapon(const ItemConfig& item)
{
    const WeaponDamage damage = WeaponsChecker::getDamageForWeapon(item.getDataValue("name"));
    const bool isMastered = damage.skill_condition;
    std::string needs = skillNeeds(item);
    // The heading goes before real needs alone; otherwise the line would no longer be empty and
    // fitPlateToLines() would give it room.
    if (isPopup() && !needs.empty())
        needs = fmt::format("{}: {}", localize("Skills"), needs);

    write(*descriptionItemParam, Items::damageLine(damage.base_damage_min, damage.base_damage_max),
        isMastered ? Palette::cream : Palette::red);
    if (descriptionItemBlow)
        write(*descriptionItemBlow, Items::blowLine(item.getDataValue("name")), Palette::cream);
    write(*descriptionItemSkills, needs, isMastered ? Palette::teal : Palette::red);
    if (isPopup())
        showDescription(item, Palette::cream);

    // hideLines() has turned both marks off, so at most one shows, and none where the panel lacks
    // the one chosen.
    if (GameObject* mark = isMastered ? bonus : halfDamage)
        mark->setActive(true);
    if (const GameObject* hint = halfDamage ? halfDamage->find("hint") : nullptr; hint && !isMastered)
        hint->require<Label>().text = halfDamageHint(item);
    if (bonus)
        bonus->child<Label>("TextMesh0").text = "+" + floatText(damage.bonus);
}

void ItemDetails::showFood(const ItemConfig& item)
{
    showValue("Hunger", item.getDataValue("energy"));
    // Looks for "bad" anywhere in the catalog's description key, not in the localized text, so the
    // player's language does not change the outcome.
    if (item.getDataValue("description").find("bad") != std::string::npos)
        write(*descriptionDescription, poisonWarning(item), Palette::red);
    else
        showDescription(item, isPopup() ? Palette::cream : Palette::green);
}

void ItemDetails::showValue(std::string_view key, std::string_view value)
{
    write(*descriptionItemParam, fmt::format("{}: {}", localize(key), value),
        isPopup() ? Palette::cream : Palette::green);
}

void ItemDetails::showDescription(const ItemConfig& item, Color color)
{
    // Without a description key the line stays hidden, as hideLines() left it.
    if (!item.getDataValue("description").empty())
        write(*descriptionDescription, descriptionOf(item), color);
}

void ItemDetails::describe(Fields& fields)
{
    // These names follow the order of Place's values, so a new place belongs at the same position
    // in both lists.
    fields("place", place, {"inventory", "recipe_list", "craft_slot", "recipe"});
    fields("descriptionItemName", descriptionItemName);
    fields("descriptionItemParam", descriptionItemParam);
    fields("descriptionItemSkills", descriptionItemSkills);
    fields("descriptionDescription", descriptionDescription);
    fields("hint", hint);
    fields("icon", icon);
    fields("bonus", bonus);
    fields("halfDamage", halfDamage);
    fields("descriptionItemBlow", descriptionItemBlow);
}

} // namespace vantor
