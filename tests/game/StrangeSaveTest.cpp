#include "support/HouseTest.h"

namespace vantor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

using StrangeSave = HouseTest;

TEST_F(StrangeSave, WhatIsUnknownIsLoggedAndTheGameIsPlayable)
{
    emptyTower();
    giveItem("hoverboard");
    giveItem("water");
    putObject(99, "center", "jukebox");
    putObject(99, "right", "enemy_77");
    putMonster(99, "right", "enemy_1");
    DbObject character = db().first("character");
    character.setDataValue("current_weapon", "laser");
    character.saveValue("floor_name", "floor_404");
    db().first("settings").saveValue("active_perk", "FLIGHT");
    db().flush();

    quitAndContinue();
    const auto problems = pilot.takeProblems();
    EXPECT_THAT(problems, Each(HasSubstr("The save names an unknown")));
    for (const auto* name : {"hoverboard", "jukebox", "enemy_77", "laser", "floor_404", "FLIGHT"})
        EXPECT_THAT(problems, Contains(HasSubstr(name)));

    EXPECT_EQ(countInBag("water"), 1);
    walkTo(99);
    walkTo(99, "right");
    EXPECT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack; }));
}

TEST_F(StrangeSave, AHeroStoredInACellarThatIsShutWakesAtHome)
{
    placeHero(-3);
    loadHouse();
    EXPECT_THAT(pilot.takeProblems(), testing::ElementsAre(HasSubstr("floor_-3")));
    walkTo(99);
    EXPECT_EQ(heroPlace(), "floor_99/room_center");
}

} // namespace
} // namespace vantor
