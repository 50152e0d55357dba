#pragma once

#include "engine/scene/GameObject.h"

#include <future>
#include <map>
#include <optional>

namespace vantor {

/// The templates that have been read, and the scenes too when everything is kept. They hold only the game's own
/// content.
class Templates {
public:
    static Templates& get();

    const GameObject& prototype(std::string_view path);
    /// The scene read from this text, or a copy of it when everything is kept.
    std::unique_ptr<GameObject> scene(std::string_view name, const std::string& text);
    void forget()
    {
        read.clear();
        scenes.clear();
    }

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

/// Carries out scene loads at the end of the frame, and keeps the templates that have been read.
class SceneLoader {
public:
    static SceneLoader& get();

    const std::string& currentName() const { return current; }
    bool isLoading() const { return pending.has_value(); }
    void request(std::string_view name, bool isInBackground);
    /// A scene that is missing or broken is logged, and the current one plays on.
    void finishFrame();

    const GameObject& prototype(std::string_view path) { return Templates::get().prototype(path); }
    void forgetTemplates() { Templates::get().forget(); }

private:
    struct Load {
        std::string name;
        std::future<std::optional<std::string>> text;
        std::int64_t dueFrame = 0;
    };

    void replaceScene(Load load);

    std::string current;
    std::optional<Load> pending;
};

} // namespace vantor
