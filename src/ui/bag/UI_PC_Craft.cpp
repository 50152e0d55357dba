/*
 * Fills the slots from a chosen recipe and, on a press, tries to make something of the ingredients
 * the hero holds. onRecipeChosen sorts the ingredients into _prePreparedItems, which Crafting
 * plans and crafts with, and missingItems, which serves to word a refusal. A press ends either in
 * showMade, which clears the slots, or in refuse, which gives a reason or pulses the penthouse
 * sign. Both lists outlive the closing of the page, so the button's look is worked out again
 * whenever it is enabled.
 */
#include "ui/bag/UI_PC_Craft.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "engine/audio/EventSounds.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/Crafting.h"
#include "hotel/progression/Recipes.h"
#include "ui/bag/CraftSlot.h"
#include "ui/bag/Items.h"
#include "ui/bag/UI_PC_JournalShowcase.h"
#include "ui/bag/UI_PC_Recipes.h"
#include "ui/common/Palette.h"

#include <fmt/ranges.h>

namespace vantor {
namespace {

using namespace Notifications;

// Slots are numbered from 1, so the page needs the children "ingredient_1" to "ingredient_4".
constexpr int slotCount = 4;
constexpr float resultSeconds = 1;
constexpr std::string_view resultIcon = "result/result_icon";
constexpr Color unusableButton = Color::bytes(110, 104, 98);
constexpr float unusableTextAlpha = 0.45f;

/// Such as "Missing: Wood, Nails", each name once.
std::string missingText(const std::vector<std::string>& missing)
{
    std::vector<std::string> names;
    for (const std::string& identity : missing) {
        // Names are compared and not identities, so two different items that share a name are
        // listed once.
        if (std::string name = Items::nameOf(Items::configOf(identity)); std::ranges::count(names, name) == 0)
            names.push_back(std::move(name));
    }
    std::string text = localize("craft_refused_missing");
    fillBlank(text, fmt::format("{}", fmt::join(names, ", ")));
    return text;
}

/// Not for a recipe that needs the penthouse: the sign below the button says that, and pulses.
std::string refusalText(Crafting::Refusal refusal, const std::vector<std::string>& missing)
{
    using enum Crafting::Refusal;
    // The order decides which reason wins: an item gone from the bag comes before anything the
    // recipe lacked, and the last two reasons are reached only when nothing is missing.
    if (refusal == NotInBag)
        return localize("craft_refused_gone");
    if (!missing.empty())
        return missingText(missing);
    return localize(refusal == NothingLaidOut ? "craft_refused_empty" : "craft_refused_locked");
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

void UI_PC_Craft::onEnabled()
{
    showRefusal("");
    refreshButton();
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
    missingItems.clear();
    for (int number = 1; number <= slotCount; ++number)
        slot(number).clear();
    needHomeTxt->object().setActive(false);
    showRefusal("");
    refreshButton();
}

void UI_PC_Craft::onRecipeChosen(Object* sender)
{
    const DbObject recipe = senderAs<UI_PC_Recipes>(sender).selectedRecipe.value();
    // clearSlots listens for this event and empties both lists and all the slots; the filling
    // below counts on starting from nothing.
    post(ClEAR_CRAFT_SLOTS, this);

    int number = 0;
    // Held and missing ingredients share one numbering: held, missing, held takes slots 1, 2 and
    // 3, and only the first and third go into _prePreparedItems.
    for (const auto& [identity, isHeld] : Recipes::gather(recipe, hero().model().getInventory())) {
        if (isHeld) {
            _prePreparedItems.push_back(identity);
            slot(++number).setSelectedIdentity(identity);
        } else {
            missingItems.push_back(identity);
            slot(++number).setAsNotAvailableIdentity(identity);
        }
    }
    needHomeTxt->object().setActive(recipe.getBool("need_home"));
    refreshButton();
}

void UI_PC_Craft::onCraftPressed()
{
    // The held items alone are handed over; neither the chosen recipe nor the missing items go
    // with them.
    const Crafting::Made made = Crafting::craft(_prePreparedItems);
    object().require<EventSounds>().send(made.refusal == Crafting::Refusal::None ? "craft_succesful" : "craft_fail");
    if (made.refusal == Crafting::Refusal::None)
        showMade(made);
    else
        refuse(made.refusal);
}

void UI_PC_Craft::refuse(Crafting::Refusal refusal)
{
    if (refusal == Crafting::Refusal::NeedsPenthouse) {
        // The running pulse is ended and its sign reset before a new one starts, so quick presses
        // do not leave two routines scaling the same sign.
        stopPulse();
        pulse = startRoutine(pulseNeedHome());
        return;
    }
    // Worded before clearSlots, which empties missingItems, and shown after it, since clearSlots
    // also blanks the refusal.
    const std::string why = refusalText(refusal, missingItems);
    // The slots outlast the window, and he may have lost something since they were filled.
    if (refusal == Crafting::Refusal::NotInBag)
        clearSlots();
    showRefusal(why);
}

void UI_PC_Craft::showMade(const Crafting::Made& made)
{
    // For an upgrade no icon is shown, and the button stays in view.
    if (made.category != "upgrades")
        showResult(made.result);
    clearSlots();
    // The photograph opens after the same second that the result icon is given.
    if (made.result == Items::wholePhoto)
        callAfter(resultSeconds, &UI_PC_Craft::showPhoto);
    post(REFRESH_WEAPONS_CHANGER, this); // The weapon in his hand may have been an ingredient.
    post(LAYOUT_CRAFT_RECIPES, this);
}

/// A button that cannot make anything looks so, though a press still says why.
void UI_PC_Craft::refreshButton()
{
    // Without a hero nothing is planned, and the button keeps the look it has.
    if (Character::IsNull())
        return;
    const bool isUsable = Crafting::plan(_prePreparedItems).refusal == Crafting::Refusal::None;
    craftButton->object().require<Sprite>().color = isUsable ? Palette::white : unusableButton;
    craftButton->object().child<Label>("text").color.a = isUsable ? 1 : unusableTextAlpha;
}

/// In the place of the penthouse's sign, which comes back with the next recipe.
void UI_PC_Craft::showRefusal(std::string_view why)
{
    refusalTxt->text = std::string(why);
    refusalTxt->object().setActive(!why.empty());
    if (!why.empty())
        needHomeTxt->object().setActive(false);
}

void UI_PC_Craft::showResult(std::string_view identity)
{
    object().child<Sprite>(resultIcon).setSprite(identity);
    object().child(resultIcon).setActive(true);
    // The button is gone while the icon shows, so there is no second press until hideResult brings
    // it back.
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
    // The reader is given its note before the event that opens it is posted.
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
    // Seven steps of 0.03 take the scale from 1 to 1.21, where the step turns negative, and about
    // twenty-one steps of 0.01 bring it back. The test on step lets the loop begin at all, as the
    // scale is then exactly 1.
    for (float step = growthPerFrame; step > 0 || scale > 1; scale += step) {
        if (scale >= largestScale)
            step = -shrinkingPerFrame;
        needHome->localScale = {scale, scale};
        co_await nextFrame();
    }
    stopPulse();
}

// Resets the text's colour and the sign's size and visibility, so a pulse cut short in mid-growth,
// as when the page closes, leaves nothing behind.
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
    fields("refusalTxt", refusalTxt);
}

} // namespace vantor
