#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "hotel/hero/Talker.h"
#include "hotel/loot/DropGeneragor.h"
#include "hotel/loot/RandomLootGenerator.h"
#include "hotel/loot/UI_PC_LootItemNamePopup.h"
#include "hotel/progression/ResolvedReward.h"
#include "support/Dice.h"
#include "support/HouseTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

class DropsTest : public HouseTest {
protected:
    void SetUp() override
    {
        HouseTest::SetUp();
        loadHouse();
        source = Scenes::create("source").add<DropGeneragor>();
        source->object().moveTo({600, 300});
    }

    Ref<DropGeneragor> source;
};

TEST_F(DropsTest, AnItemIsStoredAtOnceAndNamedBesideTheBagWhenItsPictureArrives)
{
    source->getDrop("wood");
    source->getDrop("NOTE_1");
    source->getDrop("NOTE_1");
    EXPECT_EQ(db().count("character_inventory"), 1u);
    EXPECT_EQ(db().count("journal"), 1u);
    EXPECT_FALSE(pilot.isShown("ui_loot_name_popup"));

    pilot.wait(1.2f);
    EXPECT_FALSE(pilot.isShown("LootItem"));
    EXPECT_THAT(pilot.text("ui_loot_name_popup/text"), testing::StartsWith("+ "));
    pilot.wait(2);
    EXPECT_FALSE(pilot.isShown("ui_loot_name_popup"));
}

/// A search that finds something draws a remark below five in a hundred and one, one of five; an empty one always
/// says so.
TEST_F(DropsTest, TheHeroRemarksOnAFindBelowItsChanceAndOnNothingAlways)
{
    const auto said = [] { return hero().talker->currentText; };
    const struct {
        std::string drop;
        int draw;
        int phrase;
        std::string remark;
    } cases[] = {
        {"wood", 4, 4, "LOOT_PHRASE_5"}, {"wood", 4, 0, "LOOT_PHRASE_1"}, {"wood", 5, 0, ""},
        {"NOTE_1", 99, 0, "EMPTY_PHRASE"}, // Known already, so nothing is found.
    };
    source->getDrop("NOTE_1");
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} drawing {}", test.drop, test.draw));
        hero().talker->talk("", 0);
        pilot.wait(0.1f);
        // Over a range one off, the chance of a remark falls on the other side, and another phrase is drawn.
        const bool isFound = test.remark != "EMPTY_PHRASE";
        const Beyond remarkEdge = test.remark.empty() ? Beyond::below : Beyond::above;
        source->remarkDice.loaded = Random(seedWhere([&](Random& dice) {
            return (isFound ? drawsAtEdge(dice, 0, 101, test.draw, remarkEdge) : dice.next(101) == test.draw)
                && drawsAtEdge(dice, 0, 5, test.phrase, Beyond::apart);
        }));
        source->getDrop(test.drop);
        EXPECT_EQ(said(), test.remark.empty() ? "" : localize("Talk: " + test.remark));
    }
}

TEST_F(DropsTest, NamesBesideTheBagStandOnPlatesOfTheirOwnAndNeverShareAPlace)
{
    const auto lines = [this] {
        std::vector<const GameObject*> shown;
        for (const GameObject* line : pilot.object("UI/CharacterInfo/Bag").children()) {
            if (line->get<UI_PC_LootItemNamePopup>())
                shown.push_back(line);
        }
        return shown;
    };
    UI_PC_LootItemNamePopup::add("Wood");
    pilot.wait(1);
    UI_PC_LootItemNamePopup::add("Scotch tape");
    pilot.wait(1.1f); // The first is gone, the second still shown.
    UI_PC_LootItemNamePopup::add("A very long name for a thing");
    pilot.step();

    const auto shown = lines();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(layout::keepApart(*shown[0], *shown[1]));
    for (const GameObject* line : shown) {
        EXPECT_TRUE(layout::liesWithin(layout::drawn(line->child("text")), layout::drawn(line->child("plate"))));
        EXPECT_TRUE(layout::isInView(*line));
    }
}

TEST_F(DropsTest, ATapeUnlocksTheNextRecordingAndPlaysIt)
{
    int plays = 0;
    listen(Notifications::UI_DICTAPHONE_PLAY_LAST, source.get(), [&plays] { ++plays; });
    source->getDrop(RandomLootGenerator::tape);
    pilot.wait(1.2f);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(db().fetch("dictaphone", "isKnown", "True").size(), 1u);
    EXPECT_EQ(db().count("character_inventory"), 0u);
}

TEST_F(DropsTest, NothingAskedForOrAnObjectWhoseDropIsOffGivesNothingAndDrawsNoRemark)
{
    for (const auto& [list, drop] : {std::pair<std::string_view, std::string_view>{"", ""}, {"empty", "wood"},
             {"empty", DropGeneragor::randomLoot}}) {
        SCOPED_TRACE(fmt::format("{} {}", list, drop));
        source->dropListName = list;
        hero().talker->talk("", 0);
        source->getDrop(drop);
        pilot.step();
        EXPECT_EQ(db().count("character_inventory"), 0u);
        EXPECT_EQ(hero().talker->currentText, "");
        EXPECT_FALSE(pilot.isShown("LootItem"));
    }
    source->dropListName = "";
    source->getDrop("wood");
    EXPECT_EQ(db().count("character_inventory"), 1u);
}

using testing::ElementsAre;

std::vector<GameObject*> flyingPictures()
{
    std::vector<GameObject*> pictures;
    for (GameObject* picture : Scenes::require("UI").children()) {
        if (picture->name() == "LootItem" && !picture->isDoomed())
            pictures.push_back(picture);
    }
    return pictures;
}

std::vector<std::pair<std::string, float>> namesBesideTheBag()
{
    std::vector<std::pair<std::string, float>> lines;
    for (const GameObject* line : Scenes::require("UI/CharacterInfo/Bag").children()) {
        if (line->get<UI_PC_LootItemNamePopup>() && !line->isDoomed())
            lines.emplace_back(line->child<Label>("text").text, line->localPosition.y);
    }
    return lines;
}

/// A find flies up as its own picture and is named beside the bag in the player's words, a note by its title.
TEST_F(DropsTest, AFindFliesAsItsOwnPictureAndIsNamedByItsOwnName)
{
    for (const auto& [identity, sprite, name] :
        {std::tuple{"wood", "wood", "+ Wood"}, {"NOTE_1", "note", "+ Welcome"}}) {
        SCOPED_TRACE(identity);
        source->getDrop(identity);
        const auto pictures = flyingPictures();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->require<Sprite>().spriteName(), sprite);
        pilot.wait(1.2f);
        ASSERT_EQ(namesBesideTheBag().size(), 1u);
        EXPECT_EQ(namesBesideTheBag()[0].first, name);
        pilot.wait(2);
    }
}

/// Two finds of one search leave half a second apart; the second's name stands a line above the first's, and moves
/// down into its place once the first has been shown for two seconds.
TEST_F(DropsTest, TheFindsOfOneSearchComeInTurnAndTheirNamesMoveDownAsEachGoes)
{
    db().first("random_generation_loot").saveValue("empty_percent", 0);
    // Two finds, each kept though it may be the first again.
    RandomLootGenerator::getI().rnd = Random(seedWhere([](Random& dice) {
        return dice.next(1, 101) >= 0 && dice.next(101) == 14 && dice.next(101) >= 2 && dice.next(101) >= 10;
    }));
    auto& corpse = Scenes::create("enemy_1").add<DropGeneragor>(); // its searches find anything
    corpse.object().moveTo({600, 300});
    corpse.getDrop(DropGeneragor::randomLoot);
    const auto pictures = flyingPictures();
    ASSERT_EQ(pictures.size(), 2u);
    const auto heights = [&pictures] { return std::pair{pictures[0]->position().y, pictures[1]->position().y}; };
    const auto start = heights();
    pilot.wait(0.45f);
    EXPECT_GT(heights().first, start.first);
    EXPECT_EQ(heights().second, start.second);
    pilot.wait(0.1f);
    EXPECT_GT(heights().second, start.second);

    ASSERT_TRUE(pilot.stepUntil([] { return namesBesideTheBag().size() == 1; }, 2));
    pilot.wait(1.95f);
    const auto lines = namesBesideTheBag();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].second - lines[0].second, 20);
    pilot.wait(0.1f);
    EXPECT_THAT(namesBesideTheBag(), ElementsAre(std::pair(lines[1].first, lines[0].second)));
    pilot.wait(0.35f);
    EXPECT_EQ(namesBesideTheBag().size(), 1u);
    pilot.wait(0.1f);
    EXPECT_THAT(namesBesideTheBag(), testing::IsEmpty());
}

/// A container that holds its own find and may hold more says nothing of an empty search when only the more is
/// missing; with nothing at all, the hero says that it was empty.
TEST_F(DropsTest, AContainersOwnFindIsNoEmptySearchWhenNothingMoreComes)
{
    db().first("random_generation_loot").saveValue("empty_percent", 101); // Every search beyond its own is empty.
    db().first("character").saveValue("floor_name", floorNameOf(95));
    const struct {
        std::string container;
        std::string remark;
        int coins;
    } cases[] = {{"safe", "", 1}, {"wardrobe", "Talk: EMPTY_PHRASE", 0}};
    for (const auto& [container, remark, coins] : cases) {
        SCOPED_TRACE(container);
        db().clearTable("character_inventory");
        hero().talker->talk("", 0);
        pilot.wait(0.1f);
        auto& searched = Scenes::create(container).add<DropGeneragor>();
        searched.setConfig(95);
        searched.remarkDice.loaded = Random(seedDrawing(50)); // No remark on a find.
        searched.getDrop(DropGeneragor::randomLoot);
        EXPECT_EQ(hero().talker->currentText, remark.empty() ? "" : localize(remark));
        EXPECT_EQ(countInBag("coin"), coins);
    }
}

/// A reward's picture rises from the hero seven tenths of a second after it is given, and is named beside the bag by
/// its own name, as a find is.
TEST_F(DropsTest, ARewardsPictureRisesSevenTenthsOfASecondAfterItIsGiven)
{
    const ClaimRewardConfigManager config(R"(<claim_reward_config><offer_pool>
        <reward type="item" item_identity="pipe" weight="1"/></offer_pool></claim_reward_config>)");
    Random rnd(1);
    applyReward(drawRewards(config, rnd).at(0), config, rnd);
    const auto pictures = flyingPictures();
    ASSERT_EQ(pictures.size(), 1u);
    const float start = pictures[0]->position().y;
    pilot.wait(0.65f);
    EXPECT_EQ(pictures[0]->position().y, start);
    pilot.wait(0.1f);
    EXPECT_GT(pictures[0]->position().y, start);
    ASSERT_TRUE(pilot.stepUntil([] { return !namesBesideTheBag().empty(); }, 2));
    EXPECT_EQ(namesBesideTheBag().at(0).first, "+ Pipe");
}

} // namespace
} // namespace vantor
