#include "ui/dialogs/UI_PC_ElevatorDialog.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "core/services/AchievementsManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"
#include "hotel/objects/InteractiveElectricityShield.h"

namespace vantor {
namespace {

constexpr int successChance = 80;
constexpr int lossChance = 30;

/// "" when the bag holds neither a material nor a weapon.
std::string itemToLose(CharacterData& model)
{
    for (const std::string_view type : {"material", "weapon"}) {
        for (const DbObject& row : model.getInventory()) {
            const DbObject* item = GameItemsDataManager::getI().getDataForItemWithName(row.getDataValue("identity"));
            if (item && item->getDataValue("type") == type)
                return row.getDataValue("identity");
        }
    }
    return "";
}

/// What the stomach cannot pay, health does, though never with his life.
void payForWork(CharacterData& model, float cost)
{
    const float unpaid = cost - model.food();
    model.setFood(std::max(0.f, -unpaid));
    if (unpaid > 0)
        model.setHealth(model.health() > unpaid ? model.health() - unpaid : 1);
}

void tellOutcome(const std::string& phrase, const std::string& lostItem)
{
    if (lostItem.empty()) {
        hero().talker->talk(phrase, 4);
        return;
    }
    std::string line = localize("Talk: " + phrase + "_losed_item");
    fillBlank(line, localize("InventoryItemName: " + lostItem));
    hero().talker->talk(line, 5, false);
}

} // namespace

void UI_PC_ElevatorDialog::SureAction()
{
    CharacterData& model = hero().model();
    const int cost = rnd.next(5, 15);
    const bool isRepaired = rnd.next(101) < successChance;
    const std::string lost = rnd.next(101) < lossChance ? itemToLose(model) : "";

    payForWork(model, static_cast<float>(cost));
    if (isRepaired) {
        shield->repair(lost);
        unlockAchievement(Achievement::FuseBoxBodged);
    } else if (!lost.empty()) {
        model.removeInventoryItem(lost);
        hero().addLostItemInfo(lost);
    }
    tellOutcome(isRepaired ? "electricity_shield_repaired" : "electricity_shield_repair_failed", lost);
    post(Notifications::UPDATE_CHARACTER_STATS, this);
    Close();
}

void UI_PC_ElevatorDialog::Close()
{
    post(Notifications::UI_HIDE_ELEVATOR_DIALOG, this);
}

} // namespace vantor
