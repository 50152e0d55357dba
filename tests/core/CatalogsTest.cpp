/*
 * Checks how weighted picks turn a draw into a record, when a pick is repeated, and which sizes
 * fit together. The fixture rewrites the weights of one table and counts many picks from it. Where
 * a single draw matters, seedWhere() looks for a seed whose dice give exactly that draw, so the
 * result is certain rather than likely.
 */
#include "CoreTest.h"
#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/catalogs/WeightedRandomPicker.h"
#include "core/services/HeroQueries.h"
#include "support/Dice.h"

namespace vantor {
namespace {

class CatalogsTest : public CoreTest {
protected:
    // Replaces the whole table. The order of the pairs matters, since each record's share begins
    // where the running sum of those before it ends.
    static void weigh(const std::vector<std::pair<const char*, float>>& weights)
    {
        db().clearTable("others_in_categories");
        for (const auto& [name, weight] : weights) {
            DbObject record("others_in_categories");
            record.setDataValue("name", name);
            record.setDataValue("tier_1", weight);
            db().insert(record);
        }
    }

    static std::map<std::string, int> drawMany()
    {
        std::map<std::string, int> counts;
        // Made after weigh(), so nothing that an assistant may keep from an earlier table carries
        // over.
        RandomGenerationAssistant assistant;
        for (int i = 0; i < 2000; ++i)
            ++counts[assistant.getRandomItemFromCategory("others", "tier_1").getDataValue("name")];
        return counts;
    }
};

TEST_F(CatalogsTest, PicksFollowTheWeights)
{
    weigh({{"never", 0}, {"often", 75}, {"seldom", 25}, {"last", 0}});
    const auto counts = drawMany();
    // A name gets an entry only when drawn, so two entries show that neither record of weight 0
    // came up.
    EXPECT_EQ(counts.size(), 2u);
    // 75 % of 2000 is 1500, with a standard deviation of about 19, so 70 leaves ample room for
    // chance.
    EXPECT_NEAR(counts.at("often"), 1500, 70);

    // When all weights are 0, the last record takes every draw.
    weigh({{"never", 0}, {"last", 0}});
    EXPECT_EQ(drawMany().at("last"), 2000);
}

TEST_F(CatalogsTest, WhatTheHeroNeedsOnlyOnceIsPickedAgainButNotForEver)
{
    HeroQueries::get().exists = [] { return true; };
    // He holds the whole photo but not the piece on offer; holding the one must rule out the other
    // as well.
    HeroQueries::get().holds = [](std::string_view item) { return item == "vip_card" || item == "maniac_photo"; };
    weigh({{"vip_card", 30}, {"piece_of_photo_2", 30}, {"coin", 40}});
    EXPECT_EQ(drawMany().at("coin"), 2000);

    // With nothing else to draw, the repeats have to end and hand him the card he already has.
    weigh({{"vip_card", 100}});
    EXPECT_EQ(drawMany().at("vip_card"), 2000);
}

TEST_F(CatalogsTest, AnItemFitsAContainerOfItsSizeOrLarger)
{
    // From the smallest to the largest, so comparing positions compares sizes: "m" in "s" is 1 <=
    // 0, which does not fit.
    const std::string sizes = "smb";
    for (size_t item = 0; item < sizes.size(); ++item) {
        for (size_t room = 0; room < sizes.size(); ++room) {
            const bool fits = RandomGenerationAssistant::getI().checkItemSizeForContainer(
                db().require("game_items", "size", sizes.substr(item, 1)).getDataValue("identity"),
                db().require("object_storage", "loot", sizes.substr(room, 1)).getDataValue("name"));
            EXPECT_EQ(fits, item <= room) << sizes[item] << " in " << sizes[room];
        }
    }
}

TEST(WeightedRandomPicker, NeverPicksWhatWeighsNothingNorAnythingTwice)
{
    using namespace WeightedRandomPicker;
    Random random(1);
    // Without a positive weight there is no index to give, hence -1.
    EXPECT_EQ(PickIndexByWeight(std::vector{0, 0}, std::identity(), random), -1);
    for (int i = 0; i < 50; ++i) {
        // A negative weight counts as none, which leaves only position 2.
        EXPECT_EQ(PickIndexByWeight(std::vector{0, -5, 3}, std::identity(), random), 2);
        // Three are asked for but two have weight, so two come back. These are the elements 2 and
        // 1 themselves, not their positions.
        EXPECT_THAT(
            PickUniqueByWeight(std::vector{2, 0, 1}, 3, std::identity(), random), testing::UnorderedElementsAre(1, 2));
        EXPECT_THAT(PickUniqueByWeight(std::vector{2, 0, 1}, 1, std::identity(), random), testing::SizeIs(1));
    }
}

/// A pick is drawn in tenths of a percent, from 0.1 to 100, and each record takes the draws up to its running sum,
/// that sum included.
TEST_F(CatalogsTest, ARecordTakesTheDrawsUpToItsRunningSumItself)
{
    weigh({{"first", 25}, {"second", 75}});
    // A weight of 25 covers draws 1 to 250, as 250 stands for 25.0; 251 is the first beyond it,
    // and 1000 the highest there is.
    for (const auto& [draw, wanted] : {std::pair{1, "first"}, {250, "first"}, {251, "second"}, {1000, "second"}}) {
        RandomGenerationAssistant assistant;
        assistant.rnd = Random(seedWhere([draw](Random& dice) { return dice.next(1, 1001) == draw; }));
        EXPECT_EQ(assistant.getRandomItemFromCategory("others", "tier_1").getDataValue("name"), wanted) << draw;
    }
}

/// The VIP card that the hero holds is drawn again up to a hundred times, and then given all the same.
TEST_F(CatalogsTest, WhatTheHeroHoldsIsDrawnAgainAHundredTimesAtMost)
{
    HeroQueries::get().exists = [] { return true; };
    HeroQueries::get().holds = [](std::string_view item) { return item == "vip_card"; };
    // The card takes draws 1 to 999, which leaves the coin 1000 alone.
    weigh({{"vip_card", 99.9f}, {"coin", 0.1f}});
    // Finds a seed that gives the card exactly so many times and then the coin.
    const auto cardsThenCoin = [](int cards) {
        return seedWhere([cards](Random& dice) {
            for (int draw = 0; draw < cards; ++draw) {
                if (dice.next(1, 1001) == 1000)
                    return false;
            }
            return dice.next(1, 1001) == 1000;
        });
    };
    // The first draw and a hundred repeats make 101. After 100 cards the last of them is the coin;
    // after 101 it is a card, which is kept, and the coin that would follow is never drawn.
    for (const auto& [cards, wanted] : {std::pair{100, "coin"}, {101, "vip_card"}}) {
        RandomGenerationAssistant assistant;
        assistant.rnd = Random(cardsThenCoin(cards));
        EXPECT_EQ(assistant.getRandomItemFromCategory("others", "tier_1").getDataValue("name"), wanted)
            << cards << " cards drawn first";
    }
}

/// A draw from weights that are not there, or from a table of none, is the game data's fault, told as such rather
/// than read past the end.
TEST_F(CatalogsTest, ADrawWithNoWeightsIsAFaultOfTheData)
{
    RandomGenerationAssistant assistant;
    EXPECT_THROW(assistant.getRandomItemFromCategory("keys", "tier_1"), GameError) << "no such table";
    // The table is there but has no records, unlike the missing one above.
    weigh({});
    RandomGenerationAssistant emptied;
    EXPECT_THROW(emptied.getRandomItemFromCategory("others", "tier_1"), GameError) << "a table of none";
}

} // namespace
} // namespace vantor
