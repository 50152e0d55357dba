/*
 * On start, frees unused resources first, and then begins to load the scene named in its one
 * field.
 */
#include "core/boot/LoaderOfScenes.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace vantor {

void LoaderOfScenes::describe(Fields& fields)
{
    fields("sceneName", sceneName);
}

void LoaderOfScenes::onStart()
{
    Resources::releaseUnused();
    Scenes::loadInBackground(sceneName);
}

} // namespace vantor
