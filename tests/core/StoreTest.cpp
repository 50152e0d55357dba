/*
 * Checks how numbers and truth values are read and written as text, then the game's store of
 * tables and records. Records are handed out as DbObject copies: a test changes its copy, saves it
 * back, and looks at the store through a fresh fetch. What must outlive the run is flushed and
 * looked at again after a restart.
 */
#include "CoreTest.h"
#include "core/db/CustomXMLStorage.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StoreTest = CoreTest;

TEST(Numbers, RoundToEvenAndReadBackExactly)
{
    // A tie goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2; 2.51 is no
    // tie and goes up.
    EXPECT_THAT((std::array{roundToInt(0.5), roundToInt(1.5), roundToInt(2.5), roundToInt(-2.5), roundToInt(2.51)}),
        ElementsAre(0, 2, 2, -2, 3));
    EXPECT_EQ(roundToTenth(7.25), 7.2f);
    // The product lies just under 5.95. Ten times it in double precision is below 59.5 and would
    // give 5.9; in single precision it lands on 59.5 and goes to the even 60.
    EXPECT_EQ(roundToTenth(17 * 0.35f), 6.f) << "ten times the value is taken in single precision";
    EXPECT_THAT((std::array{floatText(12), floatText(0.1f), floatText(-0.f), floatText(1e-5f)}),
        ElementsAre("12", "0.1", "0", "0.00001"));
    // The whole text must be one finite number that fits a float, so a decimal comma, trailing
    // letters and a second sign are refused, not cut off.
    for (const char* text : {"", " ", "1,5", "12abc", "nan", "inf", "1e99", "+-1", "++1", "1 2"})
        EXPECT_THROW(Converter::ParseFloat(text), GameError) << text;
}

TEST(Numbers, AreReadAsTheInvariantCultureWritesThemAndTruthInAnyCapitals)
{
    for (const char* text : {" 100", "+100", "100 ", "\t100\n", "1e2", "100.0"})
        EXPECT_EQ(Converter::ParseFloat(text), 100.f) << text;
    // The fraction is dropped towards zero; rounding down would give -8.
    EXPECT_EQ(Converter::ParseInt(" -7.9"), -7);
    for (const char* truth : {"True", "true", "TRUE", " tRuE "})
        EXPECT_TRUE(Converter::ParseBool(truth)) << truth;
    // Text that is no truth value reads as false instead of throwing, even "1".
    for (const char* falsehood : {"False", "false", "", "Truely", "1"})
        EXPECT_FALSE(Converter::ParseBool(falsehood)) << falsehood;
}

TEST_F(StoreTest, CriteriaNarrowOneFetchAndTheFirstValueStays)
{
    for (const char* identity : {"a", "b", "A", "b"})
        addItem("journal", identity);

    // The second value for the same field is ignored, so only the two records named "b" are found.
    // Their index is the place in the whole table, which is why the second one has 3 and not 1.
    db().addEqualCriteria("identity", "b");
    db().addEqualCriteria("identity", "a");
    const auto found = db().fetch("journal");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].index(), 3);

    EXPECT_FALSE(db().getDataFromTable("journal", "identity", "B"));
    db().setDistinctField("identity");
    EXPECT_THAT(column("journal", "identity"), ElementsAre("a", "b", "A"));
    // A fetch that throws must use up its criteria too, or the next one would find only "a"
    // instead of all four.
    db().addEqualCriteria("identity", "a");
    EXPECT_THROW(db().fetch("no_such_table"), GameError);
    EXPECT_EQ(db().fetch("journal").size(), 4u);
}

TEST_F(StoreTest, ACopyChangesNothingUntilSavedAndKeepsOnlyTheSchemesFields)
{
    DbObject note = addItem("journal", "a");
    note.setDataValue("is_new", true);
    note.setDataValue("stray", 1);
    EXPECT_EQ(db().first("journal").getDataValue("is_new"), "");

    note.save();
    // The exact comparison shows that "stray", which is no field of the table, was dropped by the
    // save.
    EXPECT_EQ(db().first("journal").data(), (Attributes{{"identity", "a"}, {"is_new", "True"}}));
}

TEST_F(StoreTest, ACopyFollowsItsOwnRecordAndWritesNowhereOnceThatIsGone)
{
    const auto initialJournal = column("journal", "identity");
    DbObject first = addItem("journal", "a");
    DbObject second = addItem("journal", "b");
    addItem("journal", "c");
    DbObject firstAgain = first;

    // With "a" gone, "b" moves from place 0 + 1 to place 0. A copy that remembered only its place
    // would now write "b2" over "c", and the ghost over "b".
    db().remove(first);
    second.saveValue("identity", "b2");
    firstAgain.saveValue("identity", "ghost");
    db().remove(firstAgain);
    EXPECT_THAT(column("journal", "identity"), ElementsAre("b2", "c"));

    EXPECT_EQ(addItem("journal", "front", false).index(), 0);
    second.saveValue("identity", "b3");
    EXPECT_THAT(column("journal", "identity"), ElementsAre("front", "b3", "c"));

    DbObject oldHero = db().first("character");
    // The new game has a character in the same place, but the old copy belongs to the record
    // before it and must not reach this one.
    db().deleteAllUserData();
    oldHero.saveValue("health", 1);
    EXPECT_EQ(db().first("character").getInt("health"), 100);

    db().first("character").saveValue("health", 5);
    addItem("journal", "after");
    db().deleteAllUserData();
    EXPECT_EQ(db().first("character").getInt("health"), 100) << "every new game starts from the same data";
    EXPECT_EQ(column("journal", "identity"), initialJournal);
}

TEST_F(StoreTest, ASaveAfterADeleteHoldsNeitherTheRecordNorAStaleNeighbour)
{
    const auto initialJournal = column("journal", "identity");
    for (const char* identity : {"a", "b", "c"})
        addItem("journal", identity);
    db().flush();
    DbObject gone = db().require("journal", "identity", "b");
    db().remove(gone);
    db().flush();
    // This record has moved into the place of the removed one since the first save, so the next
    // save must write both the removal and the new value.
    db().require("journal", "identity", "c").saveValue("identity", "c2");
    db().flush();
    db().finishWriting();

    restart();
    auto expected = initialJournal;
    expected.insert(expected.end(), {"a", "c2"});
    EXPECT_EQ(column("journal", "identity"), expected);
}

TEST_F(StoreTest, ACopyInsertedTwiceKeepsItsFirstRecord)
{
    DbObject note = addItem("journal", "a");
    // The second insert adds another record and reports a problem, while the copy stays tied to
    // the first, as the save below shows.
    db().insert(note);
    note.saveValue("identity", "changed");
    EXPECT_THAT(column("journal", "identity"), ElementsAre("changed", "a"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("existing DbObject")));
}

TEST_F(StoreTest, WhateverItAcceptsCanBeLoadedAgain)
{
    // Quotes, brackets and ampersands are markup in XML, and a raw line break or tab in an
    // attribute is read back as a space, so this text survives only if it is escaped.
    const std::string awkward = "<a href=\"x\">\n\t& 'ё'";
    addItem("character_inventory", awkward).saveValue("count", 1);
    EXPECT_THROW(db().first("character").saveValue("health", std::nanf("")), GameError);
    db().flush();

    restart();
    EXPECT_THAT(column("character_inventory", "identity"), ElementsAre(awkward));
}

/// A store's file is read to sixteen levels below its root, the tables counted, and one a level deeper is refused
/// as damage rather than read at the cost of the stack.
TEST(StoreText, IsReadToSixteenLevelsBelowItsRootAndNoDeeper)
{
    // The root is not counted: two levels give a root holding one element that holds another.
    const auto nested = [](int levels) {
        std::string xml = "<root>";
        for (int level = 0; level < levels; ++level)
            xml += "<n a=\"1\">";
        for (int level = 0; level < levels; ++level)
            xml += "</n>";
        return xml + "</root>";
    };
    EXPECT_NO_THROW(CustomXMLStorage(nested(16)));
    EXPECT_THROW(CustomXMLStorage(nested(17)), GameError);
}

/// A new game whose carrying over fails leaves the run as it was: in the store, and in the next save, whose tables must
/// not be written from the new game's texts.
TEST_F(StoreTest, ANewGameThatFailsToCarryOverSavesTheRunAsItWas)
{
    addItem("journal", "kept");
    db().first("character").saveValue("health", 7);
    db().flush();

    EXPECT_THROW(db().deleteAllUserData([] { throw GameError("broken"); }), GameError);
    EXPECT_EQ(db().first("character").getInt("health"), 7);
    // Only the character changes after the failed new game. The journal has been untouched since
    // the flush above, and must still come out with its entry.
    db().first("character").saveValue("health", 8);
    db().flush();
    db().finishWriting();

    restart();
    EXPECT_EQ(db().first("character").getInt("health"), 8);
    EXPECT_THAT(column("journal", "identity"), testing::Contains("kept"));
}

} // namespace
} // namespace vantor
