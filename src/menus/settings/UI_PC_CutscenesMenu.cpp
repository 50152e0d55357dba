/*
 * Opens or locks the gallery's buttons by the records of the `cutscenes` table, and plays the one
 * that is clicked. The records are read when the menu is created.
 */
#include "menus/settings/UI_PC_CutscenesMenu.h"

#include "core/boot/SceneNames.h"
#include "core/db/DbManager.h"
#include "core/saves/CutscenesManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiItem.h"

namespace vantor {
namespace {

bool isUnlocked(std::string_view cutscene)
{
    // The fourth ending has no record: it marks the third's.
    const bool isFourth = cutscene == "end_4";
    const std::string mark
        = db().require("cutscenes", "name", isFourth ? "end_3" : cutscene).getDataValue("is_unlocked");
    // One mark answers for two endings: "True" opens "end_3" alone, while "Truely" opens both
    // "end_3" and "end_4".
    return mark == "Truely" || (mark == "True" && !isFourth);
}

void play(const UiItem& button)
{
    CutscenesManager::getI().cutsceneForShow = button.name();
    // Makes CutscenesShowcase give no reward and return to the main menu at the end, without
    // generating a tower.
    CutscenesManager::getI().isShowcaseMode = true;
    Scenes::loadInBackground(SceneNames::cutscenesLoader);
}

} // namespace

void UI_PC_CutscenesMenu::onCreated()
{
    object().child<UiItem>("close").onClick.add(this, [this] { onBack_evnt.raise(*this); });
    for (GameObject* button : object().child("list").children()) {
        const bool isOpen = isUnlocked(button->name());
        button->child("icon").setActive(isOpen);
        button->child("locked").setActive(!isOpen);
        button->require<UiItem>().setClickable(isOpen);
        button->require<UiItem>().onClick.add(this, &play);
    }
}

} // namespace vantor
