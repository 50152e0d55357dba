/*
 * Fills a picker of body zones for the first enemy and hands on the zone that is pressed.
 * configurate() shows the figure named by the enemy's zoneName and writes damage and percentage on
 * each part. choose() stores the number in result, then announces the change and asks for the
 * window to be hidden.
 */
#include "ui/touch/AttackZones.h"

#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightRules.h"
#include "ui/fight/ZoneButton.h"

namespace vantor {

using namespace Notifications;

void AttackZones::onCreated()
{
    object().child<UiItem>("close_btn").onClick.add(this, [this] { post(HIDE_ZONES_ATTACK_UI, this); });
}

void AttackZones::configurate(const std::string& weapon, const std::vector<Ref<BaseEnemy>>& currentEnemiesInBattle)
{
    // The last figure may belong to another kind of enemy, and with no enemies none should stay
    // visible.
    clear();
    if (currentEnemiesInBattle.empty())
        return;
    const BaseEnemy& enemy = *currentEnemiesInBattle.front();
    currentZone = enemy.zoneName;
    object().child<Label>("title").text = localize("enemy_name: " + enemy.enemyType);

    GameObject& figure = object().child("figures").child(currentZone);
    figure.setActive(true);
    for (const GameObject* part : figure.child("zones").children()) {
        auto& zone = part->require<ZoneButton>();
        // at() throws for an unknown key, so each part's number needs an entry in both enemy
        // tables.
        const FightRules::DamageRange damage = FightRules::blowRange(weapon, enemy.zonesDamageMods.at(zone.number()));
        part->child<Label>("card/damage_num").text = fmt::format("{:g} - {:g}", damage.lowest, damage.highest);
        part->child<Label>("card/percents_num").text = fmt::format("{:g}%", enemy.zonesPercents.at(zone.number()));
        // configurate() runs again for later blows, and a plain add would make one press call
        // choose() several times.
        zone.onPressed.addUnique(this, &AttackZones::choose);
    }
}

void AttackZones::clear()
{
    for (GameObject* figure : object().child("figures").children())
        figure->setActive(false);
}

void AttackZones::choose(ZoneButton& zone)
{
    result = zone.number();
    clear();
    post(ZONES_ATTACK_CHANGED, this);
    post(HIDE_ZONES_ATTACK_UI, this);
}

} // namespace vantor
