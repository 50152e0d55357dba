/*
 * Sends the "click" sound event as soon as the object's UiItem is pressed down.
 */
#include "ui/common/ClickSound.h"

#include "engine/audio/Audio.h"
#include "engine/widgets/UiItem.h"

namespace vantor {

void ClickSound::onCreated()
{
    object().require<UiItem>().onDown.add(this, [] { Audio::get().send("click"); });
}

} // namespace vantor
