#pragma once

#include "core/db/DbObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Random.h"

namespace vantor {

/// Experience, levels and the skill points that they bring.
class ExperienceManager final : public Object {
public:
    static ExperienceManager& getI();

    /// The difficulty scales the points.
    void addExperience(int points);
    /// Takes every level that the hero's experience has filled.
    void checkLevel();
    void useSkillPoint();
    /// A free point raises the skill by one, or by what the dice say under the perk of random skills.
    static void spendSkillPoint(std::string_view skill, Random& dice);

private:
    void levelUp(DbObject specs);
};

} // namespace vantor
