/*
 * Keeps a point's data in the scene objects themselves: the name of a candidate is the sprite name
 * of the "var" child, and that child's own children are the points below. Sub-points are therefore
 * placed relative to the var and move along with it.
 */
#include "editor/RandomRulesMaker_Point.h"

#include "engine/graphics/Sprite.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace vantor {

std::string RandomRulesMaker_Point::varName() const
{
    return var().require<Sprite>().spriteName();
}

void RandomRulesMaker_Point::showVar(std::string_view spriteName)
{
    var().require<Sprite>().setSprite(spriteName);
    // The collider must follow each change of picture, or it would keep the area of the old one.
    var().require<BoxCollider>().fitToPicture();
}

std::vector<RandomRulesMaker_Point*> RandomRulesMaker_Point::subPoints() const
{
    std::vector<RandomRulesMaker_Point*> points;
    for (GameObject* child : var().children())
        points.push_back(&child->require<RandomRulesMaker_Point>());
    return points;
}

RandomRulesMaker_Point& RandomRulesMaker_Point::addSubPoint(std::string_view pointName, Vec2 place)
{
    GameObject& point = Scenes::instantiate("random_editor/point", &var(), pointName);
    point.localPosition = {place.x, place.y, 0};
    point.child<Label>("marker/name").text = pointName;
    return point.require<RandomRulesMaker_Point>();
}

void RandomRulesMaker_Point::discard()
{
    object().setActive(false);
    object().setParent(nullptr);
    object().destroy();
}

} // namespace vantor
