#include "hotel/quests/QuestBeginer.h"

#include "core/events/NotificationCenter.h"
#include "hotel/effects/UI_PC_ClickZone.h"
#include "hotel/quests/QuestResult.h"

namespace vantor {

void QuestBeginer::configurate(const DbObject& dbObject, bool isKnownRoom)
{
    BaseInteractiveComponent::configurate(dbObject, isKnownRoom);
    showState();
    listen(Notifications::QUEST_COMPLETED, this, &QuestBeginer::checkIsThisQuest);
}

void QuestBeginer::action()
{
    BaseInteractiveComponent::action();
    if (!isUsable())
        return;
    post(Notifications::SHOW_QUEST, this);
    clickZone->cursorState = "hand";
}

void QuestBeginer::checkIsThisQuest(Object* window)
{
    // It stays on the bus once used: leaving in the middle of a post would cost the next listener its turn.
    if (state() != usedState && senderAs<Component>(window).name() == name())
        questCompleted(window);
}

void QuestBeginer::questCompleted(Object* window)
{
    const auto* result = dynamic_cast<QuestResult*>(window);
    giveLoot(result ? result->reward() : std::string(DropGeneragor::randomLoot));
    setState(usedState);
    checkState();
    clickZone->cursorState = "arrow";
}

void QuestBeginer::checkState()
{
    showState();
    if (!isActive)
        nonActive();
}

void QuestBeginer::showState()
{
    isActive = state() != usedState;
    if (isActive || std::exchange(looksUsed, true))
        return;
    showUsedSprite();
    if (name() == "dead_man") { // He slumps to the floor.
        object().localPosition.x -= 20;
        object().localPosition.y = 0;
    }
}

void QuestBeginer::listNeeds(ContentNeeds& needs) const
{
    BaseInteractiveComponent::listNeeds(needs);
    needsLoot(needs);
    needs.resource("quests/" + name()); // The window that the interface opens for it.
}

} // namespace vantor
