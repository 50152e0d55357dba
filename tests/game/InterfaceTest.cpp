#include "core/catalogs/EnemiesManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiItem.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/hero/Talker.h"
#include "hotel/progression/ResolvedReward.h"
#include "hotel/quests/QuestsManager.h"
#include "support/HouseTest.h"
#include "support/Layout.h"
#include "ui/common/Palette.h"
#include "ui/hub/GameUI_PC.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Interface : public HouseTest {
protected:
    void standIn(int floor, std::string_view word = "center")
    {
        placeHero(floor, word);
        loadHouse();
    }

    void clickLift(int floor)
    {
        pilot.click(Scenes::require("Level").child(floorNameOf(floor)).child("lift"));
        pilot.wait(0.6f);
    }

    void clickBed() { pilot.click("Home/items/bed"); }

    /// In the hall of floor 90, a monster in the room to its left; leaves the pause menu open.
    void chooseSpeedBesideAMonster(int speed)
    {
        emptyTower();
        putMonster(90, "left", "enemy_1");
        standIn(90);
        pilot.key(Key::Escape);
        pilot.click(fmt::format("speed_switcher/{}x", speed));
    }

    static bool isModal() { return Scenes::require("UI").require<GameUI_PC>()._isModal; }
};

TEST_F(Interface, SleepTurnsFoodIntoHealthAfterAPreviewThatChangesNothing)
{
    loadHouse();
    hero().model().setHealth(40);
    hero().model().setFood(37);
    clickBed();
    EXPECT_FALSE(pilot.isShown("SleepMenu/sleep"));
    pilot.click("SleepMenu/minus");
    EXPECT_EQ(pilot.text("SleepMenu/hours"), "10");
    EXPECT_EQ(pilot.text("CharacterInfo/food/bar/text"), "5 / 100");

    pilot.key(Key::Escape);
    EXPECT_FALSE(isModal()) << "the same press must not open the pause menu";
    EXPECT_EQ(pilot.text("CharacterInfo/food/bar/text"), "37 / 100");

    clickBed();
    pilot.click("SleepMenu/plus");
    pilot.click("SleepMenu/plus");
    pilot.click("SleepMenu/sleep");
    EXPECT_EQ(hero().model().food(), 17);
    EXPECT_GT(hero().model().health(), 40);
    pilot.wait(1.5f);
    EXPECT_FALSE(pilot.text("preload_overlay/sleep/event").empty());
    pilot.key(Key::Escape);
    EXPECT_FALSE(isModal());
    EXPECT_FALSE(pilot.isShown("preload_overlay"));

    hero().model().setFood(5);
    clickBed();
    EXPECT_FALSE(isModal()) << "too hungry to sleep";
}

TEST_F(Interface, TheSleepPreviewReadsAsTheGaugeDoesAndShowsWhatHeWakesWith)
{
    loadHouse();
    hero().model().setHealth(71.7f);
    post(Notifications::UPDATE_CHARACTER_STATS, &hero());
    clickBed();
    EXPECT_EQ(pilot.text("CharacterInfo/health/bar/text"), "71.7 / 100") << "no hours yet, no change";
    pilot.click("SleepMenu/plus");
    const std::string preview = pilot.text("CharacterInfo/health/bar/text");
    pilot.click("SleepMenu/sleep");
    EXPECT_EQ(preview, fmt::format("{:g} / 100", hero().model().health()));
}

TEST_F(Interface, TheNightNamesTheThingThatItTook)
{
    giveItem("knife");
    giveItem("wood");
    loadHouse();
    db().require("random_generation_vars", "name", "bad_events_percent").saveValue("value", 200);
    for (DbObject& event : db().fetch("events", "type", "b"))
        event.saveValue("name", "BAD_EVENT_8");
    clickBed();
    pilot.click("SleepMenu/plus");
    pilot.click("SleepMenu/sleep");
    pilot.wait(1.5f);

    EXPECT_EQ(pilot.text("preload_overlay/sleep/event"), localize("BAD_EVENT_8")) << "the card as it is";
    EXPECT_EQ(pilot.text("preload_overlay/sleep/loss"), "Taken from your bag: Knife");
    EXPECT_FALSE(hero().model().holds("knife"));
    const GameObject& screen = pilot.object("preload_overlay/sleep");
    for (const std::string_view neighbour : {"event", "texts", "image"})
        EXPECT_TRUE(layout::keepApart(screen.child("loss"), screen.child(neighbour))) << neighbour;
    EXPECT_TRUE(layout::isInView(screen.child("loss")));
}

/// What a night does to the hero happens once the player has read its card and pressed a key.
TEST_F(Interface, TheNightsEventTakesEffectOnceItsCardIsDismissed)
{
    const struct {
        std::string_view type;
        std::string name;
        int badPercent;
    } nights[] = {{"g", "GOOD_EVENT_3", -1}, {"b", "BAD_EVENT_6", 200}};
    loadHouse();
    for (const auto& [type, name, badPercent] : nights) {
        SCOPED_TRACE(name);
        hero().model().setIsPoison(false);
        db().require("random_generation_vars", "name", "bad_events_percent").saveValue("value", badPercent);
        for (DbObject& event : db().fetch("events", "type", type))
            event.saveValue("name", name);
        const int experience = hero().model().getSpecs().getInt("experience_points");
        clickBed();
        pilot.click("SleepMenu/plus");
        pilot.click("SleepMenu/sleep");
        pilot.wait(1.5f);
        ASSERT_EQ(pilot.text("preload_overlay/sleep/event"), localize(name));
        EXPECT_EQ(hero().model().getSpecs().getInt("experience_points"), experience);
        EXPECT_FALSE(hero().model().isPoison());
        pilot.key(Key::Space);
        pilot.step(2);
        EXPECT_EQ(hero().model().getSpecs().getInt("experience_points"), experience + (type == "g" ? 25 : 0));
        EXPECT_EQ(hero().model().isPoison(), type == "b");
        pilot.wait(1);
    }
}

/// The doors take a moment to open: a window that the player opens meanwhile keeps its place, and the lift shuts again.
TEST_F(Interface, ALiftThatOpensBehindAnotherWindowShutsAndLeavesTheHeroFree)
{
    giveItem("vip_card");
    loadHouse();
    pilot.click(Scenes::require("Level").child("Home").child("lift"));
    clickBed();
    pilot.wait(1);
    EXPECT_TRUE(pilot.isShown("SleepMenu/minus"));
    EXPECT_FALSE(pilot.isShown("lift_menu"));
    pilot.key(Key::Escape);
    EXPECT_FALSE(isModal());
    EXPECT_FALSE(hero().isLockedForMoving());

    clickLift(homeFloorNumber);
    EXPECT_TRUE(pilot.isShown("lift_menu/vip"));
}

TEST_F(Interface, TheSummaryShowsWhatTheWeaponInHandDoes)
{
    loadHouse();
    pilot.click("CharacterInfo/avatar");
    EXPECT_EQ(pilot.text("PersInfo/damage_num_txt"), "3 - 5") << "bare hands, not the record's unused damage of 4";
    pilot.click("PersInfo/close");

    hero().model().setCurrentWeapon("knife");
    pilot.click("CharacterInfo/avatar");
    EXPECT_EQ(pilot.text("PersInfo/damage_num_txt"), "4 - 6") << "a third off 6 - 9: the knife needs more dexterity";
}

TEST_F(Interface, TheChosenSpeedYieldsToMonstersAndOutlastsARestart)
{
    chooseSpeedBesideAMonster(4);
    pilot.click("controls/music");
    pilot.click("controls/resume");
    EXPECT_EQ(hero().pathfinder->moveSpeed, 8);

    quitAndContinue();
    EXPECT_EQ(EnemiesManager::getI().currentGameplaySpeed, 4);
    EXPECT_EQ(SettingsManager::getI().musicLevel(), 0);
    walkTo(90, "left");
    EXPECT_EQ(EnemiesManager::getI().currentGameplaySpeed, 1);
}

TEST_F(Interface, TheLiftStopsAboveAFloorWithoutPowerAndGoesHomeOnlyWithTheCard)
{
    emptyTower();
    floorRecord(74).saveValue("shield_enabled", false);
    floorRecord(77).saveValue("lift_enabled", false);
    standIn(90);
    clickLift(90);
    EXPECT_THROW(pilot.click("lift_menu/vip"), GameError);
    EXPECT_THROW(pilot.click("lift_menu/area_6"), GameError);
    pilot.click("lift_menu/area_7");
    pilot.wait(0.3f);
    for (const auto* closed : {"lift_menu/area_7", "lift_menu/area_4", "lift_menu/area_3"})
        EXPECT_THROW(pilot.click(closed), GameError) << closed;
    pilot.click("lift_menu/area_5");
    pilot.wait(1);
    EXPECT_EQ(heroPlace(), "floor_75/room_center");

    giveItem("vip_card");
    clickLift(75);
    pilot.click("lift_menu/vip");
    pilot.wait(1);
    quitAndContinue();
    EXPECT_EQ(hero().model().floorName(), "Home");
    walkTo(99);
    EXPECT_EQ(heroPlace(), "floor_99/room_center");
}

TEST_F(Interface, ThePhoneGivesTheScreenBackToTheWindowUnderIt)
{
    emptyTower();
    standIn(90);
    clickLift(90);
    EXPECT_FALSE(pilot.reach(room(90, "left"))) << "the house lies in the shade";
    EXPECT_FALSE(pilot.isShown("Modal/cover"));
    QuestsManager::getI().tempSms = {"Odile", "Are you there?"};
    EXPECT_FALSE(Audio::get().loudnessOf("sms"));
    post(Notifications::SHOW_QUEST_PHONE);
    EXPECT_TRUE(Audio::get().loudnessOf("sms")) << "a message is heard as it comes";
    EXPECT_TRUE(pilot.isShown("Modal/cover"));
    EXPECT_GT(pilot.object("Modal/cover").position().z, pilot.object("Modal/phone").position().z) << "under the phone";
    EXPECT_TRUE(pilot.reach(pilot.object("phone/new_message/open")));
    EXPECT_THROW(pilot.click("lift_menu/close"), GameError);

    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(pilot.isShown("Modal/cover"));
    pilot.click("lift_menu/close");
    EXPECT_FALSE(isModal());
    EXPECT_FALSE(hero().isLockedForMoving());
    EXPECT_TRUE(pilot.reach(room(90, "left")));
}

TEST_F(Interface, ThePhoneNamesTheSenderInTheLanguageOfTheGame)
{
    emptyTower();
    standIn(90);
    LanguageManager::Instance().ChangeLanguage("de");
    QuestsManager::getI().tempSms = {"Odile", "Bist du da?"};
    post(Notifications::SHOW_QUEST_PHONE);
    pilot.click("phone/new_message/open");
    EXPECT_EQ(pilot.text("phone/message/from"), "von: Odile");
}

TEST_F(Interface, AnImprovisedRepairCostsFoodThenHealthButNeverTheHerosLife)
{
    emptyTower();
    putObject(90, "center", "electricity_shield", 125, 25);
    standIn(90);
    hero().model().setFood(3);
    hero().model().setHealth(2);
    pilot.click("electricity_shield");
    pilot.click("elevator_dialog/yes");
    EXPECT_EQ(hero().model().food(), 0);
    EXPECT_EQ(hero().model().health(), 1);
    EXPECT_FALSE(isModal());
}

TEST_F(Interface, TheThirtyFifthRoomEarnsOneReward)
{
    emptyTower();
    db().first("character_specs").saveValue("claim_reward_progress", 34);
    standIn(90);
    EXPECT_FALSE(pilot.isShown("panel/claim"));
    walkTo(90, "right");
    quitAndContinue();
    pilot.click("panel/claim");
    pilot.click("claim_reward_window/reward_2");
    pilot.wait(3);
    EXPECT_FALSE(isModal());
    EXPECT_EQ(hero().model().getSpecs().getInt("claim_reward_progress"), 0);
}

TEST_F(Interface, ABrokenRewardListGivesTheFixedRewardsAndAWarning)
{
    Random rnd;
    for (const auto* xml : {"", "<claim_reward_config><offer_pool>", "<other/>"}) {
        std::vector<std::string> labels;
        for (const auto& reward : drawRewards(ClaimRewardConfigManager(xml), rnd))
            labels.push_back(reward.label);
        EXPECT_THAT(labels, ElementsAre("+10 Food", "+5 Health", "+50 Experience"));
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("ClaimRewardConfigManager")));
    }
}

TEST_F(Interface, TheCraftTutorialComesOnceBeforeTheBagAndCannotBeClickedAwayUnread)
{
    loadHouse();
    db().first("settings").saveValue("tutorial", true);
    pilot.key(Key::I);
    pilot.click("Tutorial/ok");
    EXPECT_TRUE(pilot.isShown("Tutorial/craft"));
    pilot.wait(1);
    pilot.click("Tutorial/ok");
    EXPECT_TRUE(pilot.isShown("Modal/Inventory"));
}

// The lift's panel marks the button of the floor he stands on and that of the floor where his last ride began.
TEST_F(Interface, TheLiftMarksWhereHeIsAndWhereHeCameFrom)
{
    // The button that the marker stands on, or "" where it is hidden.
    const auto marked = [this](std::string_view marker) -> std::string {
        if (!pilot.isShown(fmt::format("lift_menu/{}", marker)))
            return "";
        const GameObject& menu = pilot.object("Modal/lift_menu");
        const Vec2 at = menu.child(marker).position().xy();
        for (const GameObject* button : menu.children()) {
            if (button->name() != marker && button->isActive() && button->name().find("area_") != std::string::npos
                && button->position().xy() == at)
                return button->name();
        }
        return menu.child("vip").position().xy() == at ? "vip" : "elsewhere";
    };
    const auto expectMarks = [&](std::string_view here, std::string_view before) {
        EXPECT_EQ(marked("here"), here);
        EXPECT_EQ(marked("before"), before);
    };

    emptyTower();
    giveItem("vip_card");
    standIn(90);
    clickLift(90);
    expectMarks("area_9", "");
    pilot.click("lift_menu/area_7");
    pilot.wait(0.3f);
    expectMarks("", ""); // Floor 90 is no floor of this area.
    pilot.click("lift_menu/area_5");
    pilot.wait(1);

    clickLift(75);
    expectMarks("area_7", "area_9");
    pilot.click("lift_menu/area_7");
    pilot.wait(0.3f);
    expectMarks("area_5", "");
    pilot.click("lift_menu/back");
    pilot.click("lift_menu/vip");
    pilot.wait(1);

    clickLift(homeFloorNumber);
    expectMarks("vip", "area_7");
    pilot.click("lift_menu/area_9");
    pilot.wait(0.3f);
    expectMarks("", "");
    pilot.click("lift_menu/area_9");
    pilot.wait(1);
    clickLift(99);
    expectMarks("area_9", ""); // A ride from the penthouse leaves no mark.
}

/// He goes through no door: the lift takes him.
TEST_F(Interface, ARideFromHomeShutsItsDoorWithoutASound)
{
    emptyTower();
    giveItem("vip_card");
    db().first("home_progress").saveValue("door", 3);
    standIn(homeFloorNumber);
    std::set<std::string> heard;
    pilot.afterFrame = [&] {
        for (const std::string sound : {"door_open", "door_close"})
            if (Audio::get().loudnessOf(sound))
                heard.insert(sound);
    };
    clickLift(homeFloorNumber);
    pilot.click("lift_menu/area_9");
    pilot.wait(0.3f);
    pilot.click("lift_menu/area_5");
    pilot.wait(1);
    pilot.afterFrame = {};
    EXPECT_EQ(heroPlace(), "floor_95/room_center");
    EXPECT_EQ(room(homeFloorNumber).child<Sprite>("door").spriteName(), "door_closed_3");
    EXPECT_THAT(heard, testing::IsEmpty());
}

/// A ride from hall to hall keeps him in the walls of a hall and faces him right; at home no room's walls stay on him.
TEST_F(Interface, ARideHomeLeavesNoWallsOnHim)
{
    emptyTower();
    giveItem("vip_card");
    standIn(90, "left");
    walkTo(90);
    EXPECT_THAT(shadowWalls(), testing::ElementsAre("center_room_mask"));
    hero().checkFlipX(true);
    clickLift(90);
    pilot.click("lift_menu/area_9");
    pilot.wait(0.3f);
    pilot.click("lift_menu/area_5");
    pilot.wait(1);
    ASSERT_EQ(heroPlace(), "floor_95/room_center");
    EXPECT_THAT(shadowWalls(), testing::ElementsAre("center_room_mask"));
    EXPECT_FALSE(hero().animationGraphix->isFlippedX) << "he steps out of the lift facing right";
    clickLift(95);
    pilot.click("lift_menu/vip");
    pilot.wait(1);
    ASSERT_EQ(hero().model().floorName(), "Home");
    EXPECT_THAT(shadowWalls(), testing::IsEmpty());
}

/// A ride costs a step's food, and the hall that he comes into another; choosing the floor that he stands on only shuts
/// the panel, and costs nothing.
TEST_F(Interface, ARideCostsItsStepsAndOneToHisOwnFloorCostsNothing)
{
    emptyTower();
    standIn(90);
    ASSERT_GT(hero().model().food(), 0);
    const struct {
        int from;
        const char* button;
        const char* place;
        float spent;
    } rides[] = {{90, "area_0", "floor_90/room_center", 0}, {90, "area_5", "floor_95/room_center", 5}};
    for (const auto& [from, button, place, spent] : rides) {
        const float before = hero().model().food();
        clickLift(from);
        pilot.click("lift_menu/area_9");
        pilot.wait(0.3f);
        pilot.click(fmt::format("lift_menu/{}", button));
        pilot.wait(1);
        EXPECT_EQ(heroPlace(), place);
        EXPECT_FALSE(isModal()) << place;
        EXPECT_FLOAT_EQ(before - hero().model().food(), spent) << place;
    }
}

// A hero with no more than the least food that a night leaves him says he is too hungry to sleep, and no window opens;
// a little more food and the bed's window opens.
TEST_F(Interface, TheBedWantsMoreThanTheLeastFood)
{
    loadHouse();
    std::vector<std::string> said;
    listen(Notifications::UI_TALKING_TEXT_SHOW, &hero(), [&] { said.push_back(hero().talker->currentText); });
    struct Case {
        float food;
        bool opens;
    };
    for (const auto [food, opens] : {Case{5, false}, Case{5.5f, true}, Case{0, false}}) {
        SCOPED_TRACE(food);
        said.clear();
        hero().model().setFood(food);
        clickBed();
        EXPECT_EQ(pilot.isShown("Modal/SleepMenu"), opens);
        EXPECT_EQ(said, opens ? std::vector<std::string>{} : std::vector<std::string>{"Too hungry to sleep."});
        if (opens)
            pilot.click("SleepMenu/close");
    }
}

// A press on the lift's panel soon after another goes unheeded, so that a double click on a group of floors does not
// ride at once to a floor of it; a fifth of a second later the panel heeds again.
TEST_F(Interface, TheLiftsPanelHeedsNoSecondPressWithinAFifthOfASecond)
{
    emptyTower();
    standIn(90);
    clickLift(90);
    pilot.click("lift_menu/area_7");
    pilot.wait(0.15f);
    pilot.click("lift_menu/area_5");
    pilot.wait(0.5f);
    EXPECT_EQ(heroPlace(), "floor_90/room_center");
    ASSERT_TRUE(pilot.isShown("lift_menu/area_5"));
    EXPECT_EQ(pilot.text("lift_menu/area_5/text"), "75");
    pilot.click("lift_menu/area_5");
    pilot.wait(1);
    EXPECT_EQ(heroPlace(), "floor_75/room_center");
}

// Once the monster's room is behind him, the speed that the player chose comes back, marked as chosen and stored for
// the next start; the one that the fight forced is not kept.
TEST_F(Interface, TheChosenSpeedComesBackOnceTheMonstersRoomIsLeft)
{
    chooseSpeedBesideAMonster(2);
    pilot.click("controls/resume");
    walkTo(90, "left");
    ASSERT_EQ(EnemiesManager::getI().currentGameplaySpeed, 1);
    EXPECT_EQ(preferences().getInt("currentGameplaySpeedScale"), 2);

    walkTo(90, "right");
    EXPECT_EQ(EnemiesManager::getI().currentGameplaySpeed, 2);
    EXPECT_EQ(hero().pathfinder->moveSpeed, 4) << "he walks at twice his pace again";
    EXPECT_EQ(preferences().getInt("currentGameplaySpeedScale"), 2);
    EXPECT_EQ(preferences().getInt("currentGameplaySpeedScaleByUI"), 2);
    pilot.key(Key::Escape);
    for (const int speed : {1, 2, 4})
        EXPECT_EQ(pilot.isShown(fmt::format("speed_switcher/{}x/selected", speed)), speed == 2) << speed;
}

// The night's card names a thing that it took only when it took one: not after a good night, and not after a theft
// that the text itself names.
TEST_F(Interface, OnlyANightThatTookAnUnnamedThingSaysWhat)
{
    const struct {
        std::string name;
        std::string_view type;
        int badPercent;
        std::string loss;
    } nights[] = {
        {"GOOD_EVENT_3", "g", -1, ""},
        {"BAD_EVENT_8", "b", 200, "Taken from your bag: Knife"},
        {"BAD_EVENT_5", "b", 200, ""},
    };
    loadHouse();
    for (const auto& [name, type, badPercent, loss] : nights) {
        SCOPED_TRACE(name);
        giveItem("knife");
        db().require("random_generation_vars", "name", "bad_events_percent").saveValue("value", badPercent);
        for (DbObject& event : db().fetch("events", "type", type))
            event.saveValue("name", name);
        hero().model().setFood(80);
        clickBed();
        pilot.click("SleepMenu/plus");
        pilot.click("SleepMenu/sleep");
        pilot.wait(1.5f);
        ASSERT_EQ(pilot.text("preload_overlay/sleep/event").empty(), false);
        EXPECT_EQ(pilot.isShown("preload_overlay/sleep/loss"), !loss.empty());
        if (!loss.empty()) {
            EXPECT_EQ(pilot.text("preload_overlay/sleep/loss"), loss);
        }
        pilot.key(Key::Space);
        pilot.wait(1);
    }
}

// The craft tutorial waits for the tutorial to be on, comes before the bag the first time that it opens then, and
// never again: not on the next opening, nor after a restart.
TEST_F(Interface, TheCraftTutorialComesOnceWhileTheTutorialIsOnAndNotAfterARestart)
{
    loadHouse();
    const auto opens = [this] {
        pilot.key(Key::I);
        const std::string shown = pilot.isShown("Modal/Tutorial") ? "tutorial"
            : pilot.isShown("Modal/Inventory")                    ? "bag"
                                                                  : "";
        if (shown == "tutorial") {
            EXPECT_TRUE(pilot.isShown("Tutorial/craft"));
            pilot.wait(1.1f);
            pilot.click("Tutorial/ok");
            EXPECT_TRUE(pilot.isShown("Modal/Inventory")) << "the bag follows it";
        }
        pilot.click("Inventory/close");
        return shown;
    };
    EXPECT_EQ(opens(), "bag") << "with the tutorial off";
    // Every other page of it has been read, so that none comes in between.
    db().first("settings").saveValue("tutor_prgrs", "1110");
    db().first("settings").saveValue("tutorial", true);
    EXPECT_EQ(opens(), "tutorial");
    EXPECT_EQ(opens(), "bag");
    quitAndContinue();
    ASSERT_TRUE(SettingsManager::getI().isTutorialOn());
    EXPECT_EQ(opens(), "bag") << "after a restart";
}

/// The lift's panel names its ten groups of floors from the lobby up, and within a group its own floors, with no
/// button for a floor below the lobby; the way back shows only within a group, the way home only outside one.
TEST_F(Interface, TheLiftsPanelNamesItsGroupsAndTheirFloors)
{
    emptyTower();
    standIn(90);
    clickLift(90);
    const auto labels = [this] {
        std::vector<std::string> shown;
        for (int button = 0; button < 10; ++button) {
            const std::string path = fmt::format("lift_menu/area_{}", button);
            shown.push_back(pilot.isShown(path) ? pilot.text(path + "/text") : "-");
        }
        return shown;
    };
    EXPECT_THAT(
        labels(), ElementsAre("1-9", "10-19", "20-29", "30-39", "40-49", "50-59", "60-69", "70-79", "80-89", "90-99"));
    EXPECT_FALSE(pilot.isShown("lift_menu/back"));
    EXPECT_TRUE(pilot.isShown("lift_menu/vip"));
    for (const auto& [group, floors] :
        {std::pair{"lift_menu/area_0", std::vector<std::string>{"-", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
            {"lift_menu/area_9", {"90", "91", "92", "93", "94", "95", "96", "97", "98", "99"}}}) {
        SCOPED_TRACE(group);
        pilot.click(group);
        pilot.wait(0.3f);
        EXPECT_EQ(labels(), floors);
        EXPECT_TRUE(pilot.isShown("lift_menu/back"));
        EXPECT_FALSE(pilot.isShown("lift_menu/vip"));
        pilot.click("lift_menu/back");
        pilot.wait(0.3f);
    }
}

/// Escape shuts the lift's panel as it shuts the other windows that take it, and the hero is free again.
TEST_F(Interface, EscapeShutsTheLiftsPanelAndLeavesTheHeroFree)
{
    giveItem("vip_card");
    loadHouse();
    clickLift(homeFloorNumber);
    ASSERT_TRUE(pilot.isShown("lift_menu/vip"));
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("lift_menu"));
    EXPECT_FALSE(isModal());
    EXPECT_FALSE(hero().isLockedForMoving());
}

/// The lift's penthouse button shows the card and takes a click only while he holds the card, each time the panel
/// opens; inside an area it gives way to the way back, and a floor's button that the pointer leaves is lit as it was.
TEST_F(Interface, TheLiftsPenthouseButtonFollowsTheCardEachTimeThePanelOpens)
{
    constexpr Color vipColor = Color::bytes(253, 238, 114);
    constexpr Color textColor = Color::bytes(72, 72, 72);
    const auto backOf = [this](std::string_view button) {
        return pilot.object(fmt::format("lift_menu/{}/back", button)).require<Sprite>().color;
    };
    emptyTower();
    floorRecord(64).saveValue("shield_enabled", false);
    standIn(90);
    for (const bool hasCard : {false, true, false}) {
        SCOPED_TRACE(hasCard ? "with the card" : "without the card");
        if (hasCard)
            giveItem("vip_card");
        else
            hero().model().removeInventoryItem("vip_card");
        clickLift(90);
        ASSERT_TRUE(pilot.isShown("Modal/lift_menu"));
        EXPECT_TRUE(pilot.isShown("lift_menu/vip"));
        EXPECT_FALSE(pilot.isShown("lift_menu/back"));
        EXPECT_EQ(pilot.isShown("lift_menu/vip/card"), hasCard);
        EXPECT_EQ(pilot.object("lift_menu/vip/crown").require<Sprite>().color, hasCard ? vipColor : textColor);
        EXPECT_EQ(pilot.object("lift_menu").child<UiItem>("vip").isClickable(), hasCard);
        EXPECT_EQ(backOf("vip"), hasCard ? vipColor : Palette::red);

        // The pointer over a button and off it again leaves it lit as before.
        EXPECT_EQ(backOf("area_5"), Palette::red) << "below the floor without power";
        for (const char* button : {"area_9", "area_8"}) {
            const Color before = backOf(button);
            pilot.hover(pilot.object(fmt::format("lift_menu/{}", button)));
            EXPECT_NE(backOf(button), before) << button;
            pilot.move({-1000, -1000});
            pilot.step();
            EXPECT_EQ(backOf(button), before) << button;
        }

        pilot.click("lift_menu/area_9");
        pilot.wait(0.3f);
        EXPECT_FALSE(pilot.isShown("lift_menu/vip")) << "inside an area";
        EXPECT_TRUE(pilot.isShown("lift_menu/back"));
        pilot.click("lift_menu/back");
        EXPECT_TRUE(pilot.isShown("lift_menu/vip"));
        EXPECT_FALSE(pilot.isShown("lift_menu/back"));
        EXPECT_EQ(pilot.isShown("lift_menu/vip/card"), hasCard);
        pilot.click("lift_menu/close");
        EXPECT_FALSE(pilot.isShown("Modal/lift_menu"));
        pilot.wait(1);
    }
}

// The night's card is written in red for a bad night and in green for a good one, whichever came the night before.
TEST_F(Interface, TheNightsCardIsRedForABadNightAndGreenForAGoodOne)
{
    loadHouse();
    const struct {
        std::string_view type;
        int badPercent;
        Color color;
    } nights[]
        = {{"b", 200, Color::bytes(223, 64, 64)}, {"g", -1, Palette::green}, {"b", 200, Color::bytes(223, 64, 64)}};
    for (const auto& [type, badPercent, color] : nights) {
        SCOPED_TRACE(type);
        db().require("random_generation_vars", "name", "bad_events_percent").saveValue("value", badPercent);
        hero().model().setFood(80);
        clickBed();
        pilot.click("SleepMenu/plus");
        pilot.click("SleepMenu/sleep");
        pilot.wait(1.5f);
        ASSERT_TRUE(pilot.isShown("preload_overlay/sleep/event"));
        EXPECT_EQ(pilot.object("preload_overlay/sleep/event").require<Label>().color, color);
        pilot.key(Key::Space);
        pilot.wait(1);
    }
}

/// Each open window stands once in the stack: one opened again while it is open comes to the top and no cover dims the
/// screen under a lone window; Escape shuts the top one and gives the keyboard and the screen back to the one beneath,
/// and the hero is free once the last has gone.
TEST_F(Interface, AWindowOpenedAgainStandsOnceAmongTheOpenWindows)
{
    loadHouse();
    QuestsManager::getI().tempSms = {"Odile", "Are you there?"};
    post(Notifications::SHOW_QUEST_PHONE);
    post(Notifications::SHOW_QUEST_PHONE);
    EXPECT_TRUE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(pilot.isShown("Modal/cover")) << "a lone window, though it came twice";
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(isModal());

    const auto z
        = [this](std::string_view window) { return pilot.object(fmt::format("Modal/{}", window)).position().z; };
    clickBed();
    post(Notifications::SHOW_QUEST_PHONE);
    post(Notifications::UI_SHOW_SLEEPING_MANAGER);
    ASSERT_TRUE(pilot.isShown("Modal/cover"));
    EXPECT_LT(z("SleepMenu"), z("cover")) << "the bed's window, opened again, lies over the cover";
    EXPECT_LT(z("cover"), z("phone")) << "and the phone under it";

    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal/SleepMenu"));
    EXPECT_TRUE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(pilot.isShown("Modal/cover"));
    EXPECT_TRUE(isModal());
    pilot.key(Key::Escape);
    EXPECT_FALSE(pilot.isShown("Modal/phone"));
    EXPECT_FALSE(isModal());
    EXPECT_FALSE(hero().isLockedForMoving());
}

// The table at home is his workbench: a click on it opens his bag, which holds the recipes, and the bed beside it its
// own window.
TEST_F(Interface, TheHomesTableOpensHisBag)
{
    loadHouse();
    ASSERT_FALSE(pilot.isShown("Modal/Inventory"));
    pilot.click("Home/items/table");
    pilot.step();
    EXPECT_TRUE(pilot.isShown("Modal/Inventory"));
    EXPECT_TRUE(isModal());
}

} // namespace
} // namespace vantor
