#include "hotel/objects/SimpleInterativeObject.h"

#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {

void SimpleInterativeObject::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    checkState();
}

void SimpleInterativeObject::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;
    hero().talker->talk("Yeah!", phraseSeconds);
    useUp();
}

void SimpleInterativeObject::checkState()
{
    if (followUsedState())
        showUsedSprite();
}

} // namespace vantor
