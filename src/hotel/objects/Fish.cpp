/*
 * Loops the "fish" animation until the hero takes the loot, after which the tank is used up. Both
 * a fresh click and a tank configured as used go by the state that the base class keeps.
 */
#include "hotel/objects/Fish.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace vantor {

void Fish::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    // Fetched before the base method, so that checkState has its animation whenever it is called.
    anim = object().child<SkeletonAnimation>("anim");
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    anim->play("fish", true);
    // Comes after the looped "fish", so that a used tank ends on "no_fish" instead.
    checkState();
}

void Fish::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;
    giveLoot();
    useUp();
    object().require<Sprite>().color = {0.3f, 0.3f, 0.3f, 0};
}

void Fish::checkState()
{
    if (followUsedState()) {
        object().require<BoxCollider>().setEnabled(false);
        anim->play("no_fish", false);
    }
}

void Fish::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    needs.component("Sprite");
    needs.component("SkeletonAnimation", "anim");
    needs.animations("anim", {"fish", "no_fish"});
}

} // namespace vantor
