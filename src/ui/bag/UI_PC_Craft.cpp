#include "ui/bag/UI_PC_Craft.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/services/AchievementsManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "ui/bag/CraftSlot.h"
#include "ui/bag/Items.h"
#include "ui/bag/Recipes.h"
#include "ui/bag/UI_PC_JournalShowcase.h"
#include "ui/bag/UI_PC_Recipes.h"
#include "ui/common/Palette.h"

namespace vantor {
namespace {

using namespace Notifications;

constexpr int slotCount = 4;
constexpr float resultSeconds = 1;
constexpr std::string_view resultIcon = "result/result_icon";

void grantAchievements(std::string_view category, std::string_view result)
{
    constexpr int kitsForMedic = 3;

    if (category == "weapons")
        unlockAchievement(Achievement::WeaponCrafted);
    if (category == "food" && db().first("home_progress").getDataValue("kitchen") == "4")
        unlockAchievement(Achievement::DishWithBestKitchen);
    if (result == "normal_med" && AchievementsManager::getI().countUp("laborant_count") >= kitsForMedic)
        unlockAchievement(Achievement::ThreeFirstAidKitsCrafted);
}

} // namespace

void UI_PC_Craft::onCreated()
{
    craftButton->onDown.add(this, &UI_PC_Craft::onCraftPressed);
    stopPulse();
    hideResult();
    listen(ClEAR_CRAFT_SLOTS, this, &UI_PC_Craft::clearSlots);
    listen(CRAFT_RECIPE_CLICKED, this, &UI_PC_Craft::onRecipeChosen);
    listen(RESET_CRAFT_RESULT, this, &UI_PC_Craft::hideResult);
}

void UI_PC_Craft::onDisabled()
{
    stopPulse();
}

CraftSlot& UI_PC_Craft::slot(int number) const
{
    return object().child<CraftSlot>(fmt::format("ingredient_{}", number));
}

void UI_PC_Craft::clearSlots()
{
    _prePreparedItems.clear();
    for (int number = 1; number <= slotCount; ++number)
        slot(number).clear();
    needHomeTxt->object().setActive(false);
}

void UI_PC_Craft::onRecipeChosen(Object* sender)
{
    const DbObject recipe = senderAs<UI_PC_Recipes>(sender).selectedRecipe.value();
    post(ClEAR_CRAFT_SLOTS, this);

    int number = 0;
    for (const auto& [identity, isHeld] : Recipes::gather(recipe, hero().model().getInventory())) {
        if (isHeld) {
            _prePreparedItems.push_back(identity);
            slot(++number).setSelectedIdentity(identity);
        } else {
            slot(++number).setAsNotAvailableIdentity(identity);
        }
    }
    needHomeTxt->object().setActive(recipe.getBool("need_home"));
}

void UI_PC_Craft::onCraftPressed()
{
    object().require<EventSounds>().send(tryCraft() ? "craft_succesful" : "craft_fail");
}

bool UI_PC_Craft::tryCraft()
{
    CharacterData& data = hero().model();
    // The slots outlast the window, and he may have lost something since they were filled.
    if (!Recipes::holdsAll(_prePreparedItems, data.getInventory())) {
        clearSlots();
        return false;
    }
    for (const DbObject& recipe : data.getRecipes()) {
        if (!Recipes::matches(recipe, _prePreparedItems))
            continue;
        if (recipe.getBool("need_home") && data.floorName() != homeName) {
            stopPulse();
            pulse = startRoutine(pulseNeedHome());
            return false;
        }
        if (!Recipes::isUnlocked(recipe))
            continue;
        if (recipe.getDataValue("result_identity").empty())
            return false;
        craft(recipe);
        return true;
    }
    return false;
}

void UI_PC_Craft::craft(const DbObject& recipe)
{
    CharacterData& data = hero().model();
    const std::string result = recipe.getDataValue("result_identity");
    const std::string category = recipe.getDataValue("category");
    if (category == "upgrades") {
        VipUpgradesManager::getI().crafted(result);
        post(REFRESH_HOME, this);
    } else {
        data.addInventoryItem(result);
        grantAchievements(category, result);
        showResult(result);
    }

    for (const std::string& item : _prePreparedItems)
        data.removeInventoryItem(item);
    clearSlots();
    if (result == Items::wholePhoto)
        callAfter(resultSeconds, &UI_PC_Craft::showPhoto);
    post(REFRESH_WEAPONS_CHANGER, this); // The weapon in his hand may have been an ingredient.
    post(LAYOUT_CRAFT_RECIPES, this);
}

void UI_PC_Craft::showResult(std::string_view identity)
{
    object().child<Sprite>(resultIcon).setSprite(identity);
    object().child(resultIcon).setActive(true);
    craftButton->object().setActive(false);
    callAfter(resultSeconds, &UI_PC_Craft::hideResult);
}

void UI_PC_Craft::hideResult()
{
    object().child(resultIcon).setActive(false);
    craftButton->object().setActive(true);
}

void UI_PC_Craft::showPhoto()
{
    post(HIDE_INVENTORY, this);
    UI_PC_JournalShowcase& reader = UI_PC_JournalShowcase::inScene();
    reader.nameContent = Items::photoNoteOf(Items::wholePhoto);
    reader.isShowByJournal = false;
    post(UI_SHOW_JOURNAL_SHOWCASE, this);
    post(HIDE_WEAPONS_CHANGER, this);
}

Routine UI_PC_Craft::pulseNeedHome()
{
    constexpr float largestScale = 1.2f;
    constexpr float growthPerFrame = 0.03f;
    constexpr float shrinkingPerFrame = 0.01f;

    needHomeTxt->color = {1, 0, 0};
    needHome->setActive(true);
    float scale = 1;
    for (float step = growthPerFrame; step > 0 || scale > 1; scale += step) {
        if (scale >= largestScale)
            step = -shrinkingPerFrame;
        needHome->localScale = {scale, scale};
        co_await nextFrame();
    }
    stopPulse();
}

void UI_PC_Craft::stopPulse()
{
    pulse.stop();
    needHomeTxt->color = Palette::white;
    needHome->localScale = {1, 1};
    needHome->setActive(false);
}

void UI_PC_Craft::describe(Fields& fields)
{
    fields("craftButton", craftButton);
    fields("needHome", needHome);
    fields("needHomeTxt", needHomeTxt);
}

} // namespace vantor
