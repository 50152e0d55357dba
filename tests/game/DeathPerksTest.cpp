#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/PerksManager.h"
#include "support/Layout.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

struct Case {
    PixelSize window;
    std::string floor; ///< Where the run ends, which decides how many perks it earns.
    int rows;
    bool isOneGrantedBefore = false; ///< A perk of the run's depth that the store already holds, leaving an odd count.
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.window.width << "x" << c.window.height << " " << c.floor << (c.isOneGrantedBefore ? " odd" : "");
}

/// Two perks sit in one row in any window; many take one shrunk row in a wide window and two in a tall one, where an
/// odd count leaves the second row one short.
const Case cases[] = {
    {{1136, 640}, "floor_94", 1},
    {{800, 1000}, "floor_94", 1},
    {{1136, 640}, "floor_59", 1},
    {{800, 1000}, "floor_59", 2},
    {{800, 1000}, "floor_59", 2, true},
};

class DeathPerks : public PilotTest, public testing::WithParamInterface<Case> {
protected:
    DeathPerks()
        : PilotTest("boot", 1, GetParam().window)
    {
    }
};

/// The new perks stand in rows, the first row holding the odd one over, each row centred under the title with its
/// icons evenly spaced and clear of one another, in the order they were earned, left to right and row by row.
TEST_P(DeathPerks, EachNewPerkStandsInItsPlaceInCentredRows)
{
    pilot.waitForScene("main_menu");
    pilot.newGame(1);
    hero().model().setFloorName(GetParam().floor);
    if (GetParam().isOneGrantedBefore)
        db().require("perks", "name", "ACTIVE_PERK_1").saveValue("is_available", true);
    PerksManager::getI().checkForNewPerks();
    hero().model().setHealth(0);
    post(Notifications::UPDATE_CHARACTER_STATS, &hero());
    pilot.waitForScene("Death");
    pilot.wait(2);

    const std::vector<GameObject*> icons = pilot.object("DeathMenu/perks").children();
    ASSERT_GE(icons.size(), 2u);
    const int count = static_cast<int>(icons.size());
    const int rows = GetParam().rows;
    const int perRow = (count + rows - 1) / rows;
    const float step = icons[1]->localPosition.x - icons[0]->localPosition.x;
    EXPECT_GT(step, 0);
    float rowY = 0;
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(fmt::format("row {}", row));
        const int first = row * perRow;
        const int last = std::min(count, first + perRow) - 1;
        const float y = icons[first]->localPosition.y;
        if (row == 0)
            EXPECT_EQ(y, 0) << "the first row stands where the screen puts the perks";
        else
            EXPECT_LT(y, rowY) << "each row under the one before";
        rowY = y;
        EXPECT_FLOAT_EQ(icons[first]->localPosition.x + icons[last]->localPosition.x, 0) << "centred";
        for (int i = first; i <= last; ++i) {
            SCOPED_TRACE(icons[i]->name());
            EXPECT_EQ(icons[i]->localPosition.y, y);
            EXPECT_TRUE(layout::isInView(*icons[i]));
            if (i > first) {
                EXPECT_FLOAT_EQ(icons[i]->localPosition.x - icons[i - 1]->localPosition.x, step);
                EXPECT_TRUE(layout::keepApart(*icons[i - 1], *icons[i]));
            }
        }
    }
    EXPECT_EQ(rowY, icons.back()->localPosition.y) << "no icon beyond the last row";
}

INSTANTIATE_TEST_SUITE_P(Windows, DeathPerks, testing::ValuesIn(cases), [](const testing::TestParamInfo<Case>& info) {
    return fmt::format("{}x{}_{}{}", info.param.window.width, info.param.window.height, info.param.floor,
        info.param.isOneGrantedBefore ? "_odd" : "");
});

} // namespace
} // namespace vantor
