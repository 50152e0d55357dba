/*
 * Works out what a sleep gives and costs, then draws one event for the night and applies it in two
 * parts. The order is planSleep, fallAsleep, requestEvent, doEvent: fallAsleep stores the health
 * gained, requestEvent scales the night's wounds and cures by it, and doEvent hands out what was
 * held back. The stolen item links the last two, being removed from the bag in the first and
 * reported in the second.
 */
#include "hotel/progression/EventsManager.h"

#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/Blanks.h"
#include "core/localization/LanguageManager.h"
#include "engine/Runtime.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/ExperienceManager.h"
#include "hotel/progression/VipUpgradesManager.h"

#include <utility>

namespace vantor {
namespace {

// Bounds both the redraws of a repeated event and the draws of a whole night, so neither loop can
// run forever.
constexpr int mostDraws = 100;

struct Night {
    std::string_view name;
    float healthShare = 0; ///< Of the health that the sleep restores.
    float food = 0;
    int experience = 0;
    std::string_view stolenType{};
    bool isPoisoning = false;
};

// A row names only what it changes. After a sleep that restored 40 health, BAD_EVENT_2 takes 8 and
// GOOD_EVENT_5 adds 20.
constexpr std::array<Night, 13> nights{{
    {.name = "GOOD_EVENT_2", .healthShare = 0.25f},
    {.name = "GOOD_EVENT_3", .experience = 25},
    {.name = "GOOD_EVENT_4", .food = 20},
    {.name = "GOOD_EVENT_5", .healthShare = 0.5f},
    {.name = "GOOD_EVENT_6", .experience = 100},
    {.name = "BAD_EVENT_1", .stolenType = "food"},
    {.name = "BAD_EVENT_2", .healthShare = -0.2f},
    {.name = "BAD_EVENT_3", .food = -20},
    {.name = "BAD_EVENT_4", .healthShare = -0.4f},
    {.name = "BAD_EVENT_5", .stolenType = "material"},
    {.name = "BAD_EVENT_6", .isPoisoning = true},
    {.name = "BAD_EVENT_7", .healthShare = -0.7f},
    {.name = "BAD_EVENT_8", .stolenType = "weapon"},
}};

/// An event that is not listed is a quiet night.
Night nightOf(std::string_view name)
{
    const auto found = std::ranges::find(nights, name, &Night::name);
    return found == nights.end() ? Night{} : *found;
}

// With a base of 40, a door at level 3 leaves 40 - 2 * 15 = 10. A result of 0 or less means a good
// night.
float badNightPercent()
{
    constexpr int percentPerDoorLevel = 15;
    const int doorLevel = VipUpgradesManager::getI().getNextLevelByUpgradeName("door");
    return RandomGenerationAssistant::getI().number("bad_events_percent")
        - static_cast<float>((doorLevel - 1) * percentPerDoorLevel);
}

/// The first thing of that type in the bag, else the first of any; "" from an empty bag.
std::string chooseStolenItem(std::string_view type)
{
    const auto bag = hero().model().getInventory();
    for (const DbObject& item : bag) {
        if (GameItemsDataManager::getI().require(item.getDataValue("identity")).getDataValue("type") == type)
            return item.getDataValue("identity");
    }
    return bag.empty() ? "" : bag.front().getDataValue("identity");
}

} // namespace

EventsManager& EventsManager::getI()
{
    return service<EventsManager>();
}

EventsManager::Rested EventsManager::planSleep(int hours)
{
    const CharacterData& model = hero().model();
    // Returns before getI() below, so an empty plan does not make the dice.
    if (hours <= 0)
        return {.food = model.food(), .health = model.health()};
    const float healthPerFood = RandomGenerationAssistant::getI().number(
        "hunger_to_hp_lvl_" + db().first("home_progress").getDataValue("bed"));
    Rested rested;
    // From 60 food, 8 hours would cost 80, so he stops at 5 and has digested 55; those 55, not the
    // 80, are what heals him.
    rested.food = std::max(leastFood, model.food() - foodPerHour * static_cast<float>(hours));
    rested.health = std::min(model.maxHealth(), model.health() + (model.food() - rested.food) * healthPerFood);
    rested.foodCost = rested.food - model.food();
    // Measured after the cap: a hero at full health gains 0, and the night's health shares then
    // come to nothing.
    rested.healthGain = rested.health - model.health();
    getI(); // The night's dice are made when a sleep is first planned, so that a seed plays as it always has.
    return rested;
}

// Must come before requestEvent, or the night is measured by the gain of an earlier sleep.
void EventsManager::fallAsleep(const Rested& rested)
{
    foodFactor = rested.foodCost;
    healthFactor = rested.healthGain;
    hero().model().setHealth(rested.health);
    hero().model().setFood(rested.food);
}

void EventsManager::requestEvent()
{
    int draws = 0;
    // A theft from an empty bag is refused and drawn again. The hundredth draw passes false, which
    // forces a good event and ends the search.
    do
        draw(++draws < mostDraws);
    while (!applyFirstEffects() && draws < mostDraws);
}

void EventsManager::draw(bool mayBeBad)
{
    isBad = mayBeBad && badNightPercent() > static_cast<float>(rnd.next(101));
    const auto events = db().fetch("events", "type", isBad ? "b" : "g");
    // Good and bad nights remember their last event separately, so a good night between two bad
    // ones does not let the same bad one return.
    std::string& previous = isBad ? lastBadEvent : lastGoodEvent;

    currentEventName = pick(events);
    // After 100 picks a repeat is accepted, as it must be when the table holds a single event of
    // that kind.
    for (int draws = 1; draws < mostDraws && currentEventName == previous; ++draws)
        currentEventName = pick(events);
    previous = currentEventName;
    currentEventText = localize(currentEventName);
}

std::string EventsManager::pick(const std::vector<DbObject>& events)
{
    // Walks the running sum of the percents: with 30, 50 and 20, a roll of 30 takes the first
    // event and 31 the second. If the sum stays below the roll, the last event wins; an empty list
    // gives "".
    const auto roll = static_cast<float>(rnd.next(101));
    float sum = 0;
    std::string name;
    for (const DbObject& event : events) {
        name = event.getDataValue("name");
        sum += event.getFloat("percent");
        if (sum >= roll)
            break;
    }
    return name;
}

bool EventsManager::applyFirstEffects()
{
    constexpr float poisonDamage = 20;
    const Night night = nightOf(currentEventName);
    CharacterData& model = hero().model();

    unnamedLoss.clear();
    if (!night.stolenType.empty()) {
        itemForRemove = chooseStolenItem(night.stolenType);
        // Leaves before health and food are touched, so a refused draw has no effects to undo.
        if (itemForRemove.empty())
            return false;
        model.removeInventoryItem(itemForRemove);
        // Has to look for the blank before fillBlank puts the item's name there.
        if (currentEventText.find(textBlank) == std::string::npos)
            unnamedLoss = itemForRemove;
        fillBlank(currentEventText, localize("InventoryItemName: " + itemForRemove));
    }
    // Poison by itself leaves him at least 1 health, while the share below may go down to 0.
    if (night.isPoisoning)
        model.setHealth(std::max(1.f, model.health() - poisonDamage));
    model.setHealth(std::max(0.f, model.health() + night.healthShare * healthFactor));
    model.setFood(std::max(0.f, model.food() + night.food));
    return true;
}

void EventsManager::doEvent()
{
    const Night night = nightOf(currentEventName);
    if (night.experience > 0)
        ExperienceManager::getI().addExperience(night.experience);
    if (night.isPoisoning)
        hero().poisoned();
    // The exchange empties the field, so a later night without a theft does not report this item
    // again.
    if (!itemForRemove.empty())
        hero().addLostItemInfo(std::exchange(itemForRemove, ""));
    post(Notifications::UPDATE_CHARACTER_STATS, this);
}

} // namespace vantor
