#pragma once

#include "engine/scene/GameObject.h"

#include <future>
#include <map>
#include <optional>
#include <set>

namespace vantor {

/// The templates that have been read, and the scenes too when everything is kept. They hold only the game's own
/// content.
class Templates {
public:
    static Templates& get();

    const GameObject& prototype(std::string_view path);
    bool has(std::string_view path) const { return read.contains(path); }
    /// A template read elsewhere.
    void adopt(std::string path, std::unique_ptr<GameObject> prototype)
    {
        read.emplace(std::move(path), std::move(prototype));
    }
    /// The scene read from this text, or a copy of it when everything is kept.
    std::unique_ptr<GameObject> scene(std::string_view name, const std::string& text);
    /// Forgets every template but these.
    void forget(const std::set<std::string, std::less<>>& kept = {});

    /// For tools that load the same scenes many times: every template and scene is read once, and kept for good.
    bool keepsEverything = false;

private:
    struct ReadScene {
        std::string text;
        std::unique_ptr<GameObject> top;
    };

    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> read;
    std::map<std::string, ReadScene, std::less<>> scenes;
};

class SceneReader;

/// Carries out scene loads at the end of the frame, and keeps the templates that have been read.
///
/// A scene can be read ahead, a few steps a frame, together with the templates that its root names in `instantiates`
/// (a folder ends in "/"): those it makes copies of as it plays. A load in the background waits for that reading, so
/// that no frame reads a whole big scene; a load at once finishes it.
class SceneLoader {
public:
    SceneLoader();
    ~SceneLoader();
    static SceneLoader& get();

    const std::string& currentName() const { return current; }
    bool isLoading() const { return pending.has_value(); }
    void request(std::string_view name, bool isInBackground);
    /// Starts reading the scene ahead, in place of any other.
    void prepare(std::string_view name);
    /// A scene that is missing or broken is logged, and the current one plays on.
    void finishFrame();

    const GameObject& prototype(std::string_view path) { return Templates::get().prototype(path); }
    /// Keeps those that a scene being read ahead will use.
    void forgetTemplates();

    /// Steps of reading ahead a frame: about three milliseconds on a slow machine.
    static constexpr int stepsPerFrame = 400;

private:
    struct Load {
        std::string name;
        std::future<std::optional<std::string>> text;
        std::int64_t dueFrame = 0;
        bool isInBackground = false;
    };
    struct ReadAhead;

    bool isDue(const Load& load) const;
    void readAhead(int steps);
    void replaceScene(Load load);
    std::unique_ptr<GameObject> readScene(const std::string& name, const std::string& text);

    std::string current;
    std::optional<Load> pending;
    std::unique_ptr<ReadAhead> ahead;
};

} // namespace vantor
