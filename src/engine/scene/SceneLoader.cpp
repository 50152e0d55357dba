#include "engine/scene/SceneLoader.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/View.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Copier.h"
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
    const auto scene = Templates::get().scene(load.name, *text);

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

Templates& Templates::get()
{
    return service<Templates>();
}

const GameObject& Templates::prototype(std::string_view path)
{
    auto found = read.find(path);
    if (found == read.end())
        found = read.emplace(path, SceneReader::readTemplate(path)).first;
    return *found->second;
}

std::unique_ptr<GameObject> Templates::scene(std::string_view name, const std::string& text)
{
    const std::string file = fmt::format("scenes/{}.xml", name);
    if (!keepsEverything)
        return SceneReader::read(text, file);
    ReadScene& kept = scenes[std::string(name)];
    if (!kept.top || kept.text != text)
        kept = {text, SceneReader::read(text, file)};
    return Copier::copy(*kept.top);
}

} // namespace vantor
