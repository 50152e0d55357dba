#include "core/events/NotificationCenter.h"
#include "core/saves/CutscenesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollArea.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/enemies/EnemyFive.h"
#include "hotel/fight/FightRules.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/objects/InteractiveElectricityShield.h"
#include "hotel/quests/QuestResult.h"
#include "support/Dice.h"
#include "support/FightProbe.h"
#include "support/HouseTest.h"
#include "support/Layout.h"
#include "ui/bag/Items.h"
#include "ui/touch/AttackZones.h"
#include "ui/touch/GameUI.h"
#include "ui/touch/GameplayUI.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class TouchLayout : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        emptyTower();
        db().clearTable("character_inventory");
    }

    void loadWithTouchHub()
    {
        loadHouse();
        Scenes::instantiate("UI/touch/the_game");
        GameplayUI::getInstance().configurateMobile();
        pilot.step(2);
    }

    void meetMonster(const std::string& kind = "enemy_1")
    {
        putMonster(99, "left", kind);
        placeHero(99);
        loadWithTouchHub();
        walkTo(99, "left");
        waitUntilReady();
    }

    void waitUntilReady()
    {
        pilot.wait(1);
        ASSERT_TRUE(pilot.stepUntil([] { return hero().isReadyForAttack && !hero().isInExchange(); }));
    }

    void putInSlot(const std::string& identity, int slot)
    {
        pilot.click("list/items/" + identity);
        pilot.click(fmt::format("slots/ingredient_{}", slot));
    }

    std::string spriteOf(std::string_view path) { return pilot.object(path).require<Sprite>().spriteName(); }
};

TEST_F(TouchLayout, IconsComeAndGoWithTheRoomAndUseTheirObjects)
{
    putObject(99, "left", "wardrobe", 20);
    putObject(99, "left", "dresser", 120);
    placeHero(99);
    loadWithTouchHub();
    walkTo(99, "left");
    pilot.wait(0.5f);
    const auto icons = pilot.object("UI/Icons").children();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1]->localPosition, (Vec3{-187, 15, -1}));

    const std::string searched = icons[0]->name();
    pilot.click(*icons[0]);
    pilot.wait(2);
    EXPECT_EQ(db().require("room_objects", "name", searched).getDataValue("state"), "used");
    EXPECT_EQ(pilot.object("UI/Icons").childCount(), 1u);
    EXPECT_EQ(icons[1]->localPosition, (Vec3{-101, 15, -1}));

    pilot.click("CharacterInfo/Bag");
    EXPECT_FALSE(pilot.isShown("Inventory/craft")) << "he crafts only at home";
    pilot.click("CloseInvButton");
    pilot.click("CharacterInfo/Table");
    EXPECT_FALSE(pilot.isShown("Modal/Craft"));
    walkTo(99);
    EXPECT_EQ(pilot.object("UI/Icons").childCount(), 0u);
}

TEST_F(TouchLayout, OneWindowIsOpenAtATime)
{
    loadWithTouchHub();
    pilot.click("UI/PauseButton");
    post(Notifications::SHOW_INVENTORY);
    EXPECT_FALSE(pilot.isShown("Modal/Inventory"));
    post(Notifications::HIDE_INVENTORY);
    pilot.click("controls/resume");

    pilot.click("CharacterInfo/avatar");
    EXPECT_EQ(pilot.text("health_num_txt"), pilot.text("health_info/text_info"));
    pilot.click("PersInfo/close");
    pilot.click("CharacterInfo/Table");
    pilot.click("Craft/CloseInvButton");
    EXPECT_FALSE(pilot.object("UI").require<GameUI>()._isModal);
}

TEST_F(TouchLayout, TheBagFeedsHealsAndArms)
{
    giveItem("f1_apple", 2);
    for (const char* identity : {"bandage", "knife", "wood"})
        giveItem(identity);
    loadWithTouchHub();
    hero().model().setFood(50);
    hero().model().setHealth(50);
    pilot.click("CharacterInfo/Bag");

    for (const std::string identity : {"f1_apple", "bandage", "knife"}) {
        pilot.click("list/items/" + identity);
        pilot.click("UseButton");
    }
    EXPECT_GT(std::stof(pilot.text("energy_info/text_info")), 50);
    EXPECT_GT(std::stof(pilot.text("health_info/text_info")), 50);
    EXPECT_EQ(countInBag("f1_apple"), 1);
    EXPECT_FALSE(pilot.isShown("list/items/bandage"));
    EXPECT_EQ(hero().model().currentWeapon(), "knife");
    EXPECT_EQ(countInBag("knife"), 1);
    EXPECT_EQ(pilot.text("ItemInfo/info_content/item_param"), "damage: 6 - 9\nIn your hands: 4 - 6");
    pilot.click("list/items/wood");
    EXPECT_FALSE(pilot.isShown("UseButton"));
}

TEST_F(TouchLayout, TheBagEatsAndHealsByTheDesktopsRules)
{
    for (const char* identity : {"milk", "antidote"})
        giveItem(identity);
    AchievementsManager::getI().authenticate();
    loadWithTouchHub();
    hero().model().setIsPoison(true);
    pilot.click("CharacterInfo/Bag");
    for (const std::string identity : {"milk", "antidote"}) {
        pilot.click("list/items/" + identity);
        pilot.click("UseButton");
    }
    EXPECT_FALSE(hero().model().isPoison()) << "the antidote cures";
    EXPECT_TRUE(db().require("achievements", "id", "achievement_3").getBool("is_unlocked"));
    EXPECT_FALSE(db().require("achievement_vars", "name", "vegan_flag").getBool("value")) << "milk is no vegan's food";
}

TEST_F(TouchLayout, CraftingTakesExactlyWhatLiesInTheSlots)
{
    giveItem("wood", 3);
    giveItem("nails", 2);
    loadWithTouchHub();
    pilot.click("CharacterInfo/Bag");
    for (const int slot : {1, 2, 3})
        putInSlot("wood", slot);
    EXPECT_FALSE(pilot.isShown("list/items/wood"));
    pilot.click("slots/ingredient_4");
    EXPECT_TRUE(pilot.isShown("ingredient_4/number")) << "there is no fourth plank to put there";
    pilot.click("CraftButton");
    EXPECT_EQ(countInBag("wood"), 3) << "three planks are not a recipe that merely has a plank in it";

    putInSlot("nails", 2);
    putInSlot("nails", 3);
    pilot.click("CraftButton");
    EXPECT_EQ(spriteOf("result/icon"), "nail_club");
    EXPECT_EQ(countInBag("nail_club"), 1);
    EXPECT_EQ(countInBag("nails"), 0);
    EXPECT_EQ(pilot.text("items/wood/counter/text"), "2");
    EXPECT_TRUE(pilot.isShown("list/items/nail_club")) << "what he made lies in his bag at once";
    EXPECT_FALSE(pilot.isShown("list/items/nails")) << "and what it took is gone from it";
}

TEST_F(TouchLayout, ABladeMadeIntoAnotherLeavesHisHandEmpty)
{
    for (const char* identity : {"knife", "wood", "scotch"})
        giveItem(identity);
    loadWithTouchHub();
    pilot.click("CharacterInfo/Bag");
    pilot.click("list/items/knife");
    pilot.click("UseButton");
    ASSERT_EQ(hero().model().currentWeapon(), "knife");
    putInSlot("knife", 1);
    putInSlot("wood", 2);
    putInSlot("scotch", 3);
    pilot.click("CraftButton");
    EXPECT_EQ(countInBag("spear"), 1);
    EXPECT_EQ(hero().model().currentWeapon(), "hands");
    EXPECT_EQ(hero().weaponsControl->currentWeaponName(), "hands");
}

TEST_F(TouchLayout, TheCyclerWrapsRoundTheWeaponsAndBareHands)
{
    for (const char* identity : {"knife", "wood", "mop"})
        giveItem(identity);
    meetMonster();
    struct Press {
        std::string arrow;
        std::string weapon;
        std::string damage;
    };
    const FightRules::DamageRange mop = FightRules::blowRange("mop");
    const Press presses[]
        = {{"right", "knife", "6 - 9\nIn your hands: 4 - 6"}, {"left", "hands", "3 - 5\nIn your hands: 3 - 5"},
            {"left", "mop", "5 - 8\nIn your hands: " + Items::damageRange(mop.lowest, mop.highest)}};
    for (const auto& [arrow, weapon, damage] : presses) {
        pilot.click("WeaponsChanger/" + arrow);
        waitUntilReady();
        EXPECT_EQ(spriteOf("weapon_icon/item_icon"), weapon);
        EXPECT_EQ(hero().weaponsControl->currentWeaponName(), weapon);
        EXPECT_EQ(pilot.text("WeaponsChanger/weapon_damage"), damage);
    }

    // A blow under way keeps his weapon, and the store must say the same.
    FightProbe::beginExchange();
    pilot.click("WeaponsChanger/right");
    EXPECT_EQ(spriteOf("weapon_icon/item_icon"), "mop");
    EXPECT_EQ(hero().model().currentWeapon(), "mop");
    FightProbe::endExchange();
}

TEST_F(TouchLayout, PickingAZoneStartsNoFight)
{
    meetMonster();
    for (const char* arrow : {"left", "right"})
        EXPECT_FALSE(pilot.isShown(fmt::format("WeaponsChanger/{}", arrow))) << "bare hands are all he has";
    EXPECT_EQ(spriteOf("weapon_icon/item_icon"), "hands");
    pilot.click("WeaponsChanger/zones");
    pilot.click("attack_zones/close_btn");
    EXPECT_FALSE(pilot.isShown("UI/Modal")) << "he may put off choosing";
    pilot.click("WeaponsChanger/zones");
    const auto& picker = pilot.object("attack_zones").require<AttackZones>();
    EXPECT_EQ(pilot.text("zone_2/card/percents_num"),
        db().require("enemies", "name", "enemy_1").getDataValue("zone_3_prcnt") + "%");
    EXPECT_EQ(pilot.text("zone_0/card/damage_num"), "5.1 - 8.5")
        << "bare hands deal 3 - 5, and the head takes 1.7 times that";
    pilot.click("zone_2/card");
    EXPECT_EQ(picker.result, 2);
    EXPECT_FALSE(pilot.isShown("UI/Modal"));
    EXPECT_FALSE(hero().isInExchange());
}

TEST_F(TouchLayout, ThePickerShowsTheLayoutThatTheMonsterNames)
{
    // The eighth monster's kind has no layout of its own: a whole one and a wounded one.
    meetMonster("enemy_8");
    pilot.click("WeaponsChanger/zones");
    const auto& picker = pilot.object("attack_zones").require<AttackZones>();
    EXPECT_TRUE(pilot.isShown("figures/enemy_8_1"));
    pilot.click("zone_1/card");
    EXPECT_EQ(picker.result, 1);
}

TEST_F(TouchLayout, FurnitureIsBuiltAsAtTheBenchNotCarried)
{
    for (const char* identity : {"wood", "rag", "feathers", "nails"})
        giveItem(identity);
    loadWithTouchHub();
    const int bed = db().first("home_progress").getInt("bed");
    pilot.click("CharacterInfo/Bag");
    putInSlot("wood", 1);
    putInSlot("rag", 2);
    putInSlot("feathers", 3);
    pilot.click("CraftButton");
    EXPECT_EQ(db().first("home_progress").getInt("bed"), bed + 1);
    EXPECT_EQ(countInBag("bed_2"), 0) << "a bed is no thing to carry";
    EXPECT_EQ(countInBag("wood"), 0);

    putInSlot("nails", 1);
    pilot.click("CraftButton");
    EXPECT_EQ(countInBag("nails"), 1) << "what makes nothing stays in the bag";
    pilot.click("CloseInvButton");
    pilot.click("CharacterInfo/Bag");
    EXPECT_TRUE(pilot.isShown("list/items/nails")) << "what lay in the slots is back in the bag";
    EXPECT_TRUE(pilot.isShown("ingredient_1/number"));
}

/// A monster's icon shows its face, and a corpse's its dead face, however often the room is built again.
TEST_F(TouchLayout, AnIconShowsTheMonsterLivingOrDead)
{
    putMonster(99, "left", "enemy_1").saveValue("state", EnemyState::live);
    putMonster(99, "right", "enemy_4").saveValue("state", EnemyState::corpse);
    placeHero(99);
    const auto faceIn = [this](std::string_view word) {
        walkTo(99, word);
        pilot.wait(0.5f);
        std::vector<std::string> faces;
        for (const GameObject* icon : pilot.object("UI/Icons").children())
            faces.push_back(icon->child<Sprite>("img").spriteName());
        return faces;
    };
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 0)
            pilot.restart();
        loadWithTouchHub();
        EXPECT_THAT(faceIn("right"), ElementsAre("avatar_enemy_4_dead"));
        walkTo(99);
        EXPECT_THAT(faceIn("left"), ElementsAre("avatar_enemy_1"));
        walkTo(99);
    }
}

// The bench opens only in the penthouse, which the hub knows by his height in the tower: at the penthouse's floor
// line it opens, a hair below it it does not.
TEST_F(TouchLayout, TheBenchOpensFromThePenthousesFloorLineUp)
{
    loadWithTouchHub();
    const float atHome = hero().object().localPosition.y;
    ASSERT_GE(atHome, 235) << "he starts in the penthouse";
    struct Case {
        float height;
        bool opens;
    };
    for (const auto [height, opens] : {Case{atHome, true}, Case{235, true}, Case{234.9f, false}, Case{0, false}}) {
        SCOPED_TRACE(height);
        hero().object().localPosition.y = height;
        post(Notifications::SHOW_CRAFT);
        pilot.step();
        EXPECT_EQ(pilot.isShown("Modal/Craft"), opens);
        post(Notifications::HIDE_CRAFT);
        pilot.step();
    }
    hero().object().localPosition.y = atHome;
}

// A weapon named as in his hand that is no longer in his bag leaves the changer at the first of the bag's weapons,
// bare hands coming last.
TEST_F(TouchLayout, TheChangerStartsAtTheFirstWeaponWhenHisHandHoldsNoneOfThem)
{
    giveItem("knife");
    giveItem("mop");
    loadWithTouchHub();
    struct Case {
        std::string inHand;
        std::string shown;
    };
    for (const auto& [inHand, shown] :
        {Case{"spear", "knife"}, Case{"", "knife"}, Case{"mop", "mop"}, Case{"hands", "hands"}}) {
        SCOPED_TRACE(inHand);
        hero().model().setCurrentWeapon(inHand);
        post(Notifications::SHOW_WEAPONS_CHANGER);
        pilot.step();
        EXPECT_EQ(spriteOf("WeaponsChanger/weapon_icon/item_icon"), shown);
        EXPECT_TRUE(pilot.isShown("WeaponsChanger/right"));
    }
    // One press to the right from the first weapon goes on to the second.
    hero().model().setCurrentWeapon("spear");
    post(Notifications::SHOW_WEAPONS_CHANGER);
    pilot.step();
    pilot.click("WeaponsChanger/right");
    EXPECT_EQ(hero().model().currentWeapon(), "mop");
}

// The touch bag lists its own storage's things five to a row, each with its picture and a count only past one;
// the one chosen shows its picture in the details and stays chosen while what is left of it is laid out again; the
// chosen tab alone is lit.
TEST_F(TouchLayout, TheTouchBagListsItsThingsFiveToARowAndKeepsTheChosenOne)
{
    const std::vector<std::string> things{"knife", "mop", "wood", "nails", "rag", "scotch"};
    for (const std::string& identity : things)
        giveItem(identity);
    giveItem("f1_apple", 2);
    giveItem("audio_tape_2");
    loadWithTouchHub();
    pilot.click("CharacterInfo/Bag");

    GameObject& grid = pilot.object("list/items");
    ASSERT_EQ(grid.childCount(), things.size() + 1) << "the tape is kept apart";
    const auto cell = [&](std::string_view identity) -> GameObject& { return grid.child(identity); };
    for (const std::string& identity : things) {
        EXPECT_EQ(cell(identity).child<Sprite>("icon").spriteName(), identity);
        EXPECT_FALSE(cell(identity).child("counter").isActive()) << identity;
    }
    EXPECT_EQ(pilot.text("items/f1_apple/counter/text"), "2");
    const Rect first = layout::drawnTree(cell("knife"));
    const Rect fifth = layout::drawnTree(cell("rag"));
    const Rect sixth = layout::drawnTree(cell("scotch"));
    EXPECT_NEAR(fifth.center().y, first.center().y, layout::slack) << "five to the first row";
    EXPECT_GT(fifth.min.x, first.max.x);
    EXPECT_NEAR(sixth.center().x, first.center().x, layout::slack) << "the sixth begins the second row";
    EXPECT_LT(sixth.max.y, first.min.y);

    pilot.click("list/items/f1_apple");
    EXPECT_EQ(pilot.object("ItemInfo/info_content/icon").require<Sprite>().spriteName(), "f1_apple");
    hero().model().setFood(10);
    pilot.click("UseButton");
    ASSERT_EQ(countInBag("f1_apple"), 1);
    EXPECT_TRUE(pilot.isShown("items/f1_apple/SelectedBack")) << "the apple left is still the one chosen";
    EXPECT_TRUE(pilot.isShown("ItemInfo/info_content"));

    const auto lit = [this] {
        std::vector<std::string> tabs;
        for (const char* tab : {"tap_inventory", "tap_info", "tap_craft", "tap_journal"})
            tabs.push_back(pilot.object(fmt::format("Inventory/{}", tab)).require<Sprite>().spriteName());
        return tabs;
    };
    EXPECT_THAT(lit(), ElementsAre("Active_tap", "Passive_tap", "Passive_tap", "Passive_tap"));
    pilot.click("Inventory/tap_craft");
    EXPECT_THAT(lit(), ElementsAre("Passive_tap", "Passive_tap", "Active_tap", "Passive_tap"));
}

/// A thing whose quest is done has nothing more to offer, and its icon goes at once, though he stays in its room.
TEST_F(TouchLayout, AQuestThingsIconGoesOnceItsQuestIsDone)
{
    struct Paid final : QuestResult {
        std::string reward() const override { return "wood"; }
    };
    putObject(99, "left", "dead_man", 120);
    putObject(99, "left", "wardrobe", 20);
    placeHero(99);
    loadWithTouchHub();
    walkTo(99, "left");
    pilot.wait(0.5f);
    const auto iconNames = [this] {
        std::vector<std::string> names;
        for (const GameObject* icon : pilot.object("UI/Icons").children())
            names.push_back(icon->name());
        std::ranges::sort(names);
        return names;
    };
    ASSERT_THAT(iconNames(), ElementsAre("dead_man", "wardrobe"));

    auto& window = Scenes::create("dead_man").add<Paid>();
    post(Notifications::QUEST_COMPLETED, &window);
    pilot.step();
    EXPECT_EQ(db().require("room_objects", "name", "dead_man").getDataValue("state"), "used");
    EXPECT_THAT(iconNames(), ElementsAre("wardrobe"));
}

/// A runner's icon goes the moment it runs off, and does not come back once it has gone.
TEST_F(TouchLayout, ARunnersIconGoesAsItRunsOff)
{
    meetMonster("enemy_5");
    auto& runner = room(99, "left").child<EnemyFive>("enemies/enemy_5");
    runner.goAwayChance = 101;
    ASSERT_EQ(pilot.object("UI/Icons").childCount(), 1u);
    const auto hasFled = [] { return db().first("room_objects").getInt("floor_index") == 96; };
    hero().fightingManager->rnd = Random(seedDrawing(0, 1, 100)); // It strikes first, and then runs.
    hero().fightingManager->checkEnemiesAttackFirst();
    ASSERT_TRUE(pilot.stepUntil(hasFled, 5));
    pilot.step();
    EXPECT_EQ(pilot.object("UI/Icons").childCount(), 0u) << "as it sets off";
    pilot.wait(2);
    EXPECT_EQ(pilot.object("UI/Icons").childCount(), 0u) << "once it has gone";
}

/// The picker put away unchosen and opened again once the eighth monster is wounded shows the wounded layout alone:
/// the whole one it showed before does not stay behind it.
TEST_F(TouchLayout, ThePickerOpenedAgainShowsOnlyTheMonstersLayoutOfNow)
{
    meetMonster("enemy_8");
    pilot.click("WeaponsChanger/zones");
    ASSERT_TRUE(pilot.isShown("figures/enemy_8_1"));
    pilot.click("attack_zones/close_btn");
    BaseEnemy& monster = room(99, "left").child<BaseEnemy>("enemies/enemy_8");
    monster.attacked(monster.health * 0.6f);
    pilot.step();
    pilot.click("WeaponsChanger/zones");
    EXPECT_TRUE(pilot.isShown("figures/enemy_8_2"));
    EXPECT_FALSE(pilot.isShown("figures/enemy_8_1"));
}

/// The boss's door keeps its icon only until it is used: the click that takes him in puts it away at once, not when
/// he leaves the cellar.
TEST_F(TouchLayout, TheBossDoorsIconGoesWithTheClickThatTakesHimIn)
{
    CutscenesManager::getI().unlockCutscene("end_3"); // The basement is open.
    placeHero(-2);
    loadWithTouchHub();
    walkTo(-3);
    const auto hasIcon = [this] { return pilot.object("UI/Icons").find("boss_door") != nullptr; };
    ASSERT_TRUE(pilot.stepUntil(hasIcon, 5));
    ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("boss_door/hint"); }, 5));
    pilot.click("UI/Icons/boss_door");
    ASSERT_TRUE(hero().pathfinder->isMoving);
    pilot.step();
    EXPECT_FALSE(hasIcon());
    EXPECT_EQ(hero().model().floorName(), "floor_-3") << "still in the cellar";
}

/// Each icon in the row shows its own thing's picture, and a walk to another room and back shows that room's own.
TEST_F(TouchLayout, EachIconShowsThePictureOfItsOwnThing)
{
    using testing::Pair;
    using testing::UnorderedElementsAre;
    putObject(99, "left", "electricity_shield", 100).saveValue("state", "not_used_wires");
    putObject(99, "left", "tv", 300);
    putMonster(99, "right", "enemy_4").saveValue("state", EnemyState::corpse);
    placeHero(99);
    loadWithTouchHub();
    const auto picturesIn = [this](std::string_view word) {
        walkTo(99, word);
        pilot.wait(0.5f);
        std::vector<std::pair<std::string, std::string>> pictures;
        for (const GameObject* icon : pilot.object("UI/Icons").children())
            pictures.emplace_back(icon->name(), icon->child<Sprite>("img").spriteName());
        return pictures;
    };
    const auto leftRoom
        = UnorderedElementsAre(Pair("electricity_shield", "action_icon_repair"), Pair("tv", "action_icon_eye"));
    EXPECT_THAT(picturesIn("left"), leftRoom);
    EXPECT_THAT(picturesIn("right"), ElementsAre(Pair("enemy_4", "avatar_enemy_4_dead")));
    EXPECT_THAT(picturesIn("left"), leftRoom);
}

/// The touch hub's gauges read his health and food, each against its own most, after every change.
TEST_F(TouchLayout, TheGaugesReadEachStatAgainstItsOwnMost)
{
    loadWithTouchHub();
    struct Case {
        float health, maxHealth, food, maxFood;
    };
    for (const Case& c : {Case{30, 120, 45, 90}, Case{7.5f, 60, 80, 80}}) {
        CharacterData& body = hero().model();
        body.setMaxHealth(c.maxHealth);
        body.setMaxFood(c.maxFood);
        body.setHealth(c.health);
        body.setFood(c.food);
        post(Notifications::UPDATE_CHARACTER_STATS);
        SCOPED_TRACE(c.health);
        EXPECT_EQ(pilot.text("health_info/text_info"), fmt::format("{:g}", c.health));
        EXPECT_EQ(pilot.text("energy_info/text_info"), fmt::format("{:g}", c.food));
        EXPECT_FLOAT_EQ(pilot.object("health_info/bar").require<ProgressBar>().value(), c.health / c.maxHealth);
        EXPECT_FLOAT_EQ(pilot.object("energy_info/bar").require<ProgressBar>().value(), c.food / c.maxFood);
    }
}

/// The details follow each choice in the touch bag: the name, what it does for him, its picture and whether it can be
/// used, each after a choice of another kind of thing; the list scrolls over as many rows as it holds; and opened
/// again, nothing is chosen.
TEST_F(TouchLayout, TheTouchBagsDetailsFollowEachChoice)
{
    for (const char* identity : {"knife", "f1_apple", "bandage", "wood", "rag"})
        giveItem(identity);
    loadWithTouchHub();
    pilot.click("CharacterInfo/Bag");
    const auto rowsLength = [this] { return pilot.object("Inventory/list").require<ScrollArea>().contentLength(); };
    EXPECT_FLOAT_EQ(rowsLength(), 110) << "five things fill one row";

    struct Case {
        std::string_view identity, name, parameter;
        bool canUse;
    };
    for (const Case& c : {Case{"f1_apple", "Apple", "energy: 8", true}, Case{"bandage", "Bandage", "health: 14", true},
             Case{"wood", "Wood", "", false}, Case{"knife", "Knife", "damage: 6 - 9\nIn your hands: 4 - 6", true}}) {
        SCOPED_TRACE(c.identity);
        pilot.click(fmt::format("list/items/{}", c.identity));
        EXPECT_EQ(pilot.text("ItemInfo/info_content/name_txt"), c.name);
        EXPECT_EQ(pilot.text("ItemInfo/info_content/item_param"), c.parameter);
        EXPECT_EQ(pilot.object("ItemInfo/info_content/icon").require<Sprite>().spriteName(), c.identity);
        EXPECT_EQ(pilot.isShown("UseButton"), c.canUse);
        EXPECT_TRUE(pilot.isShown(fmt::format("items/{}/SelectedBack", c.identity)));
        for (const GameObject* cell : pilot.object("list/items").children())
            EXPECT_EQ(cell->child("SelectedBack").isActive(), cell->name() == c.identity) << cell->name();
    }

    pilot.click("CloseInvButton");
    giveItem("mop");
    pilot.click("CharacterInfo/Bag");
    EXPECT_FLOAT_EQ(rowsLength(), 220) << "the sixth thing begins a second row";
    // Opened again, the bag has nothing chosen.
    for (const GameObject* cell : pilot.object("list/items").children())
        EXPECT_FALSE(cell->child("SelectedBack").isActive()) << cell->name();
    EXPECT_FALSE(pilot.isShown("UseButton"));
}

/// The picker names the monster it stands for, and each zone's card gives that zone's own blow with the weapon in
/// his hand (the knife deals 4 - 6 in his hands) and its own chance.
TEST_F(TouchLayout, ThePickerNamesTheMonsterAndGivesEachZoneItsOwnBlowAndChance)
{
    giveItem("knife");
    db().first("character").saveValue("current_weapon", "knife");
    meetMonster("enemy_4");
    ASSERT_EQ(hero().model().currentWeapon(), "knife");
    pilot.click("WeaponsChanger/zones");
    EXPECT_EQ(pilot.text("attack_zones/title"), "The Stoker");
    struct Zone {
        std::string_view card, damage, chance;
    };
    for (const Zone& zone :
        {Zone{"zone_0", "6.4 - 9.6", "35%"}, Zone{"zone_1", "5.2 - 7.8", "52%"}, Zone{"zone_2", "3.4 - 5.1", "78%"}}) {
        EXPECT_EQ(pilot.text(fmt::format("{}/card/damage_num", zone.card)), zone.damage) << zone.card;
        EXPECT_EQ(pilot.text(fmt::format("{}/card/percents_num", zone.card)), zone.chance) << zone.card;
    }
}

/// The touch summary reads his health, food and the blow of the weapon in hand each time it is opened, not only the
/// first.
TEST_F(TouchLayout, TheSummaryReadsHimAfreshEachTimeItOpens)
{
    giveItem("knife");
    loadWithTouchHub();
    struct Case {
        float health, food;
        std::string_view weapon, damage;
    };
    for (const Case& c : {Case{37, 21, "hands", "3 - 5"}, Case{64.5f, 9, "knife", "4 - 6"}}) {
        SCOPED_TRACE(c.weapon);
        hero().model().setHealth(c.health);
        hero().model().setFood(c.food);
        hero().model().setCurrentWeapon(std::string(c.weapon));
        pilot.click("CharacterInfo/avatar");
        ASSERT_TRUE(pilot.isShown("Modal/PersInfo"));
        EXPECT_EQ(pilot.text("PersInfo/health_num_txt"), floatText(c.health));
        EXPECT_EQ(pilot.text("PersInfo/food_num_txt"), floatText(c.food));
        EXPECT_EQ(pilot.text("PersInfo/damage_num_txt"), c.damage);
        pilot.click("PersInfo/close");
        EXPECT_FALSE(pilot.isShown("Modal/PersInfo"));
    }
}

/// A slot of the touch bench clicked with nothing chosen gives its thing back to the list; clicked with another thing
/// chosen, it takes that one and gives the first back. Either click puts the last thing made away.
TEST_F(TouchLayout, ASlotClickedAgainGivesItsThingBackOrSwapsIt)
{
    giveItem("wood", 3);
    giveItem("nails", 2);
    giveItem("rag");
    loadWithTouchHub();
    pilot.click("CharacterInfo/Bag");
    putInSlot("wood", 1);
    putInSlot("nails", 2);
    putInSlot("nails", 3);
    pilot.click("CraftButton");
    ASSERT_EQ(spriteOf("result/icon"), "nail_club");
    const auto held = [this](int slot) {
        const std::string path = fmt::format("ingredient_{}", slot);
        return pilot.isShown(path + "/number") ? std::string() : spriteOf(path + "/ingredient_icon");
    };

    putInSlot("wood", 1);
    EXPECT_EQ(spriteOf("result/icon"), "") << "a new thing laid out puts the last made away";
    EXPECT_FALSE(pilot.isShown("items/wood/counter")) << "one plank of two is laid out";
    putInSlot("rag", 1);
    EXPECT_EQ(held(1), "rag");
    EXPECT_EQ(pilot.text("items/wood/counter/text"), "2") << "the plank is back";
    EXPECT_FALSE(pilot.isShown("list/items/rag"));
    ASSERT_FALSE(pilot.isShown("ItemInfo/info_content")) << "the rag is gone from the list, and so is the choice";
    pilot.click("slots/ingredient_1");
    EXPECT_EQ(held(1), "");
    EXPECT_TRUE(pilot.isShown("list/items/rag"));
}

/// A fuse box mended has nothing more to offer: its icon goes at once, though he stays beside it.
TEST_F(TouchLayout, AMendedFuseBoxsIconGoesThoughHeStaysBesideIt)
{
    putObject(99, "center", "electricity_shield", 125, 25);
    for (int floor = 99; floor > 94; --floor)
        floorRecord(floor).saveValue("shield_enabled", false);
    placeHero(99, "left");
    loadWithTouchHub();
    walkTo(99);
    pilot.wait(0.5f);
    const auto hasIcon = [this] { return pilot.object("UI/Icons").find("electricity_shield") != nullptr; };
    ASSERT_TRUE(hasIcon());

    room(99).child<InteractiveElectricityShield>("items/electricity_shield").repair("");
    pilot.step();
    EXPECT_EQ(db().require("room_objects", "name", "electricity_shield").getDataValue("state"), "used");
    EXPECT_FALSE(hasIcon());
}

} // namespace
} // namespace vantor
