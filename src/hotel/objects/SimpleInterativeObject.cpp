/*
 * On its one use the hero says a short phrase and the object is used up. Its used picture is shown
 * by checkState, which configurate also calls for an object that was used earlier.
 */
#include "hotel/objects/SimpleInterativeObject.h"

#include "hotel/hero/Character.h"
#include "hotel/hero/Talker.h"

namespace vantor {
namespace {

constexpr std::string_view phrase = "Yeah!";

} // namespace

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
    hero().talker->talk(phrase, phraseSeconds);
    useUp();
}

void SimpleInterativeObject::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needs.component("Sprite");
    // The phrase itself is part of the key, which here becomes "Talk: Yeah!".
    needs.text("Talk: " + std::string(phrase));
}

void SimpleInterativeObject::checkState()
{
    if (followUsedState())
        showUsedSprite();
}

} // namespace vantor
