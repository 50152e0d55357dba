#pragma once

#include "engine/scene/ComponentTable.h"
#include "engine/time/Random.h"
#include "platform/Preferences.h"

#include <exception>
#include <functional>

namespace vantor {

class SceneTree;

struct RuntimeOptions {
    Path dataFolder; ///< Baked content: resources, scenes, art, skeletons, audio, fonts.
    Path userFolder; ///< The player's files.
    ComponentTable components;
    std::uint64_t seed = 1;
    PixelSize screen{1136, 640};
    double startTime = 1'800'000'000; ///< Seconds since 1970.
    bool hasSound = false;
    /// For tests and tools: whatever keeps a result to save work also works it out afresh, and logs an error where the
    /// two differ.
    bool checksKeptResults = false;
};

/// One run of the game: its clock, its scene and all of its services. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    /// Ends the scene and then the services. Without `quit` before it, nobody is told that the application quits.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    const RuntimeOptions& options() const { return settings; }
    Preferences& preferences() { return storedPreferences; }
    SceneTree& tree() { return *sceneTree; }
    std::int64_t frame() const { return frameCount; }
    std::uint64_t nextSeed() { return seeds.nextSeed(); }

    /// One frame of logic.
    void step();
    void setPaused(bool isPaused);
    void setFocused(bool hasFocus);
    /// Tells every component that the application quits, and ends the scene.
    void quit();
    /// Starts again on the same files and seed, as a new runtime would, but keeps the services named. Those may only
    /// hold the game's own content, such as pictures and catalogs, so that a tool that starts many games reads it only
    /// once.
    template <typename... Kept>
    void restart()
    {
        restartKeeping({slotOf<Kept>()...});
    }

    /// The run's one T, made on first use and destroyed, latest first, with the runtime.
    template <typename T>
    T& service()
    {
        const size_t slot = slotOf<T>();
        if (slot >= services.size() || !services[slot])
            keepService(slot, std::make_shared<T>());
        return *static_cast<T*>(services[slot]);
    }

private:
    template <typename T>
    static size_t slotOf()
    {
        static const size_t slot = newServiceSlot();
        return slot;
    }
    static size_t newServiceSlot();
    void keepService(size_t slot, std::shared_ptr<void> service);
    void endServices(const std::vector<size_t>& kept);
    void restartKeeping(const std::vector<size_t>& kept);

    RuntimeOptions settings;
    Preferences storedPreferences;
    Random seeds;
    std::int64_t frameCount = 0;
    std::vector<void*> services;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> servicesByAge;
    std::unique_ptr<SceneTree> sceneTree;
};

/// How a class's static accessor finds its instance. Nothing that changes may live in a static variable.
template <typename T>
T& service()
{
    return Runtime::current().service<T>();
}

inline Preferences& preferences()
{
    return Runtime::current().preferences();
}

void logFailure(const std::exception& error);

/// Runs game code, logging a failure in place of passing it on: one broken handler must not end the player's run.
/// A template, since it wraps every hook of every object, ten thousand at a scene's end.
template <typename Action>
void guarded(Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        logFailure(error);
    }
}

} // namespace vantor
