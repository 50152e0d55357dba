/*
 * Checks the arithmetic of blows against scripted dice instead of random ones. Each case lists the
 * draws a rule has to ask for, with their ranges and the results to hand back, so the ranges and
 * their order are tested along with the damage. The dice fail a test on a wrong range and, when
 * destroyed, on draws left over. Weapon damage and hit chance need no dice and are compared
 * directly.
 */
#include "hotel/fight/FightRules.h"

#include <gmock/gmock.h>

#include <deque>

namespace vantor {
namespace {

using namespace FightRules;

// `bound` lies one past the highest result: 0 to 101 can give 100.
struct Draw {
    int low;
    int bound;
    int result;
};

/// Insists on exactly these draws, in this order.
class LoadedDice {
public:
    explicit LoadedDice(std::deque<Draw> draws)
        : draws(std::move(draws))
    {
    }
    ~LoadedDice() { EXPECT_EQ(draws.size(), 0u); }

    int operator()(int low, int bound)
    {
        // `at` throws once the script is empty, so a draw too many fails the test.
        const Draw draw = draws.at(0);
        draws.pop_front();
        EXPECT_EQ(std::pair(low, bound), std::pair(draw.low, draw.bound));
        return draw.result;
    }

private:
    std::deque<Draw> draws;
};

DbObject recordOf(std::initializer_list<std::pair<const char*, float>> fields)
{
    DbObject record("any");
    for (const auto& [name, value] : fields)
        record.setDataValue(name, value);
    return record;
}

TEST(FightRules, NoBlowIsCertainToHit)
{
    // 10 * 5 + 30 gives 80; with 60 the sum would be 110, and 95 is the cap.
    const DbObject specs = recordOf({{"accuracy", 10}, {"accuracy_factor", 5}});
    EXPECT_EQ(hitChance(specs, 30), 80);
    EXPECT_EQ(hitChance(specs, 60), 95);
}

TEST(FightRules, EveryMissNarrowsTheNextRollUntilOneHits)
{
    // One roller serves all the calls, since each bound depends on the rolls before. It starts at
    // 90, and a hit sets it to 100.
    HitRoller roller;
    const auto hits = [&roller](int bound, int result, bool isSure = false) {
        LoadedDice dice({{0, bound, result}});
        return roller.roll(5, isSure, std::ref(dice));
    };
    EXPECT_TRUE(hits(90, 4));
    // Seven misses take the bound from 100 down to 10; the next hit needs no draw.
    for (int bound = 100; bound > 0; bound -= 15)
        EXPECT_FALSE(hits(bound, 5));
    LoadedDice noDraw({});
    EXPECT_TRUE(roller.roll(5, false, std::ref(noDraw)));
    EXPECT_TRUE(hits(100, 99, true));
}

TEST(FightRules, TheHerosBlow)
{
    // Damage is drawn in hundredths and rounded to tenths: 399 gives 4, 225 gives 2.2. A critical
    // needs a draw below the chance and multiplies by 1.5: 41 becomes 61.5.
    const struct {
        HeroStrike strike;
        std::deque<Draw> draws;
        Blow expected;
    } cases[] = {
        {{2, 4, 10}, {{200, 400, 399}, {0, 100, 10}}, {4}},
        {{2, 4, 10}, {{200, 400, 225}, {0, 100, 50}}, {2.2f}},
        {{30, 50, 10}, {{3000, 5000, 4100}, {0, 100, 9}}, {61.5f, true, true}},
        {{30, 50, 10, 2}, {{3000, 5000, 3990}, {0, 100, 0}}, {119.7f, true, false}},
        {{2, 9, 0, 1.5f, 0.5f}, {{200, 900, 800}, {0, 100, 0}}, {6}},
        {{.weaponMax = 9, .hasRandomDamage = true}, {{0, 900, 400}, {0, 100, 0}, {1, 301, 250}}, {10}},
        {{.weaponMin = 1, .weaponMax = 2, .isSureKill = true}, {{100, 200, 100}, {0, 100, 0}}, {1000}},
    };
    for (const auto& [strike, draws, expected] : cases) {
        SCOPED_TRACE(expected.damage);
        LoadedDice dice(draws);
        // Passed by reference, because a copy would use up its own draws and leave these unspent.
        const Blow blow = rollHeroBlow(strike, std::ref(dice));
        EXPECT_EQ(blow.damage, expected.damage);
        EXPECT_EQ(blow.isCritical, expected.isCritical);
        EXPECT_EQ(blow.isCrushing, expected.isCrushing);
    }
}

TEST(FightRules, AMonstersBlow)
{
    // A draw of 7 still dodges and ends the rolling, while a critical needs less than 8. The
    // fierce blow is 10 * 1.04 * 1.2 * 1.25 = 15.6.
    const EnemyStrike plain{.damage = 10, .dodgeChance = 7, .scatter = 20, .criticalChance = 8, .criticalBonus = 0.5f};
    EnemyStrike fierce = plain;
    fierce.difficulty = 1.2f;
    fierce.perkMod = 1.25f;

    const struct {
        EnemyStrike strike;
        std::deque<Draw> draws;
        Blow expected;
    } cases[] = {
        {plain, {{0, 101, 7}}, {0}},
        {plain, {{0, 101, 8}, {-20, 21, -20}, {0, 101, 8}}, {8}},
        {plain, {{0, 101, 8}, {-20, 21, 20}, {0, 101, 7}}, {18, true}},
        {fierce, {{0, 101, 100}, {-20, 21, 4}, {0, 101, 50}}, {15.6f}},
        {{.damage = 0}, {{0, 101, 100}}, {0}},
    };
    for (const auto& [strike, draws, expected] : cases) {
        LoadedDice dice(draws);
        const Blow blow = rollEnemyBlow(strike, std::ref(dice));
        EXPECT_EQ(std::pair(blow.damage, blow.isCritical), std::pair(expected.damage, expected.isCritical));
    }
}

TEST(WeaponsChecker, SkillsAddToAWeaponOnlyWhenAllOfItsNeedsAreMet)
{
    // The bonus sums the hero's skills that the weapon asks for, times a factor for their number:
    // (6 + 7) * 0.3 = 3.9.
    const DbObject specs = recordOf({{"strength", 6}, {"dexterity", 7}, {"speed", 8}, {"weapon_bonus_factor", 0.5f},
        {"double_weapon_factor", 0.3f}, {"tripple_weapon_factor", 0.2f}});
    const struct {
        float str, dex, spd;
        float bonus, min, max;
        bool isSkilled;
    } cases[] = {
        {0, 0, 0, 0, 2, 4, true},
        {6, 0, 0, 3, 5, 7, true},
        {5, 5, 0, 3.9f, 5.9f, 7.9f, true},
        {5, 5, 5, 4.2f, 6.2f, 8.2f, true},
        {7, 0, 0, 0, 1.3f, 2.7f, false},
        {5, 5, 9, 0, 1.3f, 2.7f, false},
    };
    for (const auto& c : cases) {
        const WeaponDamage damage = WeaponsChecker::damageOf(
            recordOf({{"damage_min", 2}, {"damage_max", 4}, {"str", c.str}, {"dex", c.dex}, {"spd", c.spd}}), specs);
        EXPECT_THAT(damage, testing::FieldsAre(2, 4, c.bonus, c.min, c.max, c.isSkilled));
    }
}

} // namespace
} // namespace vantor
