/*
 * Passes the engine's callbacks on to the game: updates and destruction are raised as events,
 * while pause and quit each ask the database for a save.
 */
#include "core/events/GameUpdater.h"

#include "core/db/DbManager.h"
#include "engine/Runtime.h"

namespace vantor {
namespace {

Ref<GameUpdater>& theUpdater()
{
    return service<Ref<GameUpdater>>();
}

} // namespace

GameUpdater* GameUpdater::instance()
{
    return theUpdater();
}

void GameUpdater::onCreated()
{
    // A second updater destroys itself before registering, so the first stays the instance across
    // scenes.
    if (instance()) {
        object().destroy();
        return;
    }
    theUpdater() = this;
    object().keepAcrossScenes();
}

void GameUpdater::update()
{
    onUpdate.raise();
}

void GameUpdater::onDestroyed()
{
    onDispose.raise();
}

void GameUpdater::onApplicationPause(bool)
{
    logInfo("ON APP PAUSED");
    db().save(SaveMoment::pause);
}

void GameUpdater::onApplicationQuit()
{
    logInfo("ON APP QUIT");
    db().save(SaveMoment::quit);
}

} // namespace vantor
