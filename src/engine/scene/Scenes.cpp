/*
 * Passes game code's requests on and keeps no state of its own. Loads and templates go to
 * SceneLoader, while lookups and new objects go to the hidden root of SceneTree. Searches by name
 * or tag consider active objects only, whereas a whole path is followed from the root.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTree.h"

namespace vantor::Scenes {

const std::string& currentName()
{
    return SceneLoader::get().currentName();
}

void load(std::string_view name)
{
    SceneLoader::get().request(name, false);
}

void loadInBackground(std::string_view name)
{
    SceneLoader::get().request(name, true);
}

void prepare(std::string_view name)
{
    SceneLoader::get().prepare(name);
}

bool isLoading()
{
    return SceneLoader::get().isLoading();
}

GameObject* find(std::string_view name)
{
    const size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);
    // "Level/floor_50" splits into "Level" and "floor_50". A name without a slash is its own first
    // part, and "." then stands for the matching object itself.
    const std::string_view rest = slash == std::string_view::npos ? "." : name.substr(slash + 1);

    GameObject* found = nullptr;
    SceneTree::get().root().walk([&](GameObject& object) {
        if (found || !object.isActiveInScene())
            return false;
        // A matching first name is not enough: if the rest of the path is missing or inactive
        // below it, the walk goes on to the next object of that name. An empty first part matches
        // nothing.
        GameObject* candidate = !first.empty() && object.name() == first ? object.find(rest) : nullptr;
        if (candidate && candidate->isActiveInScene())
            found = candidate;
        return true;
    });
    return found;
}

GameObject& require(std::string_view name)
{
    if (GameObject* found = find(name))
        return *found;
    throw GameError(fmt::format("The scene has no active \"{}\"", name));
}

std::vector<GameObject*> findAllWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    SceneTree::get().root().walk([&](GameObject& object) {
        if (object.isActiveInScene() && object.tag == tag)
            found.push_back(&object);
        return object.isActiveInScene();
    });
    return found;
}

GameObject* at(std::string_view path)
{
    return SceneTree::get().root().find(path);
}

std::vector<GameObject*> topObjects()
{
    return SceneTree::get().root().children();
}

GameObject& create(std::string name)
{
    return SceneTree::get().root().createChild(std::move(name));
}

GameObject& instantiate(std::string_view path, GameObject* parent, std::string_view name)
{
    return SceneLoader::get().prototype(path).copy(parent, name);
}

} // namespace vantor::Scenes
