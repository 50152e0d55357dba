#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "hotel/loot/JournalManager.h"
#include "hotel/loot/RandomLootGenerator.h"
#include "hotel/progression/Perks.h"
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
    for (const auto [floor, tapesKnown, hasTapes] :
        {Case{91, 0, false}, {90, 0, true}, {81, 1, false}, {80, 1, true}, {5, 8, true}, {-3, 9, false}}) {
        for (DbObject& tape : db().fetch("dictaphone"))
            tape.saveValue("isKnown", tape.index() < tapesKnown);
        const int tapes = searchOften("enemy_1", floor).items[std::string(RandomLootGenerator::tape)];
        EXPECT_NEAR(tapes, hasTapes ? 297 : 0, hasTapes ? 50 : 0) << floor;
    }
}

TEST_F(LootRulesTest, SpecialContainersGiveTheirOwnLoot)
{
    makeSpecial("wood", true);
    EXPECT_NEAR(searchOften("paper").items["wood"], searches * 4 / 9, 50);

    makeSpecial("EXPERIMENT_NOTE_1", false);
    EXPECT_EQ(searchOften("paper").items["EXPERIMENT_NOTE_1"], searches);
    add("journal", "EXPERIMENT_NOTE_1");
    EXPECT_EQ(searchOften("paper").emptySearches, searches);
}

TEST_F(LootRulesTest, EveryNoteIsFoundExactlyOnce)
{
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
    for (const char* identity : {"chair_leg", "piece_of_photo_1", "piece_of_photo_2"})
        add("character_inventory", identity);
    EXPECT_FALSE(isKnownAfterSearching());
    add("character_inventory", "piece_of_photo_4");
    EXPECT_TRUE(isKnownAfterSearching());
}

} // namespace
} // namespace vantor
