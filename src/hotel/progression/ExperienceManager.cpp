/*
 * Adds experience to the hero's specs and turns full thresholds into levels, which heal him, bring
 * skill points and raise the next threshold. addExperience leads to checkLevel, which calls
 * levelUp until the experience left is below the threshold. The skill point methods spend what the
 * levels bring.
 */
#include "hotel/progression/ExperienceManager.h"

#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/Runtime.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/Perks.h"

namespace vantor {
namespace {

// Indexed by the "difficulty" setting, 0 to 4; at() throws for a value outside that.
constexpr std::array<float, 5> healingByDifficulty{50, 25, 10, 0, 0};
constexpr double thresholdGrowth = 1.5;
constexpr int skillPointsPerLevel = 4;
constexpr int veteranLevel = 7;

constexpr std::string_view experience = "experience_points";
constexpr std::string_view threshold = "experience_points_max";
constexpr std::string_view skillPoints = "free_skill_points";

DbObject heroSpecs()
{
    return hero().model().getSpecs();
}

void raise(DbObject& specs, std::string_view field, int amount)
{
    specs.saveValue(field, specs.getInt(field) + amount);
}

} // namespace

ExperienceManager& ExperienceManager::getI()
{
    return service<ExperienceManager>();
}

void ExperienceManager::addExperience(int points)
{
    // A larger coefficient means fewer points: 100 at a coefficient of 2 adds 50.
    const int gain = roundToInt(static_cast<float>(points) / SavesManager::getI().currentDifficultyKoeff());
    DbObject specs = heroSpecs();
    raise(specs, experience, gain);
    hero().addExperienceText(gain);
    checkLevel();
    post(Notifications::UPDATE_CHARACTER_STATS, this);
}

void ExperienceManager::checkLevel()
{
    // One gain can fill several levels. With 260 points and a threshold of 100, the first level
    // leaves 160 against 150, the second 10 against 225.
    for (DbObject specs = heroSpecs(); specs.getInt(experience) >= specs.getInt(threshold); specs = heroSpecs())
        levelUp(specs);
}

void ExperienceManager::levelUp(DbObject specs)
{
    const int filled = specs.getInt(threshold);
    // A threshold of 0 would stay 0 when multiplied, and checkLevel would never end.
    if (filled <= 0)
        throw GameError("A level must take some experience");

    CharacterData& body = hero().model();
    body.setHealth(body.health() + healingByDifficulty.at(db().first("settings").getInt("difficulty")));
    raise(specs, "level_num", 1);
    raise(specs, experience, -filled);
    // Under random skills a level brings one point instead of four, since spendSkillPoint lets
    // that point raise a skill by 1 to 8.
    raise(specs, skillPoints, Perks::has(Perks::randomSkills) ? 1 : skillPointsPerLevel);
    specs.saveValue(threshold, roundToInt(filled * thresholdGrowth));
    if (specs.getInt("level_num") >= veteranLevel)
        unlockAchievement(Achievement::LevelSeven);
    post(Notifications::NEW_EXPERIENCE_LEVEL, this);
}

// Takes a point without raising a skill. As in spendSkillPoint, the count is not checked, so the
// caller must know that one is free.
void ExperienceManager::useSkillPoint()
{
    DbObject specs = heroSpecs();
    raise(specs, skillPoints, -1);
}

void ExperienceManager::spendSkillPoint(std::string_view skill, Random& dice)
{
    constexpr int luckiestGain = 8;
    const int gain = Perks::has(Perks::randomSkills) ? dice.next(1, luckiestGain + 1) : 1;
    DbObject specs = heroSpecs();
    specs.setDataValue(skillPoints, specs.getInt(skillPoints) - 1);
    specs.saveValue(skill, specs.getInt(skill) + gain);
}

} // namespace vantor
