/*
 * Draws the pointer as a sprite that follows the input position, and keeps the system's hidden
 * until this one is disabled. The cursor that started last is the one getI() returns.
 */
#include "ui/common/UICursor.h"

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "platform/Device.h"
#include "ui/common/Palette.h"

namespace vantor {
namespace {

struct SceneCursor {
    Ref<UICursor> cursorInstance;
};

} // namespace

UICursor* UICursor::getI()
{
    return service<SceneCursor>().cursorInstance;
}

void UICursor::changeState(std::string_view state)
{
    // The state starts as "arrow", so asking for that first changes nothing, and the scene's
    // sprite must already show it.
    if (state == currentState)
        return;
    currentState = state;
    auto& graphix = object().require<Sprite>();
    graphix.setSprite("cursor_" + currentState);
    graphix.color = state == "attack" ? Color{1, 0, 0} : Palette::white;
}

void UICursor::onStart()
{
    service<SceneCursor>().cursorInstance = this;
    update();
}

void UICursor::onDisabled()
{
    device::showSystemCursor(true);
}

void UICursor::update()
{
    device::showSystemCursor(false);
    object().moveTo(Input::get().pointer());
}

} // namespace vantor
