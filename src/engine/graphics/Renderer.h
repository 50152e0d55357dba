#pragma once

namespace vantor {

class Canvas;

/// What a picture does about sprites whose pages are still being read.
enum class LackingPages {
    Wait, ///< Waits for them and draws the picture again, so that every picture is whole.
    /// Draws what stands in for them, and leaves them to come in the background: a sprite's page at the other
    /// density where that one is there, and a StandIn over a picture that still lacks some.
    StandIn,
};

/// Draws the scene as the View sees it: every active, enabled Drawable, under its Clips, and then the View's effects.
/// True when something was drawn in place of pages still being read, so that it is to be drawn again once they have
/// come.
bool drawScene(Canvas& canvas, LackingPages lacking = LackingPages::Wait);

} // namespace vantor
