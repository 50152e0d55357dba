/*
 * Keeps an on/off state and shows the object that belongs to it; either object may be absent.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/UiItem.h"

namespace vantor {

void Toggle::setOn(bool isOn)
{
    on = isOn;
    if (whenOn)
        whenOn->setActive(on);
    if (whenOff)
        whenOff->setActive(!on);
}

void Toggle::describe(Fields& fields)
{
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
    fields("isOn", on);
}

void Toggle::onCreated()
{
    object().require<UiItem>().onClick.add(this, &Toggle::flip);
    // Shows the initial state without raising onToggle.
    setOn(on);
}

void Toggle::flip()
{
    setOn(!on);
    // Raised after the change, so listeners read the new state.
    onToggle.raise(*this);
}

} // namespace vantor
