/*
 * Checks what a search finds, how often it finds nothing, and how earlier finds weigh on the next.
 * The tests write the rules' inputs into the database and then ask the loot generator: some search
 * a thousand times and compare counts, others seed the dice and compare the exact result. The
 * seeded ones repeat the generator's order of rolls, so a roll added, dropped or moved there
 * breaks them. Finds are remembered between searches; cases that need a clean history restart the
 * game.
 */
#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "hotel/building/Places.h"
#include "hotel/hero/Perks.h"
#include "hotel/loot/JournalManager.h"
#include "hotel/loot/RandomLootGenerator.h"
#include "support/Dice.h"
#include "support/PilotTest.h"

#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;

class LootRulesTest : public PilotTest {
protected:
    static constexpr int searches = 1000;

    struct Haul {
        std::map<std::string, int> items;
        int emptySearches = 0;
    };

    LootRulesTest()
        : PilotTest("")
    {
    }

    static void add(std::string_view table, std::string_view identity)
    {
        DbObject record(table);
        record.setDataValue("identity", identity);
        db().insert(record);
    }

    // The floor goes both into the character's row and into the call, so that both name the same
    // depth. The searches are not independent: a grown chance of emptiness or a recent find
    // carries over to the next.
    static Haul searchOften(std::string_view object, int floor = 95)
    {
        db().first("character").saveValue("floor_name", fmt::format("floor_{}", floor));
        Haul haul;
        for (int i = 0; i < searches; ++i) {
            const auto loot = RandomLootGenerator::getI().getLootForObject(object, floor);
            haul.emptySearches += loot.empty();
            for (const std::string& identity : loot)
                ++haul.items[identity];
        }
        return haul;
    }

    static std::set<std::string> typesIn(const Haul& haul)
    {
        std::set<std::string> types;
        for (const auto& [identity, count] : haul.items)
            types.insert(GameItemsDataManager::getI().require(identity).getDataValue("type"));
        return types;
    }

    // Changes the existing row, so a second call replaces the first; the closing saveValue also
    // stores the loot set before it.
    static void makeSpecial(std::string_view loot, bool canBeEmpty)
    {
        DbObject container = db().require("unique_containers", "name", "paper");
        container.setDataValue("loot", loot);
        container.saveValue("can_empty", canBeEmpty);
    }
};

TEST_F(LootRulesTest, AnUnarmedHeroFindsOnlyWeapons)
{
    EXPECT_THAT(typesIn(searchOften("enemy_1")), ElementsAre("weapon"));
    add("character_inventory", "chair_leg");
    EXPECT_THAT(
        typesIn(searchOften("enemy_1")), testing::IsSupersetOf({"food", "medical", "weapon", "material", "storyline"}));
}

TEST_F(LootRulesTest, TheSmallestContainerAlwaysYieldsSomethingThatFitsToALeakyBag)
{
    SettingsManager::getI().setPassivePerk(Perks::leakyBag);
    for (const int floor : {95, 50, 2}) {
        const Haul haul = searchOften("qh_phone", floor);
        EXPECT_EQ(haul.emptySearches, 0) << floor;
        for (const auto& [identity, count] : haul.items)
            EXPECT_TRUE(RandomGenerationAssistant::getI().checkItemSizeForContainer(identity, "qh_phone")) << identity;
    }
}

TEST_F(LootRulesTest, TheChanceOfAnEmptySearchAndItsGrowthAreTheTablesTimesTheDifficulty)
{
    // A search is empty when the chance beats a roll from 1 to 100; the factors of levels 1 and 4 are 0.9 and 1.08.
    const struct {
        const char* level;
        float percent;
        float compensation;
        // Exact, as no roll matters. In the third case a find lifts the chance to 0.972 + 108 and
        // the empty search after it drops it back, so the two alternate, 500 of each.
        int emptySearches;
    } cases[] = {
        {"4", 95, 0, searches}, // 102.6 beats every roll
        {"1", 1.1f, 0, 0}, // 0.99 beats none
        {"4", 0.9f, 100, searches / 2}, // 0.972 beats none, but once raised by 1.08 x 100 after a find, every one
    };
    for (const auto& [level, percent, compensation, emptySearches] : cases) {
        SCOPED_TRACE(level);
        pilot.restart();
        DbObject chances = db().first("random_generation_loot");
        chances.setDataValue("empty_percent", floatText(percent));
        chances.saveValue("empty_compensation", floatText(compensation));
        SavesManager::getI().difficultyLevelChanged(level);
        EXPECT_EQ(searchOften("enemy_1").emptySearches, emptySearches);
    }
}

TEST_F(LootRulesTest, ATapeTurnsUpOnlyWhileFewerAreKnownThanTheDepthAllows)
{
    struct Case {
        int floor;
        int tapesKnown;
        bool hasTapes;
    };
    // The first five cases fit one tape for each full ten floors below 100: floor 91 allows none
    // and 90 one; 81 allows one, which is already known, and 80 two; 5 allows nine against eight
    // known. With nine known, floor -3 gives none.
    for (const auto [floor, tapesKnown, hasTapes] :
        {Case{91, 0, false}, {90, 0, true}, {81, 1, false}, {80, 1, true}, {5, 8, true}, {-3, 9, false}}) {
        for (DbObject& tape : db().fetch("dictaphone"))
            tape.saveValue("isKnown", tape.index() < tapesKnown);
        const int tapes = searchOften("enemy_1", floor).items[std::string(RandomLootGenerator::tape)];
        // A tape comes on a roll below 30 out of 0 to 100: 1000 x 30 / 101 is 297, with a standard
        // deviation of about 14. Without tapes the tolerance is 0 as well.
        EXPECT_NEAR(tapes, hasTapes ? 297 : 0, hasTapes ? 50 : 0) << floor;
    }
}

TEST_F(LootRulesTest, SpecialContainersGiveTheirOwnLoot)
{
    makeSpecial("wood", true);
    // The roll goes from 1 to 9, and 6 or more finds the wood: 4 of 9, or 444 in 1000.
    EXPECT_NEAR(searchOften("paper").items["wood"], searches * 4 / 9, 50);

    makeSpecial("EXPERIMENT_NOTE_1", false);
    EXPECT_EQ(searchOften("paper").items["EXPERIMENT_NOTE_1"], searches);
    // Once the note is in the journal it is not given again, so the container comes up empty even
    // though its can_empty is false.
    add("journal", "EXPERIMENT_NOTE_1");
    EXPECT_EQ(searchOften("paper").emptySearches, searches);
}

TEST_F(LootRulesTest, EachDrawOfASearchFallsOnItsSideOfItsThreshold)
{
    // At level 1 an empty search has 10 x 0.9 = 9 chances in 100 that do not grow; an unarmed hero finds weapons, so
    // that no category is drawn.
    DbObject chances = db().first("random_generation_loot");
    chances.setDataValue("empty_percent", 10);
    chances.saveValue("empty_compensation", 0);
    SavesManager::getI().difficultyLevelChanged("1");
    makeSpecial("wood", true);
    db().first("dictaphone").saveValue("isKnown", false);

    // The draw that a case sits on the edge of lands beyond that edge over a range one off, so that such a range
    // comes out the other way.
    struct Draw {
        // A roll from low to bound - 1 that has to give value; with an edge, drawsAtEdge makes the
        // roll.
        int low;
        int bound;
        int value;
        std::optional<Beyond> edge;
    };
    const auto special = [](int value, std::optional<Beyond> edge = {}) { return Draw{1, 10, value, edge}; };
    // A tape is drawn for from floor 90 down; a portion once, or twice for more than two.
    const auto tape = [](int value, std::optional<Beyond> edge = {}) { return Draw{0, 101, value, edge}; };
    const auto emptiness = [](int value, std::optional<Beyond> edge = {}) { return Draw{1, 101, value, edge}; };
    const auto portion = [](int value, std::optional<Beyond> edge = {}) { return Draw{0, 101, value, edge}; };
    constexpr auto above = Beyond::above;
    constexpr auto below = Beyond::below;
    // The draws stand in the order in which the generator makes them. A chance of 9 beats a roll
    // of 8, which leaves the search empty, but not a 9. A portion roll of 15 means one thing; 14
    // means more, and then 2 stops at two and 1 gives three. A tape found at 29 ends the search
    // before the other draws.
    const struct {
        std::string_view object;
        int floor;
        std::vector<Draw> draws;
        std::vector<std::string> found;
    } cases[] = {
        {"enemy_1", 95, {emptiness(8, above)}, {}},
        {"enemy_1", 95, {emptiness(9, below), portion(50)}, {"weapon"}},
        {"enemy_1", 95, {emptiness(9), portion(15, below)}, {"weapon"}},
        {"enemy_1", 95, {emptiness(9), portion(14, above), portion(2)}, {"weapon", "weapon"}},
        {"enemy_1", 95, {emptiness(9), portion(14), portion(1, above)}, {"weapon", "weapon", "weapon"}},
        {"enemy_1", 90, {tape(29, above)}, {"audio_tape_2"}},
        {"enemy_1", 90, {tape(30, below), emptiness(9), portion(15)}, {"weapon"}},
        {"paper", 95, {special(5, above)}, {}},
        {"paper", 95, {special(6, below)}, {"wood"}},
    };
    for (const auto& search : cases) {
        SCOPED_TRACE(fmt::format("{} on floor {}, case {}", search.object, search.floor, &search - cases));
        db().first("character").saveValue("floor_name", floorNameOf(search.floor));
        // all_of rolls in the listed order and stops at the first miss, so the chosen seed gives
        // the generator this very sequence at its start.
        RandomLootGenerator::getI().rnd = Random(seedWhere([&](Random& dice) {
            return std::ranges::all_of(search.draws, [&](const Draw& draw) {
                return draw.edge ? drawsAtEdge(dice, draw.low, draw.bound, draw.value, *draw.edge)
                                 : dice.next(draw.low, draw.bound) == draw.value;
            });
        }));
        std::vector<std::string> found;
        for (const std::string& identity : RandomLootGenerator::getI().getLootForObject(search.object, search.floor)) {
            const std::string type = GameItemsDataManager::getI().require(identity).getDataValue("type");
            // Which weapon comes up depends on RandomGenerationAssistant, whose dice are left
            // alone here, so weapons are compared by kind and the rest by identity.
            found.push_back(type == "weapon" ? type : identity);
        }
        EXPECT_EQ(found, search.found);
    }
}

TEST_F(LootRulesTest, EveryNoteIsFoundExactlyOnce)
{
    // There are 51 notes to find. The test files each one in the journal itself, since that is
    // what makes the next search move on to another.
    for (int i = 0; i < 51; ++i) {
        const auto loot = RandomLootGenerator::getI().getLootForObject("paper", 95);
        ASSERT_EQ(loot.size(), 1u);
        ASSERT_FALSE(db().getDataFromTable("journal", "identity", loot[0]));
        add("journal", loot[0]);
    }
    EXPECT_EQ(JournalManager::getI().getNextJournalItem(), "");
    EXPECT_EQ(searchOften("paper").emptySearches, searches);
}

TEST_F(LootRulesTest, TheLastPieceOfThePhotoTeachesItsRecipe)
{
    const auto isKnownAfterSearching = [] {
        for (const int floor : {70, 40, 10})
            searchOften("enemy_1", floor);
        return db().require("craft", "result_identity", "maniac_photo").getBool("is_known");
    };
    // The chair leg arms him, or he would find only weapons. searchOften puts nothing in the bag,
    // so he owns just the pieces added here: 1 and 2 leave the recipe unknown, and with 4 as well
    // the searches teach it.
    for (const char* identity : {"chair_leg", "piece_of_photo_1", "piece_of_photo_2"})
        add("character_inventory", identity);
    EXPECT_FALSE(isKnownAfterSearching());
    add("character_inventory", "piece_of_photo_4");
    EXPECT_TRUE(isKnownAfterSearching());
}

TEST_F(LootRulesTest, AFindIsDrawnAgainBelowAChanceThatGrowsWithItsPlaceInTheLastFive)
{
    // The knife is found after the razor has been found `place` times, and then drawn again.
    const struct {
        int place;
        int percent;
    } histories[] = {{0, 10}, {1, 25}, {2, 50}, {3, 75}, {4, 100}};
    for (const auto& [place, percent] : histories) {
        // Both sides of each threshold: at 10 percent a 9 draws again and a 10 keeps the knife.
        // The roll runs from 0 to 100, so even at 100 percent a roll of 100 keeps it.
        for (const int roll : {percent - 1, percent}) {
            SCOPED_TRACE(fmt::format("{} razors, roll {}", place, roll));
            pilot.restart();
            // Two weapons share the top floors' draws, so that the picks of the catalogue are read by halves: at most
            // 500 in 1000 is the knife. Searches are never empty, and each finds one thing.
            for (DbObject& weapon : db().fetch("weapon_in_categories")) {
                const std::string name = weapon.getDataValue("name");
                weapon.saveValue("tier_1", name == "knife" || name == "razor" ? 50 : 0);
            }
            db().first("random_generation_loot").saveValue("empty_percent", 0);
            db().first("character").saveValue("floor_name", floorNameOf(95));

            const bool isRedrawn = roll < percent;
            // Takes the two rolls of a plain search: emptiness, where any value will do at a
            // chance of 0, and the portion, which above 14 gives a single thing.
            const auto oneThing = [](Random& dice) { return dice.next(1, 101) >= 0 && dice.next(101) > 14; };
            // The razor, once found, stands first: it is kept on a draw of 10 or more.
            const auto keepsRazor = [](Random& dice) { return dice.next(101) >= 10; };
            // For two razors and a roll of 49 the generator rolls twice for the first razor, three
            // times for the second, which is now a repeat, twice for the knife, and four times for
            // the last search: the knife again, its redraw and the razor that replaces it.
            RandomLootGenerator::getI().rnd = Random(seedWhere([&](Random& dice) {
                for (int razor = 0; razor < place; ++razor) {
                    if (!oneThing(dice) || (razor > 0 && !keepsRazor(dice)))
                        return false;
                }
                return oneThing(dice) && oneThing(dice) && dice.next(101) == roll && (!isRedrawn || keepsRazor(dice));
            }));
            // Picks from the catalogue come from a second generator with dice of its own, hence a
            // second seed. In the same example they fall on razor, razor, knife, knife, razor; at
            // a roll of 50 the fifth is not needed.
            RandomGenerationAssistant::getI().rnd = Random(seedWhere([&](Random& dice) {
                for (int razor = 0; razor < place; ++razor) {
                    if (dice.next(1, 1001) <= 500)
                        return false;
                }
                return dice.next(1, 1001) <= 500 && dice.next(1, 1001) <= 500
                    && (!isRedrawn || dice.next(1, 1001) > 500);
            }));
            for (int search = 0; search < place; ++search)
                ASSERT_THAT(RandomLootGenerator::getI().getLootForObject("enemy_1", 95), ElementsAre("razor"));
            ASSERT_THAT(RandomLootGenerator::getI().getLootForObject("enemy_1", 95), ElementsAre("knife"));
            EXPECT_THAT(RandomLootGenerator::getI().getLootForObject("enemy_1", 95),
                ElementsAre(isRedrawn ? "razor" : "knife"));
        }
    }
}

TEST_F(LootRulesTest, AKindFoundGivesUpItsChanceToBeSharedOutAmongAllByTheirFactors)
{
    // Food and medicine have 50 chances each and take half of any share: after food, food has 25 and medicine 75.
    const struct {
        // After food, its 50 chances are shared out, 25 to each: food has 0 + 25 and medicine 50 +
        // 25. Rolls of 0 to 25 then give food and higher ones medicine. After medicine, food
        // reaches up to 75.
        int firstRoll;
        int secondRoll;
        std::vector<std::string> found;
    } cases[] = {
        {50, 25, {"food", "food"}},
        {50, 26, {"food", "medical"}},
        {51, 75, {"medical", "food"}},
        {51, 76, {"medical", "medical"}},
    };
    for (const auto& [firstRoll, secondRoll, found] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", firstRoll, secondRoll));
        pilot.restart();
        DbObject chances = db().first("random_generation_loot");
        chances.setDataValue("empty_percent", 0);
        // All six kinds are written, as the four others need a factor of 0 besides a chance of 0;
        // otherwise they would gain from the share.
        for (const char* kind : {"food", "medical", "weapon", "material", "others", "storyline"}) {
            const bool isShared = kind == std::string_view("food") || kind == std::string_view("medical");
            chances.setDataValue(fmt::format("{}_percent", kind), isShared ? 50 : 0);
            chances.setDataValue(fmt::format("{}_koeff", kind), isShared ? 0.5f : 0);
        }
        chances.save();
        db().clearTable("character_inventory");
        DbObject weapon("character_inventory"); // so that every kind may be drawn
        weapon.setDataValue("identity", "chair_leg");
        weapon.setDataValue("count", 1);
        db().insert(weapon);
        db().first("character").saveValue("floor_name", floorNameOf(95));

        // Each roll for a kind lands on the other kind's side over a range one off.
        const auto search = [](Random& dice, int roll, const std::string& kind) {
            return dice.next(1, 101) >= 0 && dice.next(101) > 14
                && drawsAtEdge(dice, 0, 101, roll, kind == "food" ? Beyond::above : Beyond::below);
        };
        RandomLootGenerator::getI().rnd = Random(seedWhere(
            [&](Random& dice) { return search(dice, firstRoll, found[0]) && search(dice, secondRoll, found[1]); }));
        std::vector<std::string> types;
        for (int i = 0; i < 2; ++i) {
            const auto loot = RandomLootGenerator::getI().getLootForObject("enemy_1", 95);
            ASSERT_EQ(loot.size(), 1u);
            types.push_back(GameItemsDataManager::getI().require(loot[0]).getDataValue("type"));
        }
        EXPECT_EQ(types, found);
    }
}

} // namespace
} // namespace vantor
