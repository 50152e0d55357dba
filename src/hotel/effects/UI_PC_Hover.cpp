/*
 * Swaps a look's color and scale when the pointer enters its sensor and puts the originals back
 * when it leaves.
 */
#include "hotel/effects/UI_PC_Hover.h"

namespace vantor {

void UI_PC_Hover::onCreated()
{
    if (!look)
        look = object().require<Drawable>();
    if (!sensor)
        sensor = object().require<UiItem>();
    // Taken once, so a color or scale set later is lost at the next hover out.
    baseScale = look->object().localScale;
    baseColor = look->color;
    sensor->onHoverOver.add(this, &UI_PC_Hover::hoverOver);
    sensor->onHoverOut.add(this, &UI_PC_Hover::hoverOut);
}

void UI_PC_Hover::hoverOver()
{
    isHovered = true;
    look->color = hoverColor;
    look->object().localScale = baseScale * hoverScale;
}

void UI_PC_Hover::hoverOut()
{
    // Disabling calls this too, so without a hover it must leave the look alone.
    if (!std::exchange(isHovered, false) || !look)
        return;
    look->color = baseColor;
    look->object().localScale = baseScale;
}

void UI_PC_Hover::describe(Fields& fields)
{
    fields("sensor", sensor);
    fields("hoverScale", hoverScale);
    fields("hoverColor", hoverColor);
}

void UI_PC_HoverImage::describe(Fields& fields)
{
    UI_PC_Hover::describe(fields);
    // Fills the base class's look under this type's own field name.
    fields("imageItem", look);
}

void UI_PC_HoverText::describe(Fields& fields)
{
    UI_PC_Hover::describe(fields);
    fields("textItem", look);
}

} // namespace vantor
