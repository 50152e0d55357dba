#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "hotel/hero/Talker.h"
#include "hotel/loot/DropGeneragor.h"
#include "hotel/loot/RandomLootGenerator.h"
#include "hotel/loot/UI_PC_LootItemNamePopup.h"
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
        source->remarkDice.loaded = Random(
            seedWhere([&](Random& dice) { return dice.next(101) == test.draw && dice.next(5) == test.phrase; }));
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

} // namespace
} // namespace vantor

namespace vantor {
namespace {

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

} // namespace
} // namespace vantor
