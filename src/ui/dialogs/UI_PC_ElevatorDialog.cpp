/*
 * Replaces the sure menu's yes and close steps for a repair without the part. The shield rolls the
 * outcome with rnd, the hero tells it, a stats update is posted and the dialog closes.
 */
#include "ui/dialogs/UI_PC_ElevatorDialog.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "hotel/objects/InteractiveElectricityShield.h"

namespace vantor {
namespace {

void tellOutcome(const std::string& phrase, const std::string& lostItem)
{
    if (lostItem.empty()) {
        hero().talker->talk(phrase, 4);
        return;
    }
    // A lost item calls for its own phrase: "electricity_shield_repaired" becomes
    // "electricity_shield_repaired_losed_item", with the item's name put in the blank.
    std::string line = localize("Talk: " + phrase + "_losed_item");
    fillBlank(line, localize("InventoryItemName: " + lostItem));
    hero().talker->talk(line, 5, false);
}

} // namespace

void UI_PC_ElevatorDialog::SureAction()
{
    const InteractiveElectricityShield::Bodge outcome = shield->bodge(rnd);
    tellOutcome(
        outcome.isRepaired ? "electricity_shield_repaired" : "electricity_shield_repair_failed", outcome.lostItem);
    post(Notifications::UPDATE_CHARACTER_STATS, this);
    Close();
}

void UI_PC_ElevatorDialog::Close()
{
    post(Notifications::UI_HIDE_ELEVATOR_DIALOG, this);
}

} // namespace vantor
