#pragma once

#include "editor/RandomRulesMaker_Point.h"

#include <pugixml.hpp>

namespace vantor {

class Sprite;

/// Turns the room rules into a tree of points in the scene, and writes the tree back into them.
/// A point may list a var several times to make it likelier; whatever is done to one of those is done to all.
class RandomRulesMaker final : public Component {
public:
    using Point = RandomRulesMaker_Point;

    bool isGlobalMode = true; ///< False while the shared list is edited.
    int currentRoomMode = 0;

    /// The rules, read on first use. Throws a GameError when the file is missing or malformed.
    pugi::xml_document& data();
    Point& root() const;
    /// Shows the root of the current mode, with its first candidate.
    void showRoot();
    void showBackground();

    /// An empty node when the rules do not have the point yet.
    pugi::xml_node getPointData(const Point& point);
    /// The names of the point's vars, repeats included.
    std::vector<std::string> candidatesOf(const Point& point);
    /// Rebuilds what hangs under the point from the rules of the var that it shows.
    void checkPoint(Point& point);

    /// Writes the whole tree into the rules, but not yet to the file. Nothing is ever deleted this way.
    void storeTree();
    /// Stores the whole tree and saves the file.
    void savePoint();
    void removePoint(Point& point);
    /// Takes one listing of the shown var off the point, which then shows what is left.
    void removeVar(Point& point);

    void describe(Fields& fields) override;

private:
    /// One element for each listing of the vars above the point.
    std::vector<pugi::xml_node> elementsOf(const Point& point);
    void showFirstVar(Point& point);
    void showFirstVar(Point& point, const std::vector<pugi::xml_node>& elements);
    void rebuild(Point& point, const std::vector<pugi::xml_node>& elements);
    void SaveCurrentPoint(const Point& point, pugi::xml_node element);

    Ref<Sprite> bg;
    Ref<GameObject> room;
    Ref<GameObject> independent;
    pugi::xml_document rules;
};

} // namespace vantor
