/*
 * Fills a recipe card and runs its pop-up about the result. `configurate` greys a card that is not
 * available, turns an unknown one into a placeholder and gives an upgrade its level picture.
 * Resting the pointer for 0.8 seconds opens the pop-up; leaving, pressing or disabling the card
 * cancels the wait and closes it. A click is passed on through `onUp_evnt`.
 */
#include "ui/bag/UI_PC_Recipe.h"

#include "engine/graphics/Clip.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/progression/VipUpgradesManager.h"
#include "ui/bag/ItemDetails.h"
#include "ui/bag/Items.h"

namespace vantor {

void UI_PC_Recipe::onCreated()
{
    constexpr float restSeconds = 0.8f;
    UiItem& item = object().require<UiItem>();
    item.onClick.add(this, [this] { onUp_evnt.raise(*this); });
    item.onHoverOver.add(this, [this] { callAfter(restSeconds, &UI_PC_Recipe::showItemInfo); });
    item.onHoverOut.add(this, &UI_PC_Recipe::hideItemInfo);
    item.onDown.add(this, &UI_PC_Recipe::hideItemInfo);
}

bool UI_PC_Recipe::configurate(DbObject recipe, bool isUnknown, bool isAvailable)
{
    constexpr Color greyed = Color::bytes(90, 90, 90);
    constexpr float greyedCaptionAlpha = 0.5f;

    data = std::move(recipe);
    const std::string result = data.getDataValue("result_identity");
    currentItemConfig = Items::configOf(result);
    icon->setSprite(result);
    caption->text = Items::nameOf(currentItemConfig);
    object().child("need_home").setActive(data.getBool("need_home") && !isUnknown);
    // Nothing here sets the colours back, so a card that has been greyed stays so; the list makes
    // new cards when the look changes.
    if (!isAvailable) {
        icon->color = greyed;
        caption->color.a = greyedCaptionAlpha;
    }

    // Upgrades leave here and never get the placeholder. The result is inverted: no level to show
    // means that the caller should drop the card.
    if (data.getDataValue("category") == "upgrades")
        return !showUpgradeLevel();
    if (isUnknown)
        showAsUnknown();
    return false;
}

bool UI_PC_Recipe::showUpgradeLevel()
{
    const VipUpgradesManager& upgrades = VipUpgradesManager::getI();
    const std::string upgrade = upgrades.getUpgradeNameByRecipeIdentity(data.getDataValue("result_identity"));
    const int step = upgrades.getNextLevelByUpgradeName(upgrade);
    // With a maximum level of 4 there are 3 steps: a next level of 3 gives "vip_recipe_3_3", and 4
    // means that none is left.
    const int stepCount = upgrades.getMaxLevelByUpgradeName(upgrade) - 1;
    if (step > stepCount)
        return false;
    vipIndicator->setSprite(fmt::format("vip_recipe_{}_{}", step, stepCount));
    return true;
}

void UI_PC_Recipe::showAsUnknown()
{
    // Without clicks `onUp_evnt` is not raised, so an unknown recipe cannot be chosen.
    object().require<UiItem>().setClickable(false);
    icon->object().setActive(false);
    caption->object().setActive(false);
    object().child("unknown").setActive(true);
}

void UI_PC_Recipe::showItemInfo()
{
    // The whole photo gets the small pop-up even when it has a description.
    const bool isLong = !currentItemConfig.getDataValue("description").empty()
        && currentItemConfig.getDataValue("name") != Items::wholePhoto;
    openPopup = object().child<ItemDetails>(isLong ? "item_info_big" : "item_info");
    openPopup->show(currentItemConfig);
    keepInList(openPopup->object());
}

void UI_PC_Recipe::hideItemInfo()
{
    // The waiting call has to go too, or a pointer that left early would still bring up the
    // pop-up.
    cancelCalls(&UI_PC_Recipe::showItemInfo);
    if (openPopup)
        openPopup->hide();
}

/// The list cuts off whatever leaves it, so the pop-up goes in its middle, under the card or else over it.
void UI_PC_Recipe::keepInList(GameObject& popup) const
{
    const Rect list = object().getInParents<Clip>()->worldBounds();
    const float cardY = object().position().y;
    // Half of both heights sets the two edge to edge: a card of 100 and a pop-up of 60 give 80
    // between their centres.
    const float distance = (object().require<Sprite>().size.y + popup.require<Sprite>().size.y) / 2;
    // With the list's centre at 0 and a distance of 80, a card at 50 puts the pop-up at -30, and a
    // card at -50 puts it at 30.
    popup.moveTo({list.center().x, cardY > list.center().y ? cardY - distance : cardY + distance});
}

void UI_PC_Recipe::describe(Fields& fields)
{
    fields("icon", icon);
    fields("caption", caption);
    fields("selected", selected);
    fields("vipIndicator", vipIndicator);
}

} // namespace vantor
