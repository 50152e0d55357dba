#include "engine/time/Time.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "support/FightProbe.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OverdueExchange : public HouseTest {};

/// An exchange that nothing ever ends is given exactly thirty seconds, to the frame, and then ends with a warning that
/// says how long it waited. The monster lives on and the fight with it goes on: he may walk and strike again.
TEST_F(OverdueExchange, EndsAfterThirtySecondsToTheFrameAndTheFightGoesOn)
{
    constexpr int framesOfGrace = 30 * Time::framesPerSecond;
    emptyTower();
    putMonster(60, "left", "enemy_1").saveValue("state", EnemyState::live);
    placeHero(60);
    outlastAnyFight();
    loadHouse();
    walkTo(60, "left");
    // It may strike first as he comes in; the exchange under test begins once that one is over.
    ASSERT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack && !hero().isInExchange(); }));
    pilot.takeProblems();

    FightProbe::beginExchange();
    pilot.step(framesOfGrace - 1);
    EXPECT_TRUE(hero().isInExchange()) << "a frame before its time";
    EXPECT_TRUE(hero().isLockedForMoving());
    EXPECT_THAT(pilot.takeProblems(), IsEmpty());

    pilot.step();
    EXPECT_FALSE(hero().isInExchange()) << "on its time";
    EXPECT_FALSE(hero().isLockedForMoving());
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("waited 30 s")));

    const BaseEnemy& monster = room(60, "left").child<BaseEnemy>("enemies/enemy_1");
    EXPECT_FALSE(monster.isDead());
    EXPECT_EQ(heroPlace(), "floor_60/room_left");
    const auto panels = pilot.object("UI/enemies").children();
    ASSERT_EQ(panels.size(), 1U);
    const GameObject& avatar = panels.front()->child("avatar");
    ASSERT_TRUE(pilot.reach(avatar));
    pilot.click(avatar);
    EXPECT_TRUE(pilot.isShown("Modal/attack_zones")) << "he may strike it again";
}

} // namespace
} // namespace vantor
