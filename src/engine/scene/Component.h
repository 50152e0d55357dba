#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "platform/Log.h"

namespace vantor {

/// One piece of an object's behaviour or look. Its constructor only sets defaults: templates hold components too.
class Component : public Object {
public:
    GameObject& object() const { return *owner; }
    const std::string& name() const { return owner->name(); }
    std::string className() const;

    /// A disabled component is not updated, drawn or picked. Its routines go on.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);
    bool isActiveAndEnabled() const { return enabled && owner->isActiveInScene(); }
    /// Removes this component alone, at the end of the frame.
    void destroy();

    /// Lists the fields that scenes may set. An override calls its base class's first.
    virtual void describe(Fields&) {}
    /// Called once a scene, template or copy has set the fields; throws a GameError at a sprite or sound that is not
    /// there.
    virtual void validate() {}

    /// Runs the routine's first step now. It dies when the object is deactivated, and never starts on an inactive one.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Calls a method of this component later, whether or not its object is active by then.
    template <typename Self, typename Result>
    void callAfter(float seconds, Result (Self::*method)())
    {
        schedule(seconds, Handler<>(static_cast<Self*>(this), method));
    }
    void callAfter(float seconds, std::function<void()> function);

    /// Drops every pending call of that method.
    template <typename Self, typename Result>
    void cancelCalls(Result (Self::*method)())
    {
        unschedule(Handler<>(static_cast<Self*>(this), method));
    }
    void cancelAllCalls();

protected:
    /// Once, when the component is first on an active object, enabled or not.
    virtual void onCreated() {}
    /// Whenever it becomes active and enabled.
    virtual void onEnabled() {}
    /// Once, before its first update, and after every creation hook of its scene.
    virtual void onStart() {}
    virtual void onDisabled() {}
    /// Only if it was created. The rest of a dying scene is still there.
    virtual void onDestroyed() {}

    virtual void onApplicationPause(bool /*isPaused*/) {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneTree;
    friend class SceneReader;
    friend class Copier;

    // Every frame, in tree order: all updates, then routines, then all late updates.
    // These defaults take the component off the frame's list.
    virtual void update() { wantsUpdate = false; }
    virtual void lateUpdate() { wantsLateUpdate = false; }

    void schedule(float seconds, Handler<> call);
    void unschedule(const Handler<>& call);
    /// Runs the hooks that are due after a change of the enabled or active state.
    void refreshLife();
    void endLife();
    void stepRoutines();
    void step(RunningRoutine& running);

    GameObject* owner = nullptr;
    ComponentFactory factory = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    bool enabled = true;
    bool isCreated = false;
    bool isAwake = false; ///< Between onEnabled and onDisabled.
    bool isStarted = false;
    bool isEnded = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

} // namespace vantor
