#pragma once

#include "engine/scene/Object.h"
#include "platform/Geometry.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace vantor {

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <typename T>
std::unique_ptr<Component> makeComponent()
{
    return std::make_unique<T>();
}

/// A node of the scene: a name, a place, children and components.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void setName(std::string name) { objectName = std::move(name); }
    /// Such as "Level/floor_50/room_left".
    std::string path() const;

    std::string tag;

    // The place relative to the parent. Depth (z) only adds up; it is not scaled.
    Vec3 localPosition;
    Vec2 localScale{1, 1};
    float rotation = 0; ///< Degrees, counter-clockwise.
    float opacity = 1; ///< Fades the object and everything under it.

    Vec3 position() const;
    void setPosition(Vec3 world);
    /// Moves to a world x and y, keeping the depth.
    void moveTo(Vec2 world);
    Affine localTransform() const { return Affine::placing(localPosition.xy(), rotation, localScale); }
    Affine worldTransform() const;

    bool isActive() const { return activeSelf; }
    /// Active, like every object above it.
    bool isActiveInScene() const { return activeInScene; }
    void setActive(bool isActive);

    /// Null for an object at the top of the scene.
    GameObject* parent() const;
    enum class Keep { LocalPlace, WorldPosition };
    /// Becomes the last child of `parent`, or goes to the top of the scene.
    void setParent(GameObject* parent, Keep keep = Keep::LocalPlace);
    /// A snapshot, so the caller may add and move children as it walks.
    std::vector<GameObject*> children() const;
    size_t childCount() const { return ownedChildren.size(); }
    GameObject& createChild(std::string name);

    /// The object at a path such as "room_left/items" or "../lift", active or not; or null.
    GameObject* find(std::string_view path) const;
    /// As `find`, for an object that must be there: throws a GameError otherwise.
    GameObject& child(std::string_view path) const;
    /// A component that must be on the object at that path.
    template <typename T>
    T& child(std::string_view path) const
    {
        return child(path).require<T>();
    }

    /// The first component that is a T, or null.
    template <typename T>
    T* get() const
    {
        for (Component* component : componentList) {
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    template <typename T>
    T& require() const
    {
        if (T* found = get<T>())
            return *found;
        throwMissingComponent(typeid(T));
    }

    /// The T on this object or on the nearest one above it, or null.
    template <typename T>
    T* getInParents() const
    {
        T* found = get<T>();
        return found || !holder ? found : holder->getInParents<T>();
    }

    /// On an active object, the new component's creation hook runs before this returns.
    template <typename T>
    T& add()
    {
        return static_cast<T&>(add(&makeComponent<T>));
    }
    /// Null when the component table has no such class.
    Component* add(std::string_view className);
    const std::vector<Component*>& components() const { return componentList; }

    /// Copies this subtree under `parent` (null: the top of the scene); references inside it point at the copies.
    /// The copy has its name, if one is given, before any of its hooks run.
    GameObject& copy(GameObject* parent, std::string_view name = {}) const;

    /// Takes effect at the end of the frame; asking twice is harmless.
    void destroy();
    bool isDoomed() const { return doomed; }
    /// Moves to the top of the scene and stays through scene loads.
    void keepAcrossScenes();

    /// Calls `visit` on this object and all under it, in tree order, leaving out those under a false answer.
    template <typename Visit>
    void walk(Visit&& visit)
    {
        if (!visit(*this))
            return;
        for (size_t i = 0; i < ownedChildren.size(); ++i)
            ownedChildren[i]->walk(visit);
    }

private:
    friend class Component;
    friend class SceneTree;
    friend class SceneReader;
    friend class Copier;

    Component& add(ComponentFactory factory);
    Component& attach(ComponentFactory factory);
    GameObject& adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> release();
    void remove(Component& component);
    void refreshActivity();
    [[noreturn]] void throwMissingComponent(const std::type_info& type) const;

    std::string objectName;
    GameObject* holder = nullptr; ///< The parent, or the tree's hidden root.
    std::vector<std::unique_ptr<GameObject>> ownedChildren;
    std::vector<std::unique_ptr<Component>> ownedComponents;
    std::vector<Component*> componentList;
    bool activeSelf = true;
    bool activeInScene = false;
    bool isRoot = false;
    bool isPersistent = false;
    bool doomed = false;
};

} // namespace vantor
