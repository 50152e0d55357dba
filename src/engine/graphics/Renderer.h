#pragma once

namespace vantor {

class Canvas;

/// Draws the scene as the View sees it: every active, enabled Drawable, under its Clips, and then the View's effects.
void drawScene(Canvas& canvas);

} // namespace vantor
