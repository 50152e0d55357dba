/*
 * Lays out short texts and compares the lines, sizes and bounds that result, then checks capitals
 * by language. The layout tests run under a Runtime on the real data folder, while the capitals
 * need none. Expected line breaks rest on the widths of the faces used, so another face or size
 * would change them.
 */
#include "engine/Runtime.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

class TextTest : public testing::Test {
protected:
    TemporaryFolder folder;
    Runtime runtime{{.dataFolder = dataFolder(), .userFolder = folder.path()}};
};

// Copies the characters of each line, so the result outlives the temporary layouts that the tests
// pass in.
std::vector<std::u32string> linesOf(const TextLayout& layout)
{
    std::vector<std::u32string> lines;
    for (const auto& line : layout.lines())
        lines.emplace_back(layout.charactersOf(line));
    return lines;
}

TEST_F(TextTest, WrapsByTheRulesOfEachScript)
{
    // Room for eight letters of the monospaced face, or five ideographs.
    const TextStyle style{.font = TextStyle::Face::Mono, .size = 10, .width = 51};
    // Five ideographs would fit in the Japanese first line, but the sixth character is the full
    // stop, so the fifth moves down with it. A blank line in the middle is kept as an empty line,
    // while an empty text has no lines at all.
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"the lift is out", {U"the lift", U"is out"}},
        {"лифт не работает", {U"лифт не", U"работает"}},
        {"one\n\ntwo", {U"one", U"", U"two"}},
        {"abcdefghijk", {U"abcdefgh", U"ijk"}},
        {"扉が開いた。誰もいない", {U"扉が開い", U"た。誰もい", U"ない"}}, // No line begins with a full stop.
        {"문이 열렸습니다", {U"문이", U"열렸습니다"}}, // Korean breaks between words only.
        {"bad \xff", {U"bad \uFFFD"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(TextLayout(text, style)), lines) << text;
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItsBoxDemandsAndRatherThanCutAWord)
{
    const TextStyle box{.size = 20, .width = 100, .height = 50};
    EXPECT_EQ(TextLayout("Sleep", box).size(), 20);

    const TextLayout sentence("The rooms change places every night, and the fuses blow.", box);
    EXPECT_LE(sentence.bounds().size().x, box.width);
    EXPECT_THAT(sentence.bounds().size().y, testing::AllOf(testing::Le(box.height), testing::Gt(box.height * 0.7f)));

    // The style without a height above cut its long word after eight letters; in this box the type
    // shrinks until the word fits on one line.
    const TextLayout word("Schwierigkeitsgrad", box);
    EXPECT_EQ(word.lines().size(), 1);
    EXPECT_NEAR(word.bounds().size().x, 97, 3);
}

TEST_F(TextTest, BalancedLinesLeaveNoWordAloneAndAddNoLine)
{
    // Eight letters of the monospaced face to a line.
    TextStyle style{.font = TextStyle::Face::Mono, .size = 10, .width = 51};
    const std::string text = "the lift is out now";
    EXPECT_EQ(linesOf(TextLayout(text, style)), (std::vector<std::u32string>{U"the lift", U"is out", U"now"}));

    style.balance = true;
    // Still three lines, but now of 3, 7 and 7 letters instead of 8, 6 and 3.
    EXPECT_EQ(linesOf(TextLayout(text, style)), (std::vector<std::u32string>{U"the", U"lift is", U"out now"}));
    EXPECT_EQ(linesOf(TextLayout("lift", style)), std::vector<std::u32string>{U"lift"});
    style.width = 200;
    EXPECT_EQ(linesOf(TextLayout("Start a new game? Your stay will be lost.", style)),
        (std::vector<std::u32string>{U"Start a new game? Your", U"stay will be lost."}));
}

TEST_F(TextTest, LiesOnTheSideOfItsOriginThatItsAlignmentSays)
{
    using enum TextStyle::Align;
    using enum TextStyle::VerticalAlign;
    const auto boundsOf = [](auto align, auto valign) {
        return TextLayout("Room\nservice", {.align = align, .valign = valign}).bounds();
    };
    const Vec2 size = boundsOf(Center, Middle).size();
    EXPECT_EQ(boundsOf(Center, Middle).center(), Vec2{});
    // Here y grows upwards, so text aligned to the top hangs below its origin and its lower edge
    // is at -size.y.
    EXPECT_EQ(boundsOf(Left, Top).min, (Vec2{0, -size.y}));
    EXPECT_EQ(boundsOf(Right, Bottom).min, (Vec2{-size.x, 0}));
}

TEST(Unicode, CapitalsFollowTheLanguage)
{
    EXPECT_EQ(toCapitals("straße ёж", "de"), "STRASSE ЁЖ");
    EXPECT_EQ(toCapitals("iki", "tr"), "İKİ");
}

} // namespace
} // namespace vantor
