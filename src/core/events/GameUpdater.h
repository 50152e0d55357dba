#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// The frame driver: lives through every scene, hands each frame to its subscribers, and writes the store when the
/// application pauses, resumes or quits. A second one destroys itself.
class GameUpdater final : public Component {
public:
    /// Null until one has been created.
    static GameUpdater* instance();

    Event<> onUpdate;
    Event<> onDispose;

private:
    void onCreated() override;
    void update() override;
    void onDestroyed() override;
    void onApplicationPause(bool isPaused) override;
    void onApplicationQuit() override;
};

} // namespace vantor
