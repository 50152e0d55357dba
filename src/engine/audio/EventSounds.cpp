/*
 * Sends sounds with itself as their source, so that `Audio` can find them again when the object is
 * deactivated and fade its loops and long recordings, while short effects ring out.
 */
#include "engine/audio/EventSounds.h"

#include "engine/audio/Audio.h"

namespace vantor {

void EventSounds::send(std::string_view event)
{
    Audio::get().send(event, this);
}

void EventSounds::describe(Fields& fields)
{
    fields("onStart", startEvent);
}

void EventSounds::validate()
{
    if (!startEvent.empty() && !Audio::get().hasEvent(startEvent))
        throw GameError(fmt::format("there is no sound event \"{}\"", startEvent));
}

void EventSounds::onStart()
{
    if (!startEvent.empty())
        send(startEvent);
}

void EventSounds::onDisabled()
{
    Audio::get().silence(this);
}

} // namespace vantor
