#include "engine/scene/SceneLoader.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTree.h"

namespace vantor {

SceneLoader& SceneLoader::get()
{
    return service<SceneLoader>();
}

void SceneLoader::request(std::string_view name, bool isInBackground)
{
    if (pending)
        return;
    const auto read
        = [file = Resources::locate("scenes", name, ".xml")] { return file ? readFile(*file) : std::nullopt; };
    pending = Load{std::string(name), std::async(isInBackground ? std::launch::async : std::launch::deferred, read),
        Time::frame() + (isInBackground ? 1 : 0)};
}

void SceneLoader::finishFrame()
{
    if (pending && pending->dueFrame <= Time::frame())
        guarded([this] { replaceScene(*std::exchange(pending, std::nullopt)); });
}

void SceneLoader::replaceScene(Load load)
{
    const auto text = load.text.get();
    if (!text)
        throw GameError(fmt::format("There is no scene \"{}\"", load.name));
    const auto scene = SceneReader::read(*text, fmt::format("scenes/{}.xml", load.name));

    SceneTree& tree = SceneTree::get();
    tree.clearScene();
    Audio::get().stopAll();
    View::get().isGrayscale = false;
    View::get().isNoisy = false;

    current = load.name;
    tree.enter(*scene);
    // Before the first picture, so that the player never sees a scene that is not set up.
    tree.runStarts();
    tree.destroyDoomed();
}

const GameObject& SceneLoader::prototype(std::string_view path)
{
    auto found = templates.find(path);
    if (found == templates.end())
        found = templates.emplace(path, SceneReader::readTemplate(path)).first;
    return *found->second;
}

} // namespace vantor
