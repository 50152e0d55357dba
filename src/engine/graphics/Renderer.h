#pragma once

namespace vantor {

class Canvas;

/// What a picture does about sprites whose pages are still being read.
enum class LackingPages {
    Wait, ///< Waits for them and draws the picture again, so that every picture is whole.
    /// Shows the picture as it is where a StandIn covers it, and leaves the pages to come in the background.
    StandIn,
};

/// Draws the scene as the View sees it: every active, enabled Drawable, under its Clips, and then the View's effects.
/// True when a StandIn was drawn in its place.
bool drawScene(Canvas& canvas, LackingPages lacking = LackingPages::Wait);

} // namespace vantor
