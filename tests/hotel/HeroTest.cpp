/*
 * Plays the hero alone in an empty scene and checks what he suffers, carries, wins and shows
 * against whole rows of expected values. Tests act through the hero object or its model, let
 * frames pass, and then read back the model, the database tables, the running animation or the
 * sounds. Health, food, floor, perks and the bag outlive a row of a table, so a loop sets again
 * what its rows depend on, or counts on what the row before has left. Rows that end the game come
 * last, because a scene is loading from then on.
 */
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "hotel/effects/BaseSkeletonAnimation.h"
#include "hotel/fight/FightingManager.h"
#include "hotel/hero/Character.h"
#include "hotel/hero/WeaponsControl.h"
#include "hotel/progression/ExperienceManager.h"
#include "hotel/progression/PerksManager.h"
#include "hotel/progression/ResolvedReward.h"
#include "support/Dice.h"
#include "support/PilotTest.h"

#include <cmath>
#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;

/// The hero alone, in an empty scene.
class HeroTest : public PilotTest {
protected:
    // GoogleTest builds a new fixture for each test, so the hero is created again and has lived
    // through one frame before a test body starts.
    HeroTest()
        : PilotTest("")
    {
        Scenes::instantiate("Character");
        pilot.step();
    }

    static CharacterData& body() { return hero().model(); }

    // Reads the table and not the model, so a change that is never saved shows up as a failure.
    // Entries look like "2 knife" and stand in the order in which the table returns them, which
    // the tests take as the order of the bag.
    static std::vector<std::string> storedBag()
    {
        std::vector<std::string> items;
        for (const DbObject& item : db().fetch("character_inventory"))
            items.push_back(item.getDataValue("count") + " " + item.getDataValue("identity"));
        return items;
    }

    /// The animations that he goes through in the next two seconds, each with the weapon that he holds.
    std::vector<std::string> watch()
    {
        // The figure is held by reference and asked anew in each frame. Empty hands have no weapon
        // picture, so the file name is empty and the entry ends in a space, as in "idle ".
        const SkeletonAnimation& figure = hero().animationGraphix->getSkeletonAnimation();
        std::vector<std::string> seen;
        // The state is noted before the frame is stepped, so the first entry is what he does at
        // the moment of the call. 120 frames make the two seconds.
        for (int frame = 0; frame < 120; ++frame, pilot.step())
            seen.push_back(figure.animationName() + " " + Path(figure.attachment("weapon")).filename().string());
        // Merges neighbouring repeats and nothing else: an animation that comes back after another
        // one is listed twice, which lets callers count how often it was played.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        return seen;
    }
};

// The rows build on one another: where a change is refused, the stored value is the one that the
// row before has left.
TEST_F(HeroTest, HealthIsCappedRoundedAndSafeInTheBasement)
{
    // 130 is capped at 100. 57.25 and 57.75 lie exactly halfway between two tenths and become 57.2
    // and 57.8, the even tenth both times. On floor_-3 a fall to 35 is refused and 57.8 stays,
    // while a rise to 60 is taken. In the last row the depth of -21300 alone makes it the
    // basement, though the floor is named floor_50, so 60 stays.
    const struct {
        const char* floor;
        float y, asked;
        const char* stored;
    } cases[] = {{"Home", 0, 130, "100"}, {"floor_1", -21236, 57.25f, "57.2"}, {"floor_50", 0, 57.75f, "57.8"},
        {"floor_-3", 0, 35, "57.8"}, {"floor_-3", 0, 60, "60"}, {"floor_50", -21300, 35, "60"}};
    for (const auto& [floor, y, asked, stored] : cases) {
        // Floor and height must both be set before the health, since they decide whether a loss is
        // accepted.
        body().setFloorName(floor);
        hero().object().localPosition.y = y;
        body().setHealth(asked);
        EXPECT_EQ(db().first("character").getDataValue("health"), stored) << floor << " " << asked;
    }
}

TEST_F(HeroTest, TheBagKeepsItsOrderAndTheJournalNoDuplicates)
{
    // Water, added second, stands before the knife, and the second knife raises the count of the
    // entry that is already there.
    for (const char* item : {"knife", "water", "knife"})
        body().addInventoryItem(item);
    EXPECT_THAT(storedBag(), ElementsAre("1 water", "2 knife"));
    // The entries trade places together with their counts.
    body().swapInventoryItems("water", "knife");
    EXPECT_THAT(storedBag(), ElementsAre("2 knife", "1 water"));

    int removals = 0;
    // Counts the removals that are announced. Three are asked for, but the bag held one water, so
    // the second request for it finds nothing and stays silent: two in all.
    body().onRemoveItem.add(&hero(), [&removals] { ++removals; });
    for (const char* item : {"water", "water", "knife"})
        body().removeInventoryItem(item);
    EXPECT_THAT(storedBag(), ElementsAre("1 knife"));
    EXPECT_EQ(removals, 2);

    // Measured against the notes already in the journal, so the test doesn't depend on its
    // starting content. The same note added twice adds one row.
    const size_t notes = db().count("journal");
    body().addJournalItem("NOTE_7");
    body().addJournalItem("NOTE_7");
    EXPECT_EQ(db().count("journal"), notes + 1);
}

// One step takes 4 food. Once there is no food at the start of the step, it takes 4 * 2 = 8 health
// instead. Poison costs 1 health on top of the food.
TEST_F(HeroTest, AHungerStep)
{
    // From 3 food the step stops at 0 and the shortfall costs no health: 50 stays. Slow hunger
    // halves the step to 2, so 3 food leaves 1, and with none the loss is 2 * 2 = 4. The iron
    // stomach pays for an empty one with 40 health, five times the plain 8. At a charge of 92 the
    // active perk holds off hunger and poison alike, at 91 or "ready" it doesn't, and in the
    // basement neither does harm.
    const struct {
        std::string_view passivePerk;
        const char* charge;
        const char* floor;
        bool isPoison;
        float food, foodAfter, healthAfter;
    } cases[] = {
        {"", "ready", "floor_9", false, 3, 0, 50},
        {"", "ready", "floor_9", false, 0, 0, 42},
        {"", "ready", "floor_9", true, 10, 6, 49},
        {Perks::slowHunger, "ready", "floor_9", false, 3, 1, 50},
        {Perks::slowHunger, "ready", "floor_9", false, 0, 0, 46},
        {Perks::ironStomach, "ready", "floor_9", false, 0, 0, 10},
        {"", "92", "floor_9", true, 10, 10, 50},
        {"", "91", "floor_9", true, 10, 6, 49},
        {"", "ready", "floor_-3", true, 10, 10, 50},
    };
    body().setHungeFactor(4);
    body().setHungeToHealthFactor(2);
    // Chosen once before the loop, so that the charge set in each row belongs to this perk.
    SettingsManager::getI().setActivePerk(Perks::freeSteps);
    for (const auto& c : cases) {
        SettingsManager::getI().setPassivePerk(c.passivePerk);
        PerksManager::getI().setStateForCurrentActivePerk(c.charge);
        body().setHealth(50);
        body().setFloorName(c.floor);
        body().setIsPoison(c.isPoison);
        body().setFood(c.food);
        post(Notifications::HUNGER_ITERATION);
        // Exact comparison of floats works here because the values are whole numbers. The row
        // number comes from the address of c, so c must stay a reference into the array and not
        // become a copy.
        EXPECT_EQ(std::pair(body().food(), body().health()), std::pair(c.foodAfter, c.healthAfter))
            << "case " << &c - cases;
    }
}

// Indigestion can bring him down to 1 but not kill him, while bad food can. The game's end is
// recognised by a scene being loaded.
TEST_F(HeroTest, IndigestionSparesHimButBadFoodDoesNot)
{
    SettingsManager::getI().setPassivePerk(Perks::slowHunger);
    body().setHealth(3);
    // 42 loaves for 40 ordinary meals and two bad ones, so the empty bag at the end proves that
    // each meal used up one loaf.
    body().addInventoryItem("bread", 42);
    // Whether a meal disagrees with him is drawn, so one meal would prove little. Over forty, the
    // first upset takes him from 3 to 1, and later ones leave him there.
    for (int meal = 0; meal < 40; ++meal)
        hero().eat("bread", false);
    EXPECT_EQ(body().health(), 1);
    EXPECT_FALSE(Scenes::isLoading());

    // Bad food costs 8 whatever the perk; without it, nothing else is drawn.
    SettingsManager::getI().setPassivePerk("");
    // 20 - 8 = 12 and he lives; from 8 the same meal leaves 0 and ends the game. The fatal meal
    // has to be the last.
    body().setHealth(20);
    hero().eat("bread", true);
    EXPECT_EQ(body().health(), 12);
    EXPECT_FALSE(Scenes::isLoading());
    body().setHealth(8);
    hero().eat("bread", true);
    EXPECT_EQ(body().health(), 0);
    EXPECT_TRUE(Scenes::isLoading());
    EXPECT_THAT(storedBag(), testing::IsEmpty());
}

// Takes chance out of the meal by choosing the draw, to test both sides of the limit and both
// sides of the lowest health.
TEST_F(HeroTest, IndigestionComesOnADrawBelowTwentyFiveAndCostsTheMealsEnergy)
{
    SettingsManager::getI().setPassivePerk(Perks::slowHunger);
    constexpr float bread = 12;
    // A draw of 24 costs the 12 that bread gives, so 20 becomes 8, while 25 costs nothing. From
    // 12.1 he keeps 0.1, which is not lifted to 1: that happens just when nothing would be left,
    // as from 12.
    const struct {
        int draw;
        float health;
        float after;
    } meals[] = {
        {24, 20, 20 - bread}, {25, 20, 20}, {24, bread + 0.1f, 0.1f},
        {24, bread, 1}, // A meal that would leave nothing leaves him 1.
    };
    for (const auto& meal : meals) {
        SCOPED_TRACE(fmt::format("{} with health {}", meal.draw, meal.health));
        body().setHealth(meal.health);
        body().addInventoryItem("bread");
        // The generator is replaced immediately before the meal, so that the chosen number is the
        // first one drawn from it. Anything drawn in between would shift the result.
        hero().rnd = Random(seedDrawing(meal.draw));
        hero().eat("bread", false);
        // In floats 12.1 - 12 gives about 0.1000004, too far from 0.1 for this comparison. The
        // third row passes because health is rounded to a tenth.
        EXPECT_FLOAT_EQ(body().health(), meal.after);
    }
}

TEST_F(HeroTest, ABlowHurtsHimUnlessItMissesAndOneThatLeavesNothingEndsTheGame)
{
    // A blow of 0 is a miss: no loss and no reeling. From 6.1 a blow of 6 leaves 0.1 and he lives;
    // from 6 it leaves nothing. The deadly row must stay last, since the loading that it starts
    // would fail the check of any row after it.
    const struct {
        float health, blow;
        bool isHurt, dies;
    } cases[] = {{10, 0, false, false}, {10, 4, true, false}, {6.1f, 6, true, false}, {6, 6, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", c.blow, c.health));
        body().setHealth(c.health);
        hero().attacked(c.blow);
        EXPECT_EQ(Scenes::isLoading(), c.dies);
        if (c.dies) {
            EXPECT_EQ(body().health(), 0);
            // A scene is loading now, so there is no reeling to watch for.
            continue;
        }
        EXPECT_FLOAT_EQ(body().health(), roundToTenth(c.health - c.blow));
        const auto seen = watch();
        const auto isHurt = [](const std::string& seen) { return seen.find("hurt") != std::string::npos; };
        // Since repeats are merged, the count is the number of separate times he reels: one for a
        // blow that lands.
        EXPECT_EQ(std::ranges::count_if(seen, isHurt), c.isHurt ? 1 : 0) << fmt::format("{}", fmt::join(seen, ", "));
    }
}

// Tries the 30 ordered pairs of different holders: while one keeps its hold, the other takes and
// releases its own, and he must stay locked until the keeper lets go too.
TEST_F(HeroTest, NoHoldersReleaseFreesAnothersHold)
{
    // The values mean nothing; the two variables lend their addresses, so that two holds of the
    // same kind belong to different monsters.
    const int firstMonster = 1;
    const int secondMonster = 2;
    const std::vector<std::pair<Hold, const void*>> holders = {{Hold::exchange, nullptr}, {Hold::walk, nullptr},
        {Hold::lift, nullptr}, {Hold::monster, &firstMonster}, {Hold::monster, &secondMonster}, {Hold::boss, nullptr}};
    Character& he = hero();
    for (const auto& [kept, keeper] : holders) {
        for (const auto& [freed, releaser] : holders) {
            // A holder is not paired with itself, because its own release is meant to free it.
            if (kept == freed && keeper == releaser)
                continue;
            he.hold(kept, keeper);
            he.hold(freed, releaser);
            he.hold(freed, releaser); // Taken twice, let go once.
            he.letGo(freed, releaser);
            he.letGo(freed, releaser);
            EXPECT_TRUE(he.isLockedForMoving()) << static_cast<int>(kept) << " let go by " << static_cast<int>(freed);
            he.letGo(kept, keeper);
            // Also shows that nothing is left over to lock him in the next pair.
            EXPECT_FALSE(he.isLockedForMoving()) << static_cast<int>(kept);
        }
    }
}

TEST_F(HeroTest, Experience)
{
    // Each threshold is one and a half times the last: 100, 150, 225. So 300 points pay 100 and
    // 150, reach level 3 and leave 50. A level brings 4 skill points, or 1 left to spend with
    // random skills, and 10 health at difficulty 2, 50 at 0 and none at 4. Difficulty also weighs
    // the points: 80 at 0 go as far as 107, and 216 at 4 as far as 200.
    const struct {
        const char* difficulty;
        std::string_view passivePerk;
        int points;
        std::array<int, 4> levelPointsThresholdSkills;
        float health;
    } cases[] = {
        {"2", "", 99, {1, 99, 100, 0}, 10},
        {"2", "", 100, {2, 0, 150, 4}, 20},
        {"2", "", 300, {3, 50, 225, 8}, 30},
        {"2", Perks::randomSkills, 300, {3, 50, 225, 2}, 30},
        {"0", "", 80, {2, 7, 150, 4}, 60},
        {"4", "", 216, {2, 100, 150, 4}, 10},
    };
    // A snapshot from before any points are won. Saving it at the start of each row takes back the
    // levels and points of the row before.
    DbObject start = body().getSpecs();
    start.setDataValue("experience_points_max", 100);
    for (const auto& c : cases) {
        start.save();
        body().setHealth(10);
        SavesManager::getI().difficultyLevelChanged(c.difficulty);
        SettingsManager::getI().setPassivePerk(c.passivePerk);
        ExperienceManager::getI().addExperience(c.points);

        const DbObject specs = body().getSpecs();
        const std::array reached{specs.getInt("level_num"), specs.getInt("experience_points"),
            specs.getInt("experience_points_max"), specs.getInt("free_skill_points")};
        EXPECT_EQ(reached, c.levelPointsThresholdSkills) << "case " << &c - cases;
        EXPECT_EQ(body().health(), c.health) << "case " << &c - cases;
    }
}

// Applies a single reward to a hero reset to 50 food, 50 health, no experience and an empty bag,
// and compares the four together, so an effect on the wrong one is noticed too.
TEST_F(HeroTest, EachRewardReachesHimAndAMysteryBoxHoldsNoOtherBox)
{
    using enum RewardEffectType;
    // A pool here has a single outcome, so what a box gives doesn't depend on the generator.
    const ClaimRewardConfigManager config(R"(<claim_reward_config><offer_pool/><mystery_pools>
        <pool name="key"><outcome type="item" item_identity="master_key" weight="1"/></pool>
        <pool name="meal"><outcome type="hunger" amount="15" weight="1"/></pool>
        <pool name="box"><outcome type="mystery_box" pool="key" weight="1"/></pool>
        </mystery_pools></claim_reward_config>)");
    // Losses stop at 0: -50, -51 and -60 food end alike, and lost experience doesn't go below the
    // 0 he starts with. The box that leads to the pool "box" finds another box there and gives
    // nothing, not even the master_key that the inner one would hold. An unknown pool gives
    // nothing either.
    const struct {
        ResolvedReward reward;
        std::string gain; ///< Food, health, experience and the bag, after it.
    } cases[] = {
        {{.effectType = Hunger, .amount = 10}, "60 50 0 []"},
        {{.effectType = Hunger, .amount = -50}, "0 50 0 []"},
        {{.effectType = Hunger, .amount = -51}, "0 50 0 []"},
        {{.effectType = Hunger, .amount = -60}, "0 50 0 []"},
        {{.effectType = Health, .amount = 5}, "50 55 0 []"},
        {{.effectType = Health, .amount = -5}, "50 45 0 []"},
        {{.effectType = Health, .amount = -50}, "50 0 0 []"},
        {{.effectType = Health, .amount = -51}, "50 0 0 []"},
        {{.effectType = Experience, .amount = 10}, "50 50 10 []"},
        {{.effectType = Experience, .amount = -50}, "50 50 0 []"},
        {{.effectType = Item, .itemIdentity = "pipe"}, "50 50 0 [1 pipe]"},
        {{.effectType = MysteryBox, .mysteryPoolName = "key"}, "50 50 0 [1 master_key]"},
        {{.effectType = MysteryBox, .mysteryPoolName = "meal"}, "65 50 0 []"},
        {{.effectType = MysteryBox, .mysteryPoolName = "box"}, "50 50 0 []"},
        {{.effectType = MysteryBox, .mysteryPoolName = "none"}, "50 50 0 []"},
    };
    Random rnd(1);
    for (const auto& [reward, gain] : cases) {
        db().clearTable("character_inventory");
        body().setFood(50);
        body().setHealth(50);
        DbObject specs = body().getSpecs();
        specs.setDataValue("level_num", 1);
        specs.saveValue("experience_points", 0);

        applyReward(reward, config, rnd);
        EXPECT_EQ(fmt::format("{} {} {} [{}]", body().food(), body().health(),
                      body().getSpecs().getInt("experience_points"), fmt::join(storedBag(), ", ")),
            gain)
            << reward.amount << " " << reward.itemIdentity << reward.mysteryPoolName;
    }
}

// Follows one weapon after another through drawing, swapping and putting away; readiness to attack
// comes when the drawing is over, not when it begins.
TEST_F(HeroTest, HeDrawsSwapsAndPutsAwayHisWeapon)
{
    // Outside a fight a choice is merely remembered: he stays idle with nothing in his hand until
    // he is told to show the weapon.
    hero().changeWeapon("knife");
    EXPECT_THAT(watch(), ElementsAre("idle "));
    hero().showWeapon();
    EXPECT_FALSE(hero().isReadyForAttack);
    EXPECT_THAT(watch(), ElementsAre("cold_small_pick knife", "cold_small_idle knife"));
    EXPECT_TRUE(hero().isReadyForAttack);
    // With the knife drawn, the choice alone is enough to start the swap, without another call to
    // show the weapon.
    hero().changeWeapon("hands");
    EXPECT_THAT(watch(), ElementsAre("cold_small_hide knife", "hands_pick ", "hands_idle "));

    // A monster that turns up during the putting away finds him ready again.
    hero().fightingIsEnded();
    // Waits for the exact moment to interrupt. It is an ASSERT because the rest would prove
    // nothing if the putting away had never begun.
    ASSERT_TRUE(pilot.stepUntil([] { return hero().weaponsControl->isPuttingAway(); }));
    hero().showWeapon();
    // The hiding animation is missing from the list, so drawing has taken over at once, before the
    // next frame.
    EXPECT_THAT(watch(), ElementsAre("hands_pick ", "hands_idle "));
    EXPECT_TRUE(hero().isReadyForAttack);
}

/// On the stairs from the lobby down, he is in the basement, where nothing hurts him, from 21240 units down.
TEST_F(HeroTest, TheBasementBeginsExactlyAtItsCeiling)
{
    // At -21240 the fall from 80 to 50 is refused; half a unit higher it is accepted, so the limit
    // itself belongs to the basement. The first element names the pair's type, which lets the
    // others be plain braces.
    for (const auto& [y, stored] : {std::pair{-21240.f, "80"}, {-21239.5f, "50"}}) {
        body().setFloorName("floor_1");
        // 80 is stored at height 0, above the basement, and he is moved down after that, so both
        // rows start from the same health.
        hero().object().localPosition.y = 0;
        body().setHealth(80);
        hero().object().localPosition.y = y;
        body().setHealth(50);
        EXPECT_EQ(db().first("character").getDataValue("health"), stored) << y;
    }
}

/// Each weapon is heard as it is drawn and put away, by its kind: a blade of any size as a blade.
TEST_F(HeroTest, HisWeaponIsHeardAsItIsDrawnAndPutAwayByItsKind)
{
    std::vector<std::string> heard;
    // Runs after each frame that passes, including those stepped by watch(), whose own result
    // isn't needed here.
    pilot.afterFrame = [&heard] {
        for (const char* kind : {"hands", "cold", "pistol"}) {
            for (const char* motion : {"pick", "hide"}) {
                const std::string sound = fmt::format("hero_{}_{}", kind, motion);
                // A sound is noted the first time it is heard and not again while it goes on, so
                // the list gives the order in which they began. The knife's animations say
                // "cold_small", but its sound is just "cold".
                if (Audio::get().loudnessOf(sound) && std::ranges::count(heard, sound) == 0)
                    heard.push_back(sound);
            }
        }
    };
    hero().changeWeapon("knife");
    hero().showWeapon();
    watch();
    hero().changeWeapon("hands");
    watch();
    // The hook refers to a local list, so it has to be removed before that list goes away.
    pilot.afterFrame = {};
    EXPECT_THAT(heard, ElementsAre("hero_cold_pick", "hero_cold_hide", "hero_hands_pick"));
}

TEST_F(HeroTest, AnOfferHoldsThreeDifferentRewardsAndLeavesOutWhatCannotBeGiven)
{
    // Builds a configuration around the given offers and returns what would be shown, sorted: the
    // identity for an item, the label for the rest. The generator is passed by reference, so the
    // offers within a seed go on from each other's draws.
    const auto offer = [](std::string_view rewards, Random& rnd) {
        const ClaimRewardConfigManager config(fmt::format(R"(<claim_reward_config><offer_pool>{}</offer_pool>
            <item_pools><pool name="tools"><item identity="pipe" weight="1"/></pool></item_pools>
            </claim_reward_config>)",
            rewards));
        std::vector<std::string> shown;
        for (const ResolvedReward& reward : drawRewards(config, rnd))
            shown.push_back(reward.itemIdentity.empty() ? reward.label : reward.itemIdentity);
        std::ranges::sort(shown);
        return shown;
    };
    // Ten seeds, because a single one might happen to draw no duplicate or might leave out the
    // same reward each time.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Random rnd(seed);
        const auto shown = offer(R"(<reward type="hunger" amount="10" weight="1"/>
            <reward type="health" amount="-5" weight="1"/><reward type="experience" amount="30" weight="1"/>
            <reward type="mystery_box" pool="tools" label="A box" weight="1"/>)",
            rnd);
        EXPECT_THAT(shown, testing::SizeIs(3)) << seed;
        EXPECT_THAT(shown, testing::IsSubsetOf({"+10 Food", "-5 Health", "+30 Experience", "A box"})) << seed;
        // Sorting has put equal entries side by side, so looking at neighbours is enough to find a
        // duplicate.
        EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << seed;

        // An unknown item, an empty pool and an unknown kind each take the place of an offer.
        EXPECT_THAT(offer(R"(<reward type="item" item_identity="laser" weight="1"/>
            <reward type="item_pool" pool="tools" weight="1"/><reward type="item_pool" pool="none" weight="1"/>)",
                        rnd),
            ElementsAre("pipe"));
        EXPECT_THAT(offer(R"(<reward type="teleport" weight="1"/><reward type="hunger" amount="10" weight="1"/>)", rnd),
            ElementsAre("+10 Food"));
    }
}

// Each lookup in the bag may find nothing: a swap or removal that names an item he does not carry changes nothing and
// tells no one, whichever side of the swap is missing.
TEST_F(HeroTest, ASwapOrRemovalOfAnItemNotCarriedLeavesTheBagAsItWas)
{
    for (const char* item : {"knife", "water", "knife"})
        body().addInventoryItem(item);
    int removals = 0;
    body().onRemoveItem.add(&hero(), [&removals] { ++removals; });
    // The second name is missing, then the first, then both.
    for (const auto& [first, second] : {std::pair{"water", "laser"}, {"laser", "knife"}, {"laser", "rope"}}) {
        body().swapInventoryItems(first, second);
        EXPECT_THAT(storedBag(), ElementsAre("1 water", "2 knife")) << first << " " << second;
    }
    body().removeInventoryItem("laser");
    EXPECT_THAT(storedBag(), ElementsAre("1 water", "2 knife"));
    EXPECT_EQ(removals, 0);
}

/// Struck with a weapon drawn, he reels in the pose of its kind, and then stands ready with it again.
TEST_F(HeroTest, HeReelsFromABlowInThePoseOfTheWeaponInHisHand)
{
    for (const auto& [weapon, poses] :
        {std::pair{"knife", std::vector<std::string>{"cold_small_hurt knife", "cold_small_idle knife"}},
            {"hands", {"hands_hurt ", "hands_idle "}}}) {
        SCOPED_TRACE(weapon);
        hero().changeWeapon(weapon);
        hero().showWeapon();
        // Two seconds let the drawing finish, and in the second row the putting away of the knife
        // before it, so that the blow meets him standing ready.
        watch();
        ASSERT_TRUE(hero().isReadyForAttack);
        hero().attacked(1);
        EXPECT_THAT(watch(), testing::ElementsAreArray(poses));
    }
}

/// An item offered is shown by its own name and picture, and lands where it is kept: a note in the journal.
TEST_F(HeroTest, AnItemRewardShowsItsNameAndIconAndGoesWhereItIsKept)
{
    // The note's label and icon differ from its identity, which shows that they are looked up. The
    // empty list in each row checks that the item doesn't land in both places.
    const struct {
        std::string identity;
        std::string label;
        std::string icon;
        std::vector<std::string> bag;
        std::vector<std::string> journal;
    } cases[] = {
        {"pipe", "Pipe", "pipe", {"1 pipe"}, {}},
        {"NOTE_1", "Welcome", "note", {}, {"NOTE_1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        db().clearTable("character_inventory");
        db().clearTable("journal");
        const ClaimRewardConfigManager config(fmt::format(
            R"(<claim_reward_config><offer_pool><reward type="item" item_identity="{}" weight="1"/></offer_pool>
            </claim_reward_config>)",
            c.identity));
        // The seed doesn't matter, since the pool has a single offer.
        Random rnd(1);
        const auto rewards = drawRewards(config, rnd);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].label, c.label);
        EXPECT_EQ(rewards[0].iconSpriteName, c.icon);

        applyReward(rewards[0], config, rnd);
        std::vector<std::string> journal;
        for (const DbObject& note : db().fetch("journal"))
            journal.push_back(note.getDataValue("identity"));
        EXPECT_EQ(storedBag(), c.bag);
        EXPECT_EQ(journal, c.journal);
    }
}

/// An item added again counts up in its place, the first place in the bag too.
TEST_F(HeroTest, AnItemAddedAgainCountsUpInItsPlaceEvenAtTheFront)
{
    // The third addition finds the water in the first place and the fourth finds the knife behind
    // it. If the first place were taken for "not found", a second entry for water would appear.
    for (const char* item : {"knife", "water", "water", "knife"})
        body().addInventoryItem(item);
    EXPECT_THAT(storedBag(), ElementsAre("2 water", "2 knife"));
}

/// What the player sees and hears of a change of weapon as a fight begins or goes on: from empty hands he only draws,
/// from a drawn weapon he first puts it away, and a second change during the putting away does not begin it again
/// but draws the last choice once the first weapon is away.
TEST_F(HeroTest, AChangeOfWeaponPutsAwayOnlyWhatIsDrawnAndOnlyOnce)
{
    struct Change {
        const char* name;
        std::vector<const char*> choices; ///< Each made three frames after the one before.
        std::vector<std::string> seen;
        std::vector<std::string> heard;
    };
    // The first begins with empty hands, out of a fight; each later one with the knife drawn.
    const std::vector<Change> changes{
        {"from empty hands", {"knife"}, {"cold_small_pick knife", "cold_small_idle knife"}, {"hero_cold_pick"}},
        {"from a drawn weapon", {"hands"}, {"cold_small_hide knife", "hands_pick ", "hands_idle "},
            {"hero_cold_hide", "hero_hands_pick"}},
        {"twice while the first is put away", {"hands", "nail_gun"},
            {"cold_small_hide knife", "pistol_pick nail_gun", "pistol_idle nail_gun"},
            {"hero_cold_hide", "hero_pistol_pick"}},
    };
    const SkeletonAnimation& figure = hero().animationGraphix->getSkeletonAnimation();
    ASSERT_FALSE(hero().weaponsControl->isWithWeaponNow);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Puts the knife back in his hand for the later rows. The two seconds also let its sounds
        // die away before listening starts; one still playing would count as new.
        if (hero().isNearEnemy) {
            hero().changeWeapon("knife");
            pilot.wait(2);
        }
        std::vector<std::string> seen;
        std::vector<std::string> heard;
        std::set<std::string> playing;
        pilot.afterFrame = [&] {
            seen.push_back(figure.animationName() + " " + Path(figure.attachment("weapon")).filename().string());
            std::set<std::string> now;
            for (const char* kind : {"hands", "cold", "pistol"}) {
                for (const char* motion : {"pick", "hide"}) {
                    const std::string sound = fmt::format("hero_{}_{}", kind, motion);
                    if (Audio::get().loudnessOf(sound))
                        now.insert(sound);
                }
            }
            // Keeps the sounds that play now but did not in the frame before, so a sound that
            // began a second time would be listed twice. This needs sorted ranges, which std::set
            // provides.
            std::ranges::set_difference(now, playing, std::back_inserter(heard));
            playing = std::move(now);
        };
        for (const char* weapon : change.choices) {
            hero().changeWeapon(weapon);
            // Drawing has to be asked for just when no fight is on; within one, the choice of
            // weapon sets it off.
            if (!hero().isNearEnemy)
                hero().showWeapon();
            pilot.step(3);
        }
        pilot.wait(2);
        pilot.afterFrame = {};
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, change.seen);
        EXPECT_EQ(heard, change.heard);
        EXPECT_TRUE(hero().weaponsControl->isInHand());
        EXPECT_TRUE(hero().isReadyForAttack);
    }
}

/// His shadow sinks by a hundredth a frame to three quarters of its size, and then goes, however often the monsters
/// leave his room: a second fade that begins during the first takes its place, from the size that it has reached.
/// Each fade takes its first step as it begins.
TEST_F(HeroTest, TwoFadesOfHisShadowSinkItAsOne)
{
    GameObject& shadow = hero().animationGraphix->connectedAnimation->object();
    for (const int second : {1, 10, 20}) {
        SCOPED_TRACE(second);
        shadow.setActive(true);
        shadow.localScale = {1, 1};
        std::vector<float> scales;
        // 40 frames are a limit in case the shadow never goes; 27 are expected.
        for (int frame = 0; frame < 40 && shadow.isActive(); ++frame) {
            if (frame == 0 || frame == second)
                post(Notifications::NO_ENEMY_IN_ROOM);
            pilot.step();
            scales.push_back(shadow.localScale.y);
        }
        EXPECT_FALSE(shadow.isActive());
        // Checked with ASSERT, since the loop below reads 27 entries.
        ASSERT_EQ(scales.size(), 27u);
        for (int frame = 0; frame < 27; ++frame) {
            // In frame 0 the fade steps once as it begins and once with the frame, hence 2. The
            // second fade adds one step of its own and no more, whereas two running together would
            // add one in each frame. In the last frame that makes 26 + 2 + 1 = 29 steps, and 0.99
            // to the 29th is about 0.747, the first size below three quarters. That is why the
            // length is 27 wherever the second one begins.
            const int steps = frame + 2 + (frame >= second ? 1 : 0);
            EXPECT_NEAR(scales[frame], std::pow(0.99f, steps), 0.0001f) << frame;
        }
    }
}

} // namespace
} // namespace vantor
