/*
 * Keeps the live objects under one hidden root and drives their components through the phases of a
 * frame. The update and routine phases work from flat lists, rebuilt from the tree only when its
 * revision has moved on. Starts and delayed calls wait in queues of their own. Ending has two
 * stages: the hooks run and the objects leave the tree for the released list, which is then freed
 * a share at a time.
 */
#include "engine/scene/SceneTree.h"

#include "engine/Runtime.h"

namespace vantor {

SceneTree::SceneTree()
{
    hiddenRoot.isRoot = true;
    hiddenRoot.activeInScene = true;
}

SceneTree& SceneTree::get()
{
    return Runtime::current().tree();
}

// The result is the tree's own list, which the next refresh clears and fills again. A caller whose
// loop may change the scene must walk a copy, as notifyAwake does.
const std::vector<Component*>& SceneTree::awakeComponents()
{
    refreshLists();
    return awake;
}

void SceneTree::refreshLists()
{
    // The current revision starts at 1 and the listed one at 0, so the first call fills the lists.
    if (listedRevision == currentRevision)
        return;
    listedRevision = currentRevision;
    for (auto* list : {&awake, &updating, &lateUpdating, &withRoutines})
        list->clear();

    hiddenRoot.walk([this](GameObject& object) {
        if (!object.isActiveInScene())
            return false;
        for (Component* component : object.components()) {
            // Comes before the check for isAwake, so a component that is not awake still has its
            // routines stepped while its object is active.
            if (!component->routines.empty())
                withRoutines.push_back(component);
            if (!component->isAwake)
                continue;
            awake.push_back(component);
            if (component->wantsUpdate)
                updating.push_back(component);
            if (component->wantsLateUpdate)
                lateUpdating.push_back(component);
        }
        return true;
    });
}

void SceneTree::runStarts()
{
    while (!unstarted.empty()) {
        Component* component = unstarted.front();
        unstarted.pop_front();
        // These are dropped and not put back: a component that is gone, one that is not awake, and
        // one that was queued twice and has started already.
        if (!component || !component->isAwake || component->isStarted)
            continue;
        // Set before the hook, so that a second entry in the queue cannot start the component
        // again.
        component->isStarted = true;
        guarded([component] { component->onStart(); });
    }
}

void SceneTree::runDelayedCalls()
{
    // The map is sorted by frame: in frame 12 the calls due in 10 and 12 run, in that order, and
    // one due in 13 waits.
    while (!delayedCalls.empty() && delayedCalls.begin()->first <= Time::frame()) {
        // Taken out of the map before it runs, so that the call may add or erase others while its
        // own entry stays alive.
        const auto due = delayedCalls.extract(delayedCalls.begin());
        guarded([&due] { due.mapped().call(); });
    }
}

// The phases walk copies, since a component may change the scene; nothing is freed before the frame's end.
void SceneTree::runPhase(const std::vector<Component*>& list, bool Component::*isWanted, void (Component::*phase)())
{
    // Starts come before the refresh, since an onStart may change the scene and so the list that
    // is walked next.
    runStarts();
    refreshLists();
    for (Component* component : std::vector(list)) {
        // The flags are read again for each component, because an earlier one in the copy may have
        // switched this one off.
        if (component->isAwake && component->isStarted && component->*isWanted)
            guarded([component, &phase] { (component->*phase)(); });
    }
}

void SceneTree::runUpdates()
{
    runPhase(updating, &Component::wantsUpdate, &Component::update);
}

void SceneTree::runLateUpdates()
{
    runPhase(lateUpdating, &Component::wantsLateUpdate, &Component::lateUpdate);
}

void SceneTree::runRoutines()
{
    refreshLists();
    for (Component* component : std::vector(withRoutines))
        component->stepRoutines();
}

void SceneTree::destroyDoomed()
{
    // A last hook may doom something else.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            component->endLife();
            component->object().remove(*component);
        }
        // Exchanging leaves the member empty, so whatever a hook dooms meanwhile lands in a fresh
        // list for the next turn of the loop.
        end(std::exchange(doomedObjects, {}));
    }
    // Once a frame, by the frame's number and never by the clock, so that a seed replays alike.
    if (std::exchange(lastFreeingFrame, Time::frame()) != Time::frame())
        freeReleased(freedPerFrame);
}

void SceneTree::end(const std::vector<Ref<GameObject>>& objects)
{
    // Every hook runs before anything is freed, so that they still find each other.
    std::vector<Component*> components;
    components.reserve(std::max(componentsEnded, awake.size()));
    for (GameObject* top : objects) {
        if (!top)
            continue;
        top->walk([&components](GameObject& object) {
            object.doomed = true;
            for (Component* component : object.components())
                components.push_back(component);
            return true;
        });
    }
    componentsEnded = std::max(componentsEnded, components.size());
    for (Component* component : components)
        component->endLife();
    // With a parent and then its child in the list, releasing the parent retires the child as
    // well. The child's Ref is then empty, and it is not released twice.
    for (const auto& object : objects) {
        if (object)
            release(*object);
    }
    touch();
}

void SceneTree::release(GameObject& top)
{
    discard(top.release());
}

// Flattens the tree breadth first into the released list: a top with children A and B, where A
// holds C, is appended as top, A, B, C.
void SceneTree::discard(std::unique_ptr<GameObject> top)
{
    if (!top)
        return;
    const size_t first = released.size();
    released.push_back(std::move(top));
    // Goes by index, since push_back may move the list's storage. The objects themselves stay
    // where they are.
    for (size_t i = first; i < released.size(); ++i) {
        GameObject& object = *released[i];
        object.retire();
        for (Component* component : object.componentList)
            component->retire();
        // Apart, so that each is freed on its own and a frame frees no more than its share. The list keeps its room,
        // which is freed with the object.
        for (auto& child : object.ownedChildren) {
            child->holder = nullptr;
            released.push_back(std::move(child));
        }
        object.ownedChildren.clear();
    }
}

// Takes from the back, so nothing left has to shift: of 1200 objects and a count of 500, the first
// 700 stay. A count beyond the size frees them all.
void SceneTree::freeReleased(size_t count)
{
    const size_t kept = released.size() - std::min(count, released.size());
    released.erase(released.begin() + static_cast<std::ptrdiff_t>(kept), released.end());
}

void SceneTree::clearScene()
{
    std::vector<Ref<GameObject>> objects;
    for (GameObject* object : hiddenRoot.children()) {
        if (!object->isPersistent)
            objects.emplace_back(object);
    }
    end(objects);
    destroyDoomed();
    // Runs after the ending, when the Refs to ended owners are empty. Calls owned by persistent
    // objects stay.
    std::erase_if(delayedCalls, [](const auto& entry) { return !entry.second.owner; });
}

void SceneTree::clearAll()
{
    clearScene();
    // Repeats because a last hook may put new objects at the top. Persistent objects end a round
    // later than the others.
    while (hiddenRoot.childCount() > 0) {
        for (GameObject* object : hiddenRoot.children())
            object->isPersistent = false;
        clearScene();
    }
    freeReleased(released.size());
}

void SceneTree::enter(GameObject& scene)
{
    for (GameObject* object : scene.children())
        hiddenRoot.adopt(object->release());
    // Refreshed once all are in, so that what wakes can already find the objects beside it.
    hiddenRoot.refreshActivity();
}

void SceneTree::notifyAwake(const std::function<void(Component&)>& notice)
{
    for (Component* component : std::vector(awakeComponents()))
        guarded([&] { notice(*component); });
}

void SceneTree::notifyPause(bool isPaused)
{
    notifyAwake([isPaused](Component& component) { component.onApplicationPause(isPaused); });
}

void SceneTree::notifyFocus(bool hasFocus)
{
    notifyAwake([hasFocus](Component& component) { component.onApplicationFocus(hasFocus); });
}

void SceneTree::notifyQuit()
{
    notifyAwake([](Component& component) { component.onApplicationQuit(); });
}

} // namespace vantor
