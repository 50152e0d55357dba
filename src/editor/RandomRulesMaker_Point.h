#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// One point of the rules being edited. Its child "var" shows one of its candidates, and holds that one's points.
class RandomRulesMaker_Point final : public Component {
public:
    bool isUnique = false;
    bool canBeEmpty = true;
    bool useIndependentList = false;
    int bg = 0; ///< An index into RulesFile::bgVars.

    GameObject& var() const { return object().child("var"); }
    /// "" while the point has no candidate.
    std::string varName() const;
    void showVar(std::string_view spriteName);

    /// Null for the root of a room or of the shared list.
    RandomRulesMaker_Point* above() const { return object().parent()->getInParents<RandomRulesMaker_Point>(); }
    bool isMain() const { return !above() && name() == "main_point"; }
    std::vector<RandomRulesMaker_Point*> subPoints() const;
    RandomRulesMaker_Point& addSubPoint(std::string_view pointName, Vec2 place);
    /// Leaves the tree at once, so that a save in this very frame does not see it.
    void discard();
};

} // namespace vantor
