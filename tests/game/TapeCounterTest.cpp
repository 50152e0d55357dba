#include "support/HouseTest.h"

#include <fmt/format.h>

namespace vantor {
namespace {

class TapeCounterTest : public HouseTest {
protected:
    static void knowTapes(int count)
    {
        for (int number = 1; number <= count; ++number)
            db().require("dictaphone", "name", fmt::format("ROOF_ENDING_NOTE_{}", number)).saveValue("isKnown", true);
    }
};

/// A game that comes back with tapes already found opens the player by the first of them, and the arrow on to the
/// next is there only while there is a next: at the first of three, at the second, and never at the last.
TEST_F(TapeCounterTest, AGameWithTapesFoundOpensTheirPlayerAtTheFirstAndStepsToTheLast)
{
    knowTapes(3);
    loadHouse();

    ASSERT_TRUE(pilot.isShown("TapePlayer"));
    for (const auto& [counter, hasNext] : {std::pair{"1/3", true}, {"2/3", true}, {"3/3", false}}) {
        EXPECT_EQ(pilot.text("TapePlayer/counter"), counter);
        EXPECT_EQ(pilot.isShown("TapePlayer/right"), hasNext) << counter;
        if (hasNext)
            pilot.click("TapePlayer/right");
    }
}

} // namespace
} // namespace vantor
