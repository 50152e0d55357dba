/*
 * Plays the start-up of a quest's computer each time its window is enabled, then hands over to the
 * subclass's desktop.
 */
#include "ui/quests/QuestComputer.h"

namespace vantor {

void QuestComputer::onEnabled()
{
    startRoutine(startUp());
}

Routine QuestComputer::startUp()
{
    constexpr float loadingSeconds = 1;
    // Whatever the last visit left open would otherwise cover the loading picture.
    clearScreen();
    screen->setSprite("windows95_loading");
    co_await waitSeconds(loadingSeconds);
    screen->setSprite("windows95_desktop");
    showDesktop();
}

void QuestComputer::describe(Fields& fields)
{
    Quest::describe(fields);
    fields("screen", screen);
    fields("documentIcon", documentIcon);
}

} // namespace vantor
