#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/Runtime.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/UiItem.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Perks.h"
#include "hotel/progression/PerksManager.h"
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

    /// In the hall of floor 90, with a live monster in the room to its left and nothing else in the tower.
    void standBesideAMonster()
    {
        emptyTower();
        putMonster(90, "left", "enemy_1").saveValue("state", EnemyState::live);
        placeHero(90);
        loadHouse();
    }

    /// Walks into the monster's room, with dice that make it strike first as he comes in, or wait for his blow.
    void meetTheMonster(bool strikesFirst)
    {
        hero().fightingManager->rnd = Random(seedDrawing(strikesFirst ? 0 : 99, 1, 100));
        walkTo(90, "left");
    }
};

// The room service panel comes in once the hero is five rooms from his reward, and keeps out of the way of any
// window and of a fight.
TEST_F(HudRules, TheRoomServicePanelComesFromThirtyRoomsAndGivesWayToWindowsAndFights)
{
    setRewardProgress(29);
    standBesideAMonster();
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

    meetTheMonster(true);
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

// The active perk's button takes a press only while the perk is ready or prepared, stands out while prepared, shows
// the steps left while it charges, and goes once a perk that never recharges is spent.
TEST_F(HudRules, TheActivePerksButtonShowsItsCharge)
{
    SettingsManager::getI().setActivePerk(Perks::lockpick);
    placeHero(homeFloorNumber);
    loadHouse();
    const GameObject& button = pilot.object("corner/active");
    struct Case {
        std::string_view state;
        bool isShown, isClickable;
        float scale;
        std::string_view count; ///< "" where the count is hidden.
    };
    for (const Case& c : {Case{Perks::ready, true, true, 1, ""}, Case{Perks::prepared, true, true, 1.2f, ""},
             Case{"37", true, false, 1, "37"}, Case{Perks::used, false, false, 1, ""}}) {
        SCOPED_TRACE(c.state);
        PerksManager::getI().setStateForCurrentActivePerk(c.state);
        post(Notifications::UI_UPDATE_PERKS);
        ASSERT_EQ(button.isActive(), c.isShown);
        if (!c.isShown)
            continue;
        EXPECT_EQ(button.require<UiItem>().isClickable(), c.isClickable);
        EXPECT_FLOAT_EQ(button.localScale.x, c.scale);
        EXPECT_EQ(pilot.isShown("corner/active/text") ? pilot.text("corner/active/text") : "", c.count);
    }

    PerksManager::getI().setStateForCurrentActivePerk(Perks::ready);
    post(Notifications::UI_UPDATE_PERKS);
    pilot.click(button);
    EXPECT_EQ(PerksManager::getI().getStateOfCurrentActivePerk(), Perks::prepared);
    EXPECT_FLOAT_EQ(button.localScale.x, 1.2f);
}

// The passive perk's medallion is there only with a passive perk, and each medallion names its perk under the pointer.
TEST_F(HudRules, EachPerksMedallionNamesItsPerkUnderThePointer)
{
    placeHero(homeFloorNumber);
    loadHouse();
    EXPECT_FALSE(pilot.isShown("corner/passive")) << "no passive perk";

    SettingsManager::getI().setActivePerk(Perks::lockpick);
    SettingsManager::getI().setPassivePerk(Perks::ironStomach);
    PerksManager::getI().setStateForCurrentActivePerk(Perks::ready);
    pilot.restart();
    loadHouse();
    for (const auto& [medallion, perk] : {std::pair{"active", Perks::lockpick}, {"passive", Perks::ironStomach}}) {
        const std::string panel = fmt::format("corner/{}_desc", medallion);
        EXPECT_FALSE(pilot.isShown(panel));
        EXPECT_EQ(pilot.object(fmt::format("corner/{}/icon", medallion)).require<Sprite>().spriteName(), perk);
        pilot.hover(pilot.object(fmt::format("corner/{}", medallion)));
        pilot.step();
        ASSERT_TRUE(pilot.isShown(panel)) << medallion;
        EXPECT_EQ(pilot.text(panel + "/name"), localize(fmt::format("perk_name: {}", perk)));
        pilot.hover(pilot.object("CharacterInfo/Bag"));
        pilot.step();
        EXPECT_FALSE(pilot.isShown(panel)) << medallion;
    }
}

// The face winces at a monster's blow for half a second, whatever the gauges tell meanwhile.
TEST_F(HudRules, TheFaceWincesAtABlowForHalfASecond)
{
    standBesideAMonster();
    const Sprite& face = pilot.object("CharacterInfo/avatar").require<Sprite>();
    int hurtFrames = 0;
    pilot.afterFrame = [&] {
        if (face.spriteName() == "avatar_hero_1_hurt") {
            ++hurtFrames;
            post(Notifications::UPDATE_CHARACTER_STATS);
        }
    };
    meetTheMonster(true);
    pilot.wait(2);
    pilot.afterFrame = {};
    EXPECT_EQ(hurtFrames, 30);
    EXPECT_EQ(face.spriteName(), "avatar_hero_1");
}

// The poison shows while it lasts, and a health below nothing reads as nothing.
TEST_F(HudRules, TheHeroesPanelShowsThePoisonAndNoHealthBelowNothing)
{
    placeHero(homeFloorNumber);
    loadHouse();
    for (const bool isPoisoned : {true, false}) {
        hero().model().setIsPoison(isPoisoned);
        post(Notifications::UPDATE_CHARACTER_STATS);
        EXPECT_EQ(pilot.isShown("CharacterInfo/poison"), isPoisoned);
    }

    hero().model().setHealth(-3);
    post(Notifications::UPDATE_CHARACTER_STATS);
    EXPECT_EQ(pilot.text("CharacterInfo/health/bar/text"), "0 / 100");
}

// The pause menu hides the hero's panel, and gives it back.
TEST_F(HudRules, ThePauseMenuHidesTheHeroesPanel)
{
    placeHero(homeFloorNumber);
    loadHouse();
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("CharacterInfo"));
    pilot.click("controls/resume");
    EXPECT_TRUE(pilot.isShown("CharacterInfo"));
}

// Beside a monster the pause menu offers no speed, which would not be kept there; its way to the main menu keeps the
// run.
TEST_F(HudRules, ThePauseMenuOffersASpeedOnlyAwayFromMonstersAndLeavesForTheMenu)
{
    standBesideAMonster();
    pilot.key(Key::Escape);
    EXPECT_TRUE(pilot.isShown("SystemMenu/speed_switcher"));
    pilot.click("controls/resume");

    meetTheMonster(false);
    ASSERT_TRUE(hero().isNearEnemy);
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("SystemMenu/speed_switcher"));
    pilot.click("controls/main_menu");
    pilot.waitForScene("main_menu");
    EXPECT_TRUE(pilot.isShown("continue"));
}

// Once a fight is on, the bag's button goes and the I key opens nothing; the summary opens over no other window.
TEST_F(HudRules, AFightKeepsTheBagShutAndTheSummaryWaitsForItsTurn)
{
    standBesideAMonster();
    pilot.key(Key::Escape);
    post(Notifications::SHOW_CHARACTER_INFO);
    EXPECT_FALSE(pilot.isShown("Modal/PersInfo")) << "over the pause menu";
    pilot.click("controls/resume");

    meetTheMonster(true);
    ASSERT_TRUE(hero().fightingManager->fightingIsBegin());
    EXPECT_FALSE(pilot.isShown("CharacterInfo/Bag"));
    pilot.key(Key::I);
    EXPECT_FALSE(pilot.isShown("Modal/Inventory"));
}

// The hunger and the markers each have their page of the tutorial once, and each page holds for a second.
TEST_F(HudRules, EachTutorialPageComesOnceAndHoldsForASecond)
{
    placeHero(homeFloorNumber);
    loadHouse();
    for (const auto& [notice, page] : {std::pair{Notifications::UI_SHOW_TUTORIAL_HUNGER, "Tutorial/hunger"},
             {Notifications::UI_SHOW_TUTORIAL_MARKERS, "Tutorial/markers"}}) {
        SCOPED_TRACE(page);
        post(notice);
        ASSERT_TRUE(pilot.isShown(page));
        pilot.wait(0.9f);
        pilot.click("Tutorial/ok");
        EXPECT_TRUE(pilot.isShown(page)) << "too soon to close";
        pilot.wait(0.2f);
        pilot.click("Tutorial/ok");
        EXPECT_FALSE(pilot.isShown("Modal/Tutorial"));
        post(notice);
        EXPECT_FALSE(pilot.isShown("Modal/Tutorial")) << "once";
    }
}

// A stored speed beyond either end of those on offer is taken as that end.
TEST_F(HudRules, AStoredSpeedIsKeptWithinTheEndsOfThoseOnOffer)
{
    placeHero(homeFloorNumber);
    for (const auto& [stored, speed] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 4}, {9, 4}}) {
        SCOPED_TRACE(stored);
        preferences().setInt("currentGameplaySpeedScale", stored);
        preferences().setInt("currentGameplaySpeedScaleByUI", stored);
        loadHouse();
        EXPECT_EQ(EnemiesManager::getI().currentGameplaySpeed, static_cast<float>(speed)) << "after a choice";
        pilot.key(Key::Escape);
        EXPECT_TRUE(pilot.isShown(fmt::format("speed_switcher/{}x/selected", speed)));
        pilot.click("controls/resume");
    }
}

// The room service count that the store keeps is read within its range, below it as none and past it as full; the
// claim button stands only at the full count.
TEST_F(HudRules, TheStoredRoomServiceCountIsReadWithinItsRange)
{
    struct Case {
        std::string stored, shown;
        bool canClaim;
    };
    for (const auto& [stored, shown, canClaim] :
        {Case{"-3", "0/35", false}, Case{"34", "34/35", false}, Case{"35", "35/35", true}, Case{"90", "35/35", true}}) {
        SCOPED_TRACE(stored);
        db().first("character_specs").saveValue("claim_reward_progress", stored);
        placeHero(homeFloorNumber);
        loadHouse();
        EXPECT_EQ(pilot.text("panel/bar/text"), shown);
        EXPECT_EQ(pilot.isShown("panel/claim"), canClaim);
    }
}

// The pause menu hides the hand slots of a fight and gives them back on resuming; away from a fight they stay away.
// The way to the main menu takes its buttons off at once, so that nothing more is pressed while the menu loads.
TEST_F(HudRules, ThePauseMenuGivesTheHandSlotsBackOnlyToAFight)
{
    standBesideAMonster();
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger"));
    pilot.key(Key::Escape);
    pilot.click("controls/resume");
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger")) << "no fight";

    meetTheMonster(false);
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("UI/WeaponsChanger/item_1"); }, 5));
    for (int pause = 0; pause < 2; ++pause) {
        SCOPED_TRACE(pause);
        pilot.key(Key::Escape);
        EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger"));
        pilot.click("controls/resume");
        EXPECT_TRUE(pilot.isShown("UI/WeaponsChanger/item_1"));
    }

    pilot.key(Key::Escape);
    pilot.click("controls/main_menu");
    EXPECT_FALSE(pilot.isShown("SystemMenu/controls"));
    pilot.waitForScene("main_menu");
}

// The game draws its own pointer, which stands wherever the player's pointer goes, at home and on the main menu.
TEST_F(HudRules, TheDrawnPointerFollowsThePlayersPointer)
{
    placeHero(homeFloorNumber);
    loadHouse();
    for (const char* scene : {"house", "main_menu"}) {
        if (std::string_view(scene) == "main_menu") {
            Scenes::load("main_menu");
            pilot.waitForScene("main_menu");
        }
        for (const Vec2 place : {Vec2{120, 80}, Vec2{-300, 210}}) {
            pilot.move(place);
            pilot.step();
            EXPECT_EQ(pilot.object("cursor").position().xy(), place) << scene;
        }
    }
}

// Beside a monster the pause menu is shorter by the speed switch's share, and stays so however often it opens.
TEST_F(HudRules, ThePauseMenuBesideAMonsterIsShorterByTheSpeedSwitchEachTime)
{
    standBesideAMonster();
    const auto height = [this] { return pilot.object("Modal/SystemMenu").require<Sprite>().size.y; };
    pilot.key(Key::Escape);
    const float full = height();
    pilot.click("controls/resume");

    meetTheMonster(false);
    ASSERT_TRUE(hero().isNearEnemy);
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        pilot.key(Key::Escape);
        EXPECT_FLOAT_EQ(height(), full - 140);
        pilot.click("controls/resume");
    }
}

} // namespace
} // namespace vantor
