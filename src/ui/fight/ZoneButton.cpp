/*
 * Makes a body part and its card act as one button, lighting both on hover and raising onPressed
 * from either. The line between them is laid out once, at creation, from the sprites' bounds.
 */
#include "ui/fight/ZoneButton.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/widgets/UiItem.h"

#include <numbers>

namespace vantor {

void ZoneButton::onCreated()
{
    for (GameObject* part : {&object(), &object().child("card")}) {
        auto& item = part->require<UiItem>();
        item.onDown.add(this, [this] { onPressed.raise(*this); });
        item.onHoverOver.add(this, [this] { highlight(true); });
        item.onHoverOut.add(this, [this] { highlight(false); });
    }

    // Where two body parts' boxes overlap, the smaller one is meant.
    constexpr float depthPerArea = 1e-6f;
    const Rect part = object().require<Sprite>().bounds();
    // Depth grows with area: a 100 by 50 part gets 0.005 and a 200 by 100 part 0.02, so the
    // smaller box has the lower z.
    object().require<BoxCollider>().center.z = part.size().x * part.size().y * depthPerArea;
    drawLeader(part.center());
}

void ZoneButton::drawLeader(Vec2 target)
{
    const GameObject& card = object().child("card");
    const Vec2 start = card.localPosition.xy() + Vec2{card.require<Sprite>().bounds().min.x, 0};
    const Vec2 span = target - start;

    GameObject& leader = object().child("leader");
    // The line is placed by its middle and stretched to the full span. For a span of (30, 40) it
    // is 50 long, and the sight sits 25 from the middle, right on the target.
    leader.localPosition = {start.x + span.x / 2, start.y + span.y / 2, leader.localPosition.z};
    leader.rotation = std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>;
    leader.require<Sprite>().size.x = span.length();
    leader.child("sight").localPosition.x = span.length() / 2;
    // Cancels the line's turn, so that the sight stays upright.
    leader.child("sight").rotation = -leader.rotation;
}

void ZoneButton::highlight(bool isLit)
{
    object().require<Sprite>().color.a = isLit ? 1 : 0;
    object().child("leader").opacity = isLit ? 1 : 0.6f;
    object().child<Sprite>("card").setSprite(isLit ? "slot_selected" : "slot");
}

} // namespace vantor
