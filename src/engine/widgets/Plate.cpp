/*
 * Fits a plate's position and width to a label's text.
 */
#include "engine/widgets/Plate.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace vantor {

void fitPlate(Sprite& plate, const Label& label, float padding)
{
    GameObject& holder = plate.object();
    const Rect text = holder.worldTransform().inverse().apply(label.object().worldTransform().apply(label.bounds()));
    // The text is measured in the plate's own units, but the position is in its parent's, hence
    // the scale. At scale 2, a padding of 10 adds 2 * 10 / 2 = 10 own units.
    holder.localPosition.x += text.center().x * holder.localScale.x;
    plate.size.x = text.size().x + 2 * padding / holder.localScale.x;
}

} // namespace vantor
