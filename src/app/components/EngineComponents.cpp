/*
 * Registers the component classes that the engine itself offers, from graphics and input to text,
 * widgets and debugging aids. allComponents calls this first, so these are in the table before any
 * class of the game. The list follows class names rather than folders, with few exceptions.
 */
#include "app/Components.h"

#include "engine/audio/EventSounds.h"
#include "engine/debug/CameraDebug.h"
#include "engine/debug/ScreenConsole.h"
#include "engine/debug/VisualConsole.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/CoversView.h"
#include "engine/graphics/FitsView.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ScreenAnchor.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/StandIn.h"
#include "engine/graphics/StillPicture.h"
#include "engine/graphics/TallPlace.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Trigger.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void addEngineComponents(ComponentTable& table)
{
    table.add<Animator>();
    table.add<BoxCollider>();
    // The debugging components are added like the rest, with no build switch around them, here and
    // for ScreenConsole and VisualConsole below.
    table.add<CameraDebug>();
    table.add<CoversView>();
    table.add<FitsView>();
    table.add<TallPlace>();
    table.add<Clip>();
    table.add<EventSounds>();
    table.add<Label>();
    table.add<Light>();
    table.add<ProgressBar>();
    table.add<ScreenAnchor>();
    table.add<ScreenConsole>();
    table.add<ScrollArea>();
    table.add<SkeletonAnimation>();
    table.add<Sprite>();
    table.add<StandIn>();
    table.add<StillPicture>();
    table.add<TextInput>();
    table.add<Toggle>();
    table.add<Trigger>();
    // A second class beside Trigger, with no include of its own name, so there is one add more
    // here than there are includes.
    table.add<TriggerBody>();
    table.add<UiItem>();
    table.add<VisualConsole>();
}

} // namespace vantor
