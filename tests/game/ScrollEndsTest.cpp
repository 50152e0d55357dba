#include "engine/graphics/Clip.h"
#include "game/BagTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

/// The bag's scrolling lists, filled with all that they can hold.
class ScrollEnds : public BagTest {
protected:
    /// How far above the foot of the area, turned as far as it goes, the lowest thing in it ends.
    float gapAtTheEnd(std::string_view area, std::string_view content)
    {
        scrollToEnd(area);
        const float lowest = layout::drawnUnder(pilot.object(content)).min.y;
        return lowest - pilot.object(area).require<Clip>().worldBounds().min.y;
    }
};

// Each of the bag's long lists, turned to its end, shows its last row whole and no row's worth of nothing under it.
TEST_F(ScrollEnds, EachListStopsAtItsLastRow)
{
    for (const DbObject& item : db().fetch("game_items", "storage", "Inventory"))
        giveItem(item.getDataValue("identity"));
    for (const DbObject& note : db().fetch("game_items", "storage", "journal"))
        hero().model().addJournalItem(note.getDataValue("identity"));
    const struct {
        std::string_view page;
        std::string_view tab;
        std::string_view area;
        std::string_view content;
        float row;
    } lists[] = {
        {"inventory", "", "InventoryList/ScrollableArea", "InventoryList/ScrollableArea/Content/ITEMS", 90},
        {"craft", "categories/weapons", "Recipes/ScrollableArea", "Recipes/ScrollableArea/Content/ITEMS", 100},
        {"craft", "categories/food", "Recipes/ScrollableArea", "Recipes/ScrollableArea/Content/ITEMS", 100},
        {"journal", "", "list/ScrollableArea", "list/ScrollableArea/Content", 100},
    };
    for (const auto& [page, tab, area, content, row] : lists) {
        SCOPED_TRACE(fmt::format("{} {}", page, tab));
        openBag(page);
        if (!tab.empty())
            pilot.click(tab);
        const float gap = gapAtTheEnd(area, content);
        EXPECT_GE(gap, -layout::slack) << "the last row is cut off";
        EXPECT_LT(gap, row) << "it scrolls on past its last row";
        closeBag();
    }
}

} // namespace
} // namespace vantor
