/*
 * Checks the game's initial tables against one another and against the sprites and texts, so that
 * a slip in the data fails here instead of during play. Each test walks whole tables and names the
 * record at fault in its message. CoreTest starts the services anew for each test, and its
 * teardown also fails on anything logged above the Info level.
 */
#include "CoreTest.h"
#include "core/catalogs/GameItemsDataManager.h"
#include "core/catalogs/InventoryItemsConfigsBase.h"
#include "core/catalogs/ObjectStorageDataManager.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/CustomXMLStorage.h"
#include "core/localization/LocalizationService.h"
#include "engine/graphics/SpriteLibrary.h"

#include <set>

namespace vantor {
namespace {

/// What the game's rules take for granted of the initial data.
class GameTablesTest : public CoreTest {
protected:
    static bool isItem(const std::string& identity)
    {
        return GameItemsDataManager::getI().getDataForItemWithName(identity) != nullptr;
    }
    static void expectText(const std::string& key) { EXPECT_TRUE(LocalizationService::Instance().hasText(key)) << key; }
};

TEST_F(GameTablesTest, EveryRecordHasExactlyTheFieldsOfItsTable)
{
    // Read from the XML itself, so each record is seen with the attributes actually written in it.
    const auto data = CustomXMLStorage::fromResource("Db");
    for (const auto& table : data.tables) {
        for (const auto& record : table->childNodes) {
            std::vector<std::string> fields;
            for (const auto& attribute : *record->attributes)
                fields.push_back(attribute.first);
            // The match ignores order but catches a field that is missing, one too many or
            // misspelt.
            ASSERT_THAT(fields, testing::UnorderedElementsAreArray(db().getTableFields(table->nodeName)))
                << table->nodeName;
        }
    }
}

TEST_F(GameTablesTest, EveryItemHasItsValuesPictureAndName)
{
    for (const DbObject& item : db().fetch("game_items")) {
        const std::string identity = item.getDataValue("identity");
        EXPECT_NO_THROW(InventoryItemsConfigsBase::getI().getConfigForItem(identity)) << identity;
        EXPECT_TRUE(SpriteLibrary::get().find("items", item.getDataValue("sprite"))) << identity;
        // Journal notes keep their names under a text key of their own, so the prefix depends on
        // the storage.
        const bool isNote = item.getDataValue("storage") == "journal";
        expectText((isNote ? "JournalName: " : "InventoryItemName: ") + item.getDataValue("dysplay_name"));
    }
}

TEST_F(GameTablesTest, EveryWeightColumnSumsToAHundredAndOffersSomethingThatFitsAnywhere)
{
    for (int floor = -7; floor <= 100; ++floor)
        EXPECT_NE(RandomGenerationAssistant::getI().categoryNameByFloorID(floor), "") << floor;

    // A row with an enemy's name is judged by whether that enemy may stand in the centre; any
    // other row names an item, which must be of the smallest size.
    const auto fitsAnywhere = [](const DbObject& record) {
        if (const std::string enemy = record.getDataValue("enemy_name"); !enemy.empty())
            return db().require("enemies", "name", enemy).getBool("can_be_in_center");
        return GameItemsDataManager::getI().require(record.getDataValue("name")).getDataValue("size") == "s";
    };
    // The names of the categories are also the names of the weight columns, so each is looked up
    // in all six tables.
    for (const std::string& tier : column("categories", "name_of_category")) {
        for (const std::string kind : {"enemies", "weapon", "food", "medical", "material", "others"}) {
            float sum = 0;
            float fittingSum = 0;
            for (const DbObject& record : db().fetch(kind + "_in_categories")) {
                sum += record.getFloat(tier);
                fittingSum += fitsAnywhere(record) ? record.getFloat(tier) : 0;
            }
            // Compared exactly, so the weights must add up in float with no rounding left over.
            // Draws end at 100: a higher sum would put part of the last records' share out of
            // reach.
            EXPECT_EQ(sum, 100) << kind << " in " << tier;
            // Guards against a column whose weight all lies on things too large for some places.
            EXPECT_GT(fittingSum, 0) << kind << " in " << tier;
        }
    }
}

TEST_F(GameTablesTest, TheLootChancesNeitherGrowNorDwindle)
{
    float factors = 0;
    const DbObject chances = db().first("random_generation_loot");
    // Fields without the suffix add 0, so the table's other values do not disturb the sum.
    for (const auto& [field, text] : chances.data())
        factors += field.ends_with("_koeff") ? Converter::ParseFloat(text) : 0;
    // The factors are fractions, whose float sum may miss 1 by a little, hence the tolerance.
    EXPECT_NEAR(factors, 1, 1e-5);
}

TEST_F(GameTablesTest, RecipesAreMadeOfItemsAndNoTwoOfTheSame)
{
    // The inner multiset ignores order but keeps repeats: a, b equals b, a, while a, a, b is
    // another recipe.
    std::set<std::multiset<std::string>> seen;
    for (const DbObject& recipe : db().fetch("craft")) {
        SCOPED_TRACE(recipe.getDataValue("result_identity"));
        EXPECT_TRUE(isItem(recipe.getDataValue("result_identity")));
        std::multiset<std::string> ingredients;
        for (const auto& [field, identity] : recipe.data()) {
            // A recipe may leave ingredient fields empty; those are not looked up.
            if (field.starts_with("identity_") && !identity.empty()) {
                EXPECT_TRUE(isItem(identity)) << identity;
                ingredients.insert(identity);
            }
        }
        // insert() reports false when an equal set of ingredients is already there.
        EXPECT_TRUE(seen.insert(ingredients).second);
    }
}

TEST_F(GameTablesTest, ContainersEventsAndQuestsNameWhatExists)
{
    for (const DbObject& container : db().fetch("unique_containers")) {
        const std::string loot = container.getDataValue("loot");
        // This one word is allowed although it need not be an item.
        EXPECT_TRUE(loot == "any_storyline" || isItem(loot)) << loot;
        EXPECT_NO_THROW(ObjectStorageDataManager::getI().require(container.getDataValue("name")));
    }
    std::ranges::for_each(column("events", "name"), expectText);
    for (const DbObject& quest : db().fetch("quests")) {
        // Every field is tried, and the beginning of its value decides what it must name; values
        // with other beginnings pass unchecked.
        for (const auto& [field, code] : quest.data()) {
            if (code.starts_with("sms")) {
                expectText("Quest SMS from: " + code);
                expectText("Quest SMS body: " + code);
            } else if (code.starts_with("enemy") || code.starts_with("special_")) {
                // An enemy's code is looked up whole, while "special_" is cut off at the first
                // underscore: "special_old_box" would be looked up as "old_box".
                const std::string kind = code.starts_with("enemy") ? code : code.substr(code.find('_') + 1);
                EXPECT_NO_THROW(ObjectStorageDataManager::getI().require(kind));
            }
        }
    }
}

} // namespace
} // namespace vantor
