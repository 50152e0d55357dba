#pragma once

#include "engine/scene/GameObject.h"

#include <future>
#include <map>
#include <optional>

namespace vantor {

/// Carries out scene loads at the end of the frame, and keeps the templates that have been read.
class SceneLoader {
public:
    static SceneLoader& get();

    const std::string& currentName() const { return current; }
    bool isLoading() const { return pending.has_value(); }
    void request(std::string_view name, bool isInBackground);
    /// A scene that is missing or broken is logged, and the current one plays on.
    void finishFrame();

    const GameObject& prototype(std::string_view path);
    void forgetTemplates() { templates.clear(); }

private:
    struct Load {
        std::string name;
        std::future<std::optional<std::string>> text;
        std::int64_t dueFrame = 0;
    };

    void replaceScene(Load load);

    std::string current;
    std::optional<Load> pending;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
};

} // namespace vantor
