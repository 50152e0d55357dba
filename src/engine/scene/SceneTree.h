#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <map>

namespace vantor {

/// Owns every live object and walks them through the phases of a frame. Game code goes through Scenes.
class SceneTree {
public:
    SceneTree();
    static SceneTree& get();

    /// Ended objects are freed at most this many a frame, so that ending a large scene does not stall the one frame.
    static constexpr size_t freedPerFrame = 500;

    /// The unnamed parent of the objects at the top of the scene.
    GameObject& root() { return hiddenRoot; }

    /// Every active, enabled component, in tree order.
    const std::vector<Component*>& awakeComponents();
    /// Changes whenever that list does.
    std::uint64_t revision() const { return currentRevision; }

    void runStarts();
    void runDelayedCalls();
    void runUpdates();
    void runRoutines();
    void runLateUpdates();
    void destroyDoomed();

    /// Ends every object that is not kept across scenes.
    void clearScene();
    void clearAll();
    /// Moves the children of a freshly read scene in, and wakes them.
    void enter(GameObject& scene);

    /// Frees objects outside the tree, such as forgotten templates, a share a frame with the ended ones.
    void discard(std::unique_ptr<GameObject> top);

    void notifyPause(bool isPaused);
    void notifyFocus(bool hasFocus);
    void notifyQuit();

private:
    friend class Component;
    friend class GameObject;

    struct DelayedCall {
        Ref<Component> owner;
        Handler<> call;
    };

    void touch() { ++currentRevision; }
    void refreshLists();
    void runPhase(const std::vector<Component*>& list, bool Component::*isWanted, void (Component::*phase)());
    void notifyAwake(const std::function<void(Component&)>& notice);
    void end(const std::vector<Ref<GameObject>>& objects);
    void release(GameObject& top);
    void freeReleased(size_t count);

    GameObject hiddenRoot{""};
    std::uint64_t currentRevision = 1;
    std::uint64_t listedRevision = 0;
    std::vector<Component*> awake;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;
    std::vector<Component*> withRoutines;
    std::deque<Ref<Component>> unstarted;
    std::multimap<std::int64_t, DelayedCall> delayedCalls; ///< By the frame they are due in.
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Ended, their Refs empty and out of the tree, each without children: nothing can reach them any more.
    std::vector<std::unique_ptr<GameObject>> released;
    std::int64_t lastFreeingFrame = -1;
    /// The most that one end has met, which the next reserves room for.
    size_t componentsEnded = 0;
};

/// The active, enabled components of one class, in tree order, found again only when the scene has changed.
template <typename T>
class AwakeList {
public:
    const std::vector<T*>& get()
    {
        SceneTree& tree = SceneTree::get();
        if (revision != tree.revision()) {
            revision = tree.revision();
            list.clear();
            for (Component* component : tree.awakeComponents()) {
                if (typeid(*component) == typeid(T))
                    list.push_back(static_cast<T*>(component));
            }
        }
        return list;
    }

private:
    static_assert(std::is_final_v<T>);

    std::uint64_t revision = 0;
    std::vector<T*> list;
};

} // namespace vantor
