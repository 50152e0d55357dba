/*
 * Raises onCharHere_evnt when a body enters the object's Trigger, but only if that body carries a
 * Character.
 */
#include "hotel/boss/BossTrigger.h"

#include "engine/input/Trigger.h"
#include "hotel/hero/Character.h"

namespace vantor {

void BossTrigger::onCreated()
{
    object().require<Trigger>().onEnter.add(this, [this](const GameObject& body) {
        if (body.get<Character>())
            onCharHere_evnt.raise(*this);
    });
}

} // namespace vantor
