#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

class HudRules : public HouseTest {
protected:
    static void setRewardProgress(int rooms)
    {
        db().first("character_specs").saveValue("claim_reward_progress", rooms);
    }

    bool isPanelInView() const { return layout::isInView(pilot.object("reward_bar/panel")); }
};

// The room service panel comes in once the hero is five rooms from his reward, and keeps out of the way of any
// window and of a fight.
TEST_F(HudRules, TheRoomServicePanelComesFromThirtyRoomsAndGivesWayToWindowsAndFights)
{
    emptyTower();
    setRewardProgress(29);
    putMonster(90, "left", "enemy_1").saveValue("state", EnemyState::live);
    placeHero(90);
    loadHouse();
    EXPECT_FALSE(isPanelInView()) << "29 rooms";

    walkTo(90, "right");
    pilot.wait(0.5f);
    EXPECT_EQ(pilot.text("panel/bar/text"), "30/35");
    EXPECT_TRUE(isPanelInView()) << "30 rooms";

    pilot.key(Key::Escape);
    pilot.wait(0.5f);
    EXPECT_FALSE(isPanelInView()) << "under the pause menu";
    pilot.click("controls/resume");
    pilot.wait(0.5f);
    EXPECT_TRUE(isPanelInView());

    // Dice that let the monster strike first as he comes in.
    hero().fightingManager->rnd = Random(seedDrawing(0, 1, 100));
    walkTo(90, "left");
    ASSERT_TRUE(hero().fightingManager->fightingIsBegin());
    pilot.wait(0.5f);
    EXPECT_FALSE(isPanelInView()) << "in a fight";
}

// The claim button beats while the reward waits, and rests at its own size once it is taken.
TEST_F(HudRules, TheClaimButtonBeatsUntilTheRewardIsTaken)
{
    setRewardProgress(35);
    placeHero(homeFloorNumber);
    loadHouse();
    GameObject& button = pilot.object("panel/claim");
    ASSERT_TRUE(button.isActive());
    const float rest = 1;
    float largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        pilot.step();
        largest = std::max(largest, button.localScale.x);
    }
    EXPECT_NEAR(largest, 1.08f, 0.01f);

    pilot.click(button);
    pilot.step(2);
    EXPECT_FALSE(button.isActive());
    EXPECT_FLOAT_EQ(button.localScale.x, rest);
}

} // namespace
} // namespace vantor
