/*
 * Gives its loot once and is then used up; a used container loses its collider and shows its used
 * picture, also when it is configured in that state.
 */
#include "hotel/objects/InteractiveContainer.h"

#include "engine/input/BoxCollider.h"

namespace vantor {

void InteractiveContainer::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    checkState();
    // Asked only of a container that is still unused, and only after the used state has been
    // applied.
    if (state() == notUsedState)
        removeIfSpentPaper();
}

void InteractiveContainer::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;
    giveLoot();
    useUp();
}

void InteractiveContainer::checkState()
{
    if (followUsedState()) {
        object().require<BoxCollider>().setEnabled(false);
        showUsedSprite();
    }
}

void InteractiveContainer::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    // The picture's name is derived from the object's: "box" would need "objects/box_used".
    needs.sprite("objects", name() + "_used");
}

} // namespace vantor
