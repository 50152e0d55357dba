/*
 * Turns a value into the width of a fill sprite, hidden at zero.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/graphics/Sprite.h"

namespace vantor {

void ProgressBar::setValue(float value)
{
    // Written so that NaN fails the comparison and gives 0.
    share = value > 0 ? std::min(value, 1.f) : 0;
    if (fill->size.y == 0)
        fill->size.y = fill->bounds().size().y;
    fill->size.x = length * share;
    fill->setEnabled(share > 0);
}

void ProgressBar::describe(Fields& fields)
{
    fields("fill", fill);
    fields("length", length);
    fields("value", share);
}

} // namespace vantor
