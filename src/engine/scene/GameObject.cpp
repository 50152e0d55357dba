/*
 * Keeps the tree of objects, in which each owns its children and components and points back at its
 * holder. Top-level objects hang under the scene tree's root, which parent() and path() hide.
 * Switching, moving or copying an object leads to refreshActivity, which works out the active
 * state down the subtree and then lets the components run their hooks. destroy only marks and
 * queues the object.
 */
#include "engine/scene/GameObject.h"

#include "engine/Runtime.h"
#include "engine/scene/Copier.h"
#include "engine/scene/SceneTree.h"

namespace vantor {

GameObject::GameObject(std::string name)
    : objectName(std::move(name))
{
}

GameObject::~GameObject()
{
    expire();
}

std::string GameObject::path() const
{
    return parent() ? parent()->path() + '/' + objectName : objectName;
}

Affine GameObject::worldTransform() const
{
    // The holder's transform stands on the left, so the local one is applied to a point first.
    return holder ? holder->worldTransform() * localTransform() : localTransform();
}

Vec3 GameObject::position() const
{
    Vec3 place = localPosition;
    // Each holder's transform is applied to x and y on the way up, while z is merely summed: a
    // local z of 1 under a holder at z 2 gives 3, whatever the scale.
    for (const GameObject* above = holder; above; above = above->holder) {
        const Vec2 moved = above->localTransform().apply(place.xy());
        place = {moved.x, moved.y, place.z + above->localPosition.z};
    }
    return place;
}

void GameObject::setPosition(Vec3 world)
{
    moveTo(world.xy());
    // Undoes the sum made in position(): a world z of 5 under a holder at z 2 is stored as 3.
    localPosition.z = world.z - (holder ? holder->position().z : 0);
}

void GameObject::moveTo(Vec2 world)
{
    const Vec2 local = holder ? holder->worldTransform().inverse().apply(world) : world;
    localPosition = {local.x, local.y, localPosition.z};
}

void GameObject::setActive(bool isActive)
{
    if (std::exchange(activeSelf, isActive) != isActive)
        refreshActivity();
}

void GameObject::refreshActivity()
{
    // The whole subtree knows its new state before any hook runs, so that hooks can find each other.
    std::vector<Component*> changed;
    walk([&changed](GameObject& object) {
        if (object.isRoot)
            return true;
        // Without a holder an object is in no scene and so inactive. The holder's flag must
        // already be up to date, so parents have to be visited before their children.
        const bool isActive = object.activeSelf && object.holder && object.holder->activeInScene;
        // The children's state depends on this object only through the flag, so if it stays the
        // same there is nothing to change below.
        if (std::exchange(object.activeInScene, isActive) == isActive)
            return false;
        for (Component* component : object.componentList) {
            // Deactivation ends routines, whereas disabling a component leaves them running. All
            // are stopped before the first hook runs.
            if (!isActive)
                component->stopAllRoutines();
            changed.push_back(component);
        }
        return true;
    });
    if (!changed.empty())
        SceneTree::get().touch();
    for (Component* component : changed)
        component->refreshLife();
}

GameObject* GameObject::parent() const
{
    return holder && !holder->isRoot ? holder : nullptr;
}

void GameObject::setParent(GameObject* parent, Keep keep)
{
    // Starts at the new parent itself, so an object cannot become its own child either. The check
    // comes before release(), while the tree is still untouched.
    for (const GameObject* above = parent; above; above = above->holder) {
        if (above == this)
            throw GameError(fmt::format("\"{}\" cannot be put under itself", path()));
    }
    SceneTree& tree = SceneTree::get();
    // Must be read while the old holder is still in place.
    const Vec3 world = position();
    (parent ? *parent : tree.root()).adopt(release());
    // Otherwise the local position is kept, and the object shifts along with its new parent.
    if (keep == Keep::WorldPosition)
        setPosition(world);
    tree.touch();
    refreshActivity();
}

GameObject& GameObject::adopt(std::unique_ptr<GameObject> child)
{
    child->holder = this;
    return *ownedChildren.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::release()
{
    // The object must have a holder, since the old pointer is followed without a test.
    auto& siblings = std::exchange(holder, nullptr)->ownedChildren;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get);
    // Ownership is moved out first, or erasing the entry would destroy this object.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<GameObject*> GameObject::children() const
{
    std::vector<GameObject*> list;
    list.reserve(ownedChildren.size());
    for (const auto& child : ownedChildren)
        list.push_back(child.get());
    return list;
}

GameObject& GameObject::createChild(std::string name)
{
    GameObject& child = adopt(std::make_unique<GameObject>(std::move(name)));
    // A new child has no components and so no hooks to run; copying the flag is enough.
    child.activeInScene = activeInScene;
    return child;
}

GameObject* GameObject::find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    GameObject* next = nullptr;
    if (step == ".") {
        next = const_cast<GameObject*>(this);
    } else if (step == "..") {
        // This is the holder, not parent(), so ".." on a top-level object gives the root, and
        // "../Door" finds its sibling "Door".
        next = holder;
    } else {
        // Among children of the same name the first wins.
        const auto found = std::ranges::find(
            ownedChildren, step, [](const auto& child) -> auto& { return child->name(); });
        next = found == ownedChildren.end() ? nullptr : found->get();
    }
    return next && slash != std::string_view::npos ? next->find(path.substr(slash + 1)) : next;
}

GameObject& GameObject::child(std::string_view childPath) const
{
    if (GameObject* found = find(childPath))
        return *found;
    throw GameError(fmt::format("\"{}\" has no \"{}\"", path(), childPath));
}

void GameObject::throwMissingComponent(const std::type_info& type) const
{
    throw GameError(fmt::format("\"{}\" has no {}", path(), classNameOf(type)));
}

Component& GameObject::attach(ComponentFactory factory)
{
    Component& component = *ownedComponents.emplace_back(factory());
    // Set after construction, so a component's constructor cannot use its object yet. The factory
    // is kept for Copier, which makes the copy with it.
    component.owner = this;
    component.factory = factory;
    componentList.push_back(&component);
    return component;
}

Component& GameObject::add(ComponentFactory factory)
{
    Component& component = attach(factory);
    component.refreshLife();
    return component;
}

Component* GameObject::add(std::string_view className)
{
    const ComponentFactory factory = Runtime::current().options().components.find(className);
    return factory ? &add(factory) : nullptr;
}

void GameObject::remove(Component& component)
{
    // The plain pointer goes first, as the next line destroys the component and leaves the
    // reference dangling. No hook is called here.
    std::erase(componentList, &component);
    std::erase_if(ownedComponents, [&component](const auto& owned) { return owned.get() == &component; });
    SceneTree::get().touch();
}

GameObject& GameObject::copy(GameObject* parent, std::string_view name) const
{
    GameObject& result = (parent ? *parent : SceneTree::get().root()).adopt(Copier::copy(*this));
    if (!name.empty())
        result.objectName = name;
    // Hooks run only now, when the copy has its place and its final name.
    result.refreshActivity();
    return result;
}

void GameObject::destroy()
{
    // A second call finds the mark and does not queue the object again.
    if (!std::exchange(doomed, true))
        SceneTree::get().doomedObjects.emplace_back(this);
}

void GameObject::keepAcrossScenes()
{
    // A parent owns its children and would take this object along when it goes, so it moves to the
    // top level first.
    if (parent())
        setParent(nullptr, Keep::WorldPosition);
    isPersistent = true;
}

} // namespace vantor
