/*
 * Hands phrase keys to the hero's Talker from two sides: notifications tell of arrivals and
 * enemies, and a routine polls health and food. Remarks go through sayOneOf(), which draws a
 * numbered key, except for the unarmed one, whose key is fixed. Two flags, one for health and one
 * for food, keep a lasting low value from being remarked on at every check.
 */
#include "hotel/hero/DemoTalkingAssistant.h"

#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/events/NotificationCenter.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {
namespace {

constexpr float remarkSeconds = 4;
constexpr float unarmedRemarkSeconds = 5;
constexpr float secondsBetweenChecks = 0.5f;
constexpr float lowLevel = 5;
constexpr int phrasesPerSubject = 5;
constexpr int combatPhrases = 6;
constexpr int combatRemarkChance = 20;

bool isWeapon(const DbObject& item)
{
    const ItemConfig config = InventoryItemsConfigsBase::getI().getConfigForItem(item.getDataValue("identity"));
    return config.getDataValue("type") == "weapon";
}

} // namespace

void DemoTalkingAssistant::onStart()
{
    listen(Notifications::ENEMY_IN_ROOM, this, &DemoTalkingAssistant::remarkOnEnemy);
    listen(Notifications::CHARACTER_COMES_TO_ROOM, this, &DemoTalkingAssistant::remarkOnArrival);
    remarkOnArrival();
    startRoutine(watchVitals());
}

void DemoTalkingAssistant::remarkOnArrival()
{
    if (!hero().isNearEnemy && rnd.next(101) == 0)
        sayOneOf("MISC", phrasesPerSubject);
}

void DemoTalkingAssistant::remarkOnEnemy()
{
    if (std::ranges::none_of(hero().model().getInventory(), isWeapon))
        hero().talker->talk("NO_WEAPON_PHRASE", unarmedRemarkSeconds);
    else if (rnd.next(101) < combatRemarkChance)
        sayOneOf("COMBAT", combatPhrases);
}

Routine DemoTalkingAssistant::watchVitals()
{
    while (true) {
        co_await waitSeconds(secondsBetweenChecks);
        // Food is looked at only when health drew no remark, so one check never makes two.
        if (!remarkIfLow(hero().model().health(), isTalkAboutHealth, "HEALTH"))
            remarkIfLow(hero().model().food(), isTalkAboutFood, "HUNGER");
    }
}

// Speaks once for each fall below lowLevel. From 6 to 4 he speaks, at 3 he is silent, and exactly
// 5 changes nothing; only a value above 5 lets him speak again.
bool DemoTalkingAssistant::remarkIfLow(float value, bool& hasRemarked, std::string_view stem)
{
    if (value > lowLevel)
        hasRemarked = false;
    if (value >= lowLevel || std::exchange(hasRemarked, true))
        return false;
    sayOneOf(stem, phrasesPerSubject);
    return true;
}

void DemoTalkingAssistant::sayOneOf(std::string_view stem, int count)
{
    // A draw of 0 for "MISC" gives "MISC_PHRASE_1".
    hero().talker->talk(fmt::format("{}_PHRASE_{}", stem, rnd.next(count) + 1), remarkSeconds);
}

} // namespace vantor
