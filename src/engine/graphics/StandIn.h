#pragma once

#include "engine/graphics/Drawable.h"
#include "platform/Picture.h"

#include <future>

namespace vantor {

/// A small picture of its scene, baked ahead, that a window shows in the scene's place while the scene's pages are
/// still being read, so that the game's first picture needs no page at all: <StandIn picture="opening"
/// size="1536 1168"/> stretches stand-ins/opening.jpg over `size` about its object's place. It is drawn only over a
/// picture that lacks some of its pages, and only where the painter allows it; for the nearest object of its scene.
class StandIn final : public Drawable {
public:
    /// What the picture covers, in the object's own units.
    Vec2 size;

    const std::string& pictureName() const { return name; }

    void describe(Fields& fields) override;
    Rect bounds() const override;
    void draw(Painter& painter) override;

private:
    void onCreated() override;
    /// Null, with a warning, when it cannot be read.
    const SharedPicture& picture();

    std::string name;
    /// Read on a thread from the scene's load, before the pages that it stands in for are asked for; what went
    /// wrong is told only where it is drawn, since a tool that shows the scene whole never needs it, nor does the
    /// one that bakes it.
    std::future<Picture> reading;
    SharedPicture pixels;
};

} // namespace vantor
