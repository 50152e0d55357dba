/*
 * Shows one monster's panel and polls its health every frame. configurate ties the panel to the
 * monster; until then, update and clicks do nothing. The panel destroys itself on REMOVE_ENEMY_UI.
 */
#include "ui/fight/UI_PC_EnemyStats.h"

#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "engine/widgets/UiItem.h"
#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

void UI_PC_EnemyStats::describe(Fields& fields)
{
    fields("healthBar", healthBar);
    fields("healthText", healthText);
    fields("nameText", nameText);
    fields("avatar", avatar);
}

void UI_PC_EnemyStats::onCreated()
{
    // It stays on the bus until it is gone: leaving in mid-post would make the bus skip the next panel.
    listen(Notifications::REMOVE_ENEMY_UI, this, [this] { object().destroy(); });
    avatar->object().require<UiItem>().onClick.add(this, [this] {
        if (targetEnemy)
            targetEnemy->action();
    });
}

void UI_PC_EnemyStats::configurate(BaseEnemy& enemy)
{
    targetEnemy = enemy;
    avatar->setSprite("avatar_" + enemy.enemyType);
    nameText->text = localize("enemy_name: " + enemy.enemyType);
    // Fills the bar and the numbers at once, without waiting for the next frame.
    update();
}

void UI_PC_EnemyStats::update()
{
    constexpr size_t longestNumber = 4;

    if (!targetEnemy)
        return;
    const std::string health = floatText(targetEnemy->health);
    healthBar->setValue(targetEnemy->health / targetEnemy->baseHealth);
    // Health is cut to four characters, not rounded, and a cut number gets a tighter slash:
    // "12.75" of "80" reads "12.7/80", while "50" of "80" reads "50 / 80".
    healthText->text = health.substr(0, longestNumber) + (health.size() > longestNumber ? "/" : " / ")
        + floatText(targetEnemy->baseHealth);
}

} // namespace vantor
