/*
 * Offers the perks in two rows, built from the `perks` table, and keeps one choice for each.
 * Pressing a perk opens its description, where "yes" takes it and "no" only closes the
 * description. The choices stay in this object until "start" writes them to the settings and
 * raises onYes_evnt; "back" raises onNo_evnt and writes nothing.
 */
#include "menus/main/UI_PC_ModsMenu.h"

#include "core/db/DbManager.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"

namespace vantor {
namespace {

constexpr std::string_view passiveRow = "passive";
constexpr std::string_view activeRow = "active";
constexpr float itemSpacing = 82;

} // namespace

void UI_PC_ModsMenu::onCreated()
{
    object().child<UiItem>("start").onClick.add(this, &UI_PC_ModsMenu::ok);
    object().child<UiItem>("back").onClick.add(this, [this] { onNo_evnt.raise(*this); });
    // Relies on offer() having set the item, which it does before it shows the description that
    // holds this button.
    description().child<UiItem>("yes").onClick.add(this, [this] { choose(*offered); });
    description().child<UiItem>("no").onClick.add(this, [this] { description().setActive(false); });
    fillRow(passiveRow);
    fillRow(activeRow);
}

void UI_PC_ModsMenu::fillRow(std::string_view type)
{
    GameObject& row = object().child(type);
    const std::vector<DbObject> perks = db().fetch("perks", "type", type);
    // Runs one place further than the records, since place 0 is the choice of none. Place 3
    // therefore takes perks[2] and stands at x = 246.
    for (size_t place = 0; place <= perks.size(); ++place) {
        GameObject& slot = Scenes::instantiate("Menu/perk", &row, fmt::format("perk_{}", place));
        slot.localPosition.x = itemSpacing * static_cast<float>(place);
        auto& item = slot.require<UI_PC_ModsMenuItem>();
        item.configurate(place == 0 ? nullptr : &perks[place - 1]);
        // The choice of none has nothing to describe, so it is taken at the first press.
        item.onPressed.add(this, place == 0 ? &UI_PC_ModsMenu::choose : &UI_PC_ModsMenu::offer);
    }
}

void UI_PC_ModsMenu::offer(UI_PC_ModsMenuItem& item)
{
    offered = item;
    description().child<Sprite>("icon").setSprite(item.perkName);
    description().child<Label>("name_txt").text = localize("perk_name: " + item.perkName);
    description().child<Label>("description_txt").text = localize("perk_desc: " + item.perkName);
    description().setActive(true);
}

void UI_PC_ModsMenu::choose(UI_PC_ModsMenuItem& item)
{
    // The row is found from the pressed slot, so one method serves both rows, and a choice in one
    // leaves the other alone. The slot for none has an empty perkName, which clears that row's
    // choice.
    const GameObject& row = *item.object().parent();
    for (GameObject* slot : row.children())
        slot->require<UI_PC_ModsMenuItem>().setSelected(slot == &item.object());
    (row.name() == passiveRow ? choosedPassiveName : choosedActiveName) = item.perkName;
    description().setActive(false);
}

void UI_PC_ModsMenu::ok()
{
    // Both must be stored before the event, since the main menu reads them from the settings while
    // handling it.
    SettingsManager::getI().setPassivePerk(choosedPassiveName);
    SettingsManager::getI().setActivePerk(choosedActiveName);
    onYes_evnt.raise(*this);
}

} // namespace vantor
