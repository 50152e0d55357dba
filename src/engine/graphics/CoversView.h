#pragma once

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Grows a picture behind a scene, about its object's place, until it covers the whole window, whatever the window's
/// shape, so that none of its edges shows. It never shrinks it below its own scale. For an object at the top of the
/// scene.
class CoversView final : public Component {
public:
    void describe(Fields& fields) override;
    /// What is whole of the picture, in the world, as it is scaled now.
    Rect coveredArea() const;

private:
    void onCreated() override;
    void onEnabled() override;
    void fit();
    /// In the object's own units at its own scale: `size` about its place, or else what its Drawable covers.
    Rect wholeArea() const;

    void keepInView(float growth);

    Vec2 size; ///< What is whole of the picture about its object's place; none for all that its Drawable draws.
    /// The span across, about its place at its own scale, that a narrow window slides the picture to keep in sight,
    /// as far as the picture still covers the window; none for the middle.
    Vec2 keep;
    Vec2 ownScale{1, 1};
    Vec3 ownPlace;
};

} // namespace vantor
