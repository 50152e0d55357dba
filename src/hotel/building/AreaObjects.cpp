/*
 * Wakes and offers what a room holds when it is shown, and puts it to sleep when it is hidden.
 * setObjectsVisible handles monsters first, then items, which wait while a monster lives;
 * onEnemyDeath wakes them once a fresh count finds none. Both kinds go through setOffered, which
 * ties a thing's icon to its isChecked flag and its nonActive_evnt. The enemies list is rebuilt by
 * each count and may be out of date in between.
 */
#include "hotel/building/AreaObjects.h"

#include "core/events/NotificationCenter.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hotel/building/Places.h"
#include "hotel/building/RoomObject.h"
#include "hotel/enemies/BaseEnemy.h"

namespace vantor {

AreaObjects* AreaObjects::getAreaByName(std::string_view roomName, std::string_view floorName)
{
    const GameObject* floor = Scenes::require("Level").find(floorName);
    const GameObject* room = floor ? floor->find(roomName) : nullptr;
    return room ? room->get<AreaObjects>() : nullptr;
}

bool AreaObjects::IsIncludeEnemy(std::string_view roomName, std::string_view floorName)
{
    AreaObjects* area = getAreaByName(roomName, floorName);
    return area && area->countEnemies();
}

bool AreaObjects::countEnemies()
{
    enemies.clear();
    for (const GameObject* child : contentsOf("enemies")) {
        auto* enemy = child->get<BaseEnemy>();
        // Corpses may still be children here, so two dead monsters and a live one give a list of
        // one.
        if (enemy && !enemy->isDead())
            enemies.emplace_back(enemy);
    }
    return !enemies.empty();
}

void AreaObjects::setObjectsVisible(bool value)
{
    if (name() == centerRoomName)
        showPowerWarning(value);
    setEnemiesVisible(value);
    // Hiding never reaches announceEnemies, so it posts no enemy news and puts the items to sleep
    // even beside a live monster.
    if (value && announceEnemies())
        return; // The items sleep on while a monster lives.
    setItemsVisible(value);
    if (value && name() == homeName)
        post(Notifications::REFRESH_HOME, this);
}

void AreaObjects::forget(BaseEnemy& enemy)
{
    enemy.onDeath_evnt.removeAll(this);
    enemy.nonActive_evnt.removeAll(this);
    // Matched by address; a monster that was never counted leaves the list as it was.
    std::erase_if(enemies, [&enemy](const Ref<BaseEnemy>& known) { return known.get() == &enemy; });
}

void AreaObjects::showPowerWarning(bool isShown)
{
    // The overlay exists only on floors without power, so on others there is nothing to play.
    if (const GameObject* warning = object().parent()->find("no_electricity/warning"))
        warning->require<SkeletonAnimation>().play(isShown ? "animation" : "no_animation", isShown);
}

void AreaObjects::setEnemiesVisible(bool value)
{
    for (const GameObject* child : contentsOf("enemies")) {
        auto* enemy = child->get<BaseEnemy>();
        if (!enemy || !enemy->isActive)
            continue;
        setOffered(*enemy, value);
        enemy->sleep(!value);
        // Added on hiding as well as on showing, and kept until forget; addUnique stops repeated
        // visits from stacking handlers.
        if (!enemy->isDead())
            enemy->onDeath_evnt.addUnique(this, &AreaObjects::onEnemyDeath);
    }
}

void AreaObjects::setItemsVisible(bool value)
{
    for (const GameObject* child : contentsOf("items")) {
        auto* item = child->get<BaseInteractiveComponent>();
        if (!item)
            continue;
        const auto* picture = child->get<RoomObject>();
        // An inactive item, or one whose picture is disabled, is not offered, yet its sleep still
        // follows the room.
        if (item->isActive && (!picture || picture->isEnabled()))
            setOffered(*item, value);
        item->sleep(!value);
    }
}

void AreaObjects::setOffered(BaseInteractiveComponent& thing, bool isOffered)
{
    // Set before the icon is posted, so a handler that reads the flag sees the new state.
    // DoorToBoss also needs it for the way in.
    thing.isChecked = isOffered;
    if (isOffered)
        thing.nonActive_evnt.addUnique(this, &AreaObjects::onNonActive);
    else
        thing.nonActive_evnt.remove(this, &AreaObjects::onNonActive);
    post(isOffered ? Notifications::SHOW_ICON_FOR_ITEM : Notifications::HIDE_ICON_FOR_ITEM, &thing.object());
}

bool AreaObjects::announceEnemies()
{
    const bool hasEnemy = countEnemies();
    post(hasEnemy ? Notifications::ENEMY_IN_ROOM : Notifications::NO_ENEMY_IN_ROOM, this);
    return hasEnemy;
}

/// Those left go on with what they were doing; the last death wakes the items.
void AreaObjects::onEnemyDeath()
{
    // This relies on isDead being true already when the event is raised; otherwise the dying
    // monster would be counted and the items would sleep on.
    if (!announceEnemies())
        setItemsVisible(true);
}

void AreaObjects::onNonActive(BaseInteractiveComponent& thing)
{
    post(Notifications::HIDE_ICON_FOR_ITEM, &thing.object());
}

std::vector<GameObject*> AreaObjects::contentsOf(std::string_view container) const
{
    const GameObject* holder = object().find(container);
    // A room without that container yields an empty list, so the loops over it do nothing.
    return holder ? holder->children() : std::vector<GameObject*>();
}

} // namespace vantor
