/*
 * Compares the content's y with that of the last update, and puts the collider's centre at z -3
 * while it changes, -1 at rest.
 */
#include "ui/common/UI_PC_ScrollAreaExtension.h"

#include "engine/input/BoxCollider.h"
#include "engine/widgets/ScrollArea.h"

namespace vantor {

void UI_PC_ScrollAreaExtension::update()
{
    constexpr float movingDepth = -3;
    constexpr float restingDepth = -1;

    const float y = object().require<ScrollArea>().content->position().y;
    object().require<BoxCollider>().center.z = std::exchange(lastY, y) != y ? movingDepth : restingDepth;
}

} // namespace vantor
