#pragma once

#include "engine/scene/Component.h"
#include "ui/common/UI_PC_NotificationWindow.h"

namespace vantor {

/// Shows what `PlayerNotices` holds in the notice window, one notice at a time, over the rest of the scene. Every scene
/// that the player can stop in has one.
class NoticeBoard final : public Component {
private:
    void update() override;

    Ref<UI_PC_NotificationWindow> shown;
};

} // namespace vantor
