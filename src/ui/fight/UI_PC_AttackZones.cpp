/*
 * Shows the zones of one monster with the damage and hit chance of each, and reports the zone the
 * player presses. configurate must run for each monster, since it stores currentEnemy and swaps
 * the visible layout. A choice is left in result and announced on the bus; closing without one
 * announces only the closing.
 */
#include "ui/fight/UI_PC_AttackZones.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightRules.h"
#include "hotel/hero/Character.h"
#include "ui/fight/ZoneButton.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {
namespace {

constexpr std::string_view layouts = "zones_container";

std::string hundredths(float value)
{
    // Rounds to two decimals: 2.346 becomes 234.6, then 235, then 2.35.
    return floatText(static_cast<float>(roundToInt(value * 100)) / 100);
}

} // namespace

void UI_PC_AttackZones::onCreated()
{
    object().child<UiItem>("close_btn").onClick.add(this, &UI_PC_AttackZones::close);
}

void UI_PC_AttackZones::update()
{
    if (GameUI_PC::takeEscape(*this))
        close();
}

void UI_PC_AttackZones::configurate(BaseEnemy& enemy)
{
    currentEnemy = enemy;
    object().child<Label>("title").text = localize("enemy_name: " + enemy.enemyType);
    clearLayouts();
    showZones(object().child(layouts).child(enemy.zoneName));
}

void UI_PC_AttackZones::showZones(GameObject& layout)
{
    const std::string weapon = hero().model().currentWeapon();
    const DbObject specs = hero().model().getSpecs();

    layout.setActive(true);
    const auto zones = layout.child("zones").children();
    for (size_t i = 0; i < zones.size(); ++i) {
        // The order of the children under "zones" must match the monster's lists, as both are read
        // by the same index; at() throws if a list is shorter.
        const FightRules::DamageRange damage = FightRules::blowRange(weapon, currentEnemy->zonesDamageMods.at(i));
        zones[i]->child<Label>("card/damage_num").text
            = fmt::format("{}: {} - {}", localize("Damage"), hundredths(damage.lowest), hundredths(damage.highest));
        zones[i]->child<Label>("card/percents_num").text
            = fmt::format("{:g}%", FightRules::hitChance(specs, currentEnemy->zonesPercents.at(i)));
        // The buttons outlive one showing, so a plain add would make a later press call choose
        // several times.
        zones[i]->require<ZoneButton>().onPressed.addUnique(this, &UI_PC_AttackZones::choose);
    }
}

void UI_PC_AttackZones::clearLayouts()
{
    for (GameObject* layout : object().child(layouts).children())
        layout->setActive(false);
}

void UI_PC_AttackZones::choose(ZoneButton& zone)
{
    // Set before the post, so that listeners to ZONES_ATTACK_CHANGED can read it.
    result = zone.number();
    clearLayouts();
    post(Notifications::ZONES_ATTACK_CHANGED, this);
    close();
}

void UI_PC_AttackZones::close()
{
    post(Notifications::HIDE_ZONES_ATTACK_UI, this);
}

} // namespace vantor
