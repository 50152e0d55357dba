/*
 * Opens customUrl on the press, reading it only then, so a later change counts.
 */
#include "ui/common/CustomURLButton.h"

#include "engine/widgets/UiItem.h"
#include "platform/Device.h"

namespace vantor {

void CustomURLButton::onCreated()
{
    object().require<UiItem>().onDown.add(this, [this] { device::openWebAddress(customUrl); });
}

} // namespace vantor
