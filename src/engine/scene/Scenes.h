#pragma once

#include "engine/scene/GameObject.h"

/// The scene that is playing, and the way to the next one.
namespace vantor::Scenes {

const std::string& currentName();

/// Replaces the scene at the end of this frame. The first load asked for wins.
void load(std::string_view name);
/// Reads the scene while this one plays on, and replaces it a frame later.
void loadInBackground(std::string_view name);
/// Starts reading the scene ahead, a few steps a frame, for a load that is to come.
void prepare(std::string_view name);
/// Whether a load has been asked for and is not done yet.
bool isLoading();

/// The first active object of that name anywhere, or null. It may go on as a path: "Level/floor_50".
/// This walks the whole scene, so keep the answer in a Ref.
GameObject* find(std::string_view name);
/// As `find`, for an object that must be there: throws a GameError otherwise.
GameObject& require(std::string_view name);
std::vector<GameObject*> findAllWithTag(std::string_view tag);
/// The object at a whole path from the top of the scene, active or not; or null.
GameObject* at(std::string_view path);
std::vector<GameObject*> topObjects();

/// A new, empty object at the top of the scene.
GameObject& create(std::string name);

/// A copy of the template `content/resources/<path>.xml` under `parent` (null: the top of the scene), at the
/// template's own local place. Templates are read once. Throws a GameError when it is missing or broken.
GameObject& instantiate(std::string_view path, GameObject* parent = nullptr, std::string_view name = {});

} // namespace vantor::Scenes
