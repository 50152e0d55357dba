#include "engine/graphics/Clip.h"
#include "engine/graphics/TallPlace.h"
#include "engine/text/Label.h"
#include "support/HouseTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

using layout::drawn;
using layout::drawnTree;

/// The smallest writing in the bag, in pixels high on screen: the hints, which a tall window grows with the rest,
/// are the smallest.
constexpr float leastTextPixels = 11;

/// The most of the frame, in its own units, that a page may leave bare under what it shows.
constexpr float mostEmptyBelow = 100;

/// The hero at home with his bag open, in a window of that shape.
class BagLayout : public HouseTest, public testing::WithParamInterface<PixelSize> {
protected:
    BagLayout()
        : HouseTest(1, GetParam())
    {
    }

    void open(std::string_view page)
    {
        if (!pilot.isShown("Modal/Inventory"))
            pilot.click("CharacterInfo/Bag");
        pilot.click(fmt::format("Inventory/tabs/{}", page));
    }

    /// How high a line of the label's size stands on screen.
    static float pixelsHigh(const GameObject& object)
    {
        const float units = object.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
        return object.require<Label>().style.size * units * View::get().pixelsPerUnit();
    }

    /// Every active label at and under the object, but for those in lists that show a part of themselves.
    static void labelsUnder(const GameObject& object, std::vector<const GameObject*>& labels)
    {
        if (const auto* label = object.get<Label>(); label && label->isEnabled() && !label->text.empty())
            labels.push_back(&object);
        for (const GameObject* child : object.children()) {
            if (child->isActive() && !child->get<Clip>())
                labelsUnder(*child, labels);
        }
    }
};

TEST_P(BagLayout, EveryPageLiesOnTheFrameInViewWithReadableWriting)
{
    const struct {
        const char* tab;
        const char* page;
    } pages[] = {{"skills", "CharacterSpecifications"}, {"inventory", "InventoryList"}, {"craft", "Craft"},
        {"journal", "Journal"}, {"tapes", "Dictaphone"}};
    giveItem("knife");
    loadHouse();
    for (const auto& [tab, page] : pages) {
        SCOPED_TRACE(tab);
        open(tab);
        const GameObject& frame = pilot.object("Inventory/frame");
        EXPECT_TRUE(layout::isInView(frame));
        EXPECT_TRUE(layout::isInView(pilot.object("Inventory/tabs")));
        EXPECT_TRUE(layout::keepApart(pilot.object("Inventory/tabs"), pilot.object("UI/CharacterInfo")));
        const GameObject& contents = pilot.object(fmt::format("Inventory/{}", page));
        // In the frame's own units, since a tall window grows the bag.
        const float units = frame.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
        EXPECT_LT(layout::emptyBelow(layout::drawnUnder(contents), drawn(frame)) / units, mostEmptyBelow);
        std::vector<const GameObject*> labels;
        labelsUnder(contents, labels);
        for (const GameObject* label : labels)
            EXPECT_TRUE(layout::liesWithin(drawn(*label), drawn(frame))) << label->path();
        labelsUnder(pilot.object("Inventory/tabs"), labels);
        for (const GameObject* label : labels)
            EXPECT_GE(pixelsHigh(*label), leastTextPixels) << label->path();
    }
}

TEST_P(BagLayout, ThePartsOfEachPageKeepApart)
{
    const struct {
        const char* tab;
        std::vector<const char*> parts;
    } pages[] = {
        {"skills",
            {"CharacterSpecifications/niche", "CharacterSpecifications/speed", "CharacterSpecifications/accuracy",
                "CharacterSpecifications/well"}},
        {"inventory",
            {"InventoryList/well", "InventoryList/details_well", "InventoryList/WeaponsChanger",
                "InventoryList/hands_title"}},
        {"craft",
            {"Craft/Recipes/well", "Craft/Recipes/categories", "Craft/details_well", "Craft/ingredient_1",
                "Craft/ingredient_4", "Craft/craft_button"}},
        {"journal", {"Journal/well", "Journal/book", "Journal/count"}},
        {"tapes",
            {"Dictaphone/picker/tape_1", "Dictaphone/picker/tape_3", "Dictaphone/picker/tape_5",
                "Dictaphone/picker/tape_6", "Dictaphone/picker/tape_9", "Dictaphone/picker/hint"}},
    };
    giveItem("knife");
    loadHouse();
    for (const auto& [tab, parts] : pages) {
        SCOPED_TRACE(tab);
        open(tab);
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(layout::keepApart(pilot.object(parts[i]), pilot.object(parts[j])));
        }
    }
}

TEST_P(BagLayout, ThePickedItemsDetailsLieOnTheirWell)
{
    // A knife in the hands of a hero short of its dexterity shows every line of the details, the warning too.
    const struct {
        const char* tab;
        const char* item;
        const char* page;
    } pages[] = {{"inventory", "InventoryList/ScrollableArea/Content/ITEMS/knife", "InventoryList"},
        {"craft", "Craft/Recipes/ScrollableArea/Content/ITEMS/knife", "Craft"}};
    giveItem("knife");
    loadHouse();
    for (const auto& [tab, item, page] : pages) {
        SCOPED_TRACE(tab);
        open(tab);
        pilot.click(item);
        const GameObject& contents = pilot.object(fmt::format("Inventory/{}", page));
        const GameObject& details
            = contents.find("item_info") ? contents.child("item_info") : contents.child("Recipes").child("item_info");
        const GameObject& well = contents.child("details_well");
        std::vector<const GameObject*> labels;
        labelsUnder(details, labels);
        ASSERT_FALSE(labels.empty());
        for (const GameObject* label : labels)
            EXPECT_TRUE(layout::liesWithin(drawn(*label), drawn(well))) << label->path();
    }
    // The press that fails says why under the row, clear of what it is about.
    pilot.click("Craft/craft_button");
    const GameObject& refusal = pilot.object("Craft/refusal");
    ASSERT_TRUE(refusal.isActive());
    for (const char* part : {"Craft/ingredient_1", "Craft/ingredient_4", "Craft/craft_button", "Craft/details_well"})
        EXPECT_TRUE(layout::keepApart(refusal, pilot.object(part)));
    EXPECT_TRUE(layout::liesOn(refusal, pilot.object("Inventory/frame")));

    open("inventory");
    pilot.click(pages[0].item);
    const GameObject& trash = pilot.object("InventoryList/trash");
    EXPECT_TRUE(layout::keepApart(trash, pilot.object("InventoryList/item_info")));
    EXPECT_TRUE(layout::liesOn(trash, pilot.object("Inventory/frame")));
}

/// Each kind's last row runs on to the well's right side in empty cells, rather than stopping at its last item.
TEST_P(BagLayout, EveryRowOfTheListRunsToTheRuleOverIt)
{
    for (const char* item : {"knife", "chair_leg", "salad", "wood", "nails", "wires"})
        giveItem(item);
    loadHouse();
    open("inventory");
    const GameObject& list = pilot.object("InventoryList/ScrollableArea/Content/ITEMS");
    Rect rule;
    std::map<int, Rect> rows; // By their height on screen, from the top.
    for (const GameObject* child : list.children()) {
        if (!child->isActive())
            continue;
        if (child->find("rule")) {
            rule = drawn(child->child("rule"));
            continue;
        }
        const Rect cell = drawn(*child);
        rows[static_cast<int>(-cell.center().y)] = rows[static_cast<int>(-cell.center().y)].enclosing(cell);
    }
    ASSERT_EQ(rows.size(), 3u) << "a row of each kind";
    const float cellWidth = drawn(pilot.object("ITEMS/knife")).size().x;
    for (const auto& [height, row] : rows) {
        EXPECT_GT(row.max.x, rule.max.x - cellWidth / 2) << "the row at " << layout::show(row);
        EXPECT_TRUE(layout::liesWithin(row, drawn(pilot.object("InventoryList/well"))));
    }
}

/// A tall window lays the picked item's details out across their wide well, and grows them to be read.
TEST_P(BagLayout, ThePickedItemsDetailsAreReadableOnTheirWell)
{
    giveItem("knife"); // In the hands of a hero short of its dexterity: the warning's small print shows too.
    giveItem("salad");
    loadHouse();
    open("inventory");
    for (const char* item : {"knife", "salad"}) {
        SCOPED_TRACE(item);
        pilot.click(fmt::format("InventoryList/ScrollableArea/Content/ITEMS/{}", item));
        std::vector<const GameObject*> labels;
        labelsUnder(pilot.object("InventoryList/item_info"), labels);
        ASSERT_GT(labels.size(), 2u);
        const Rect well = drawn(pilot.object("InventoryList/details_well"));
        for (const GameObject* label : labels) {
            EXPECT_GE(pixelsHigh(*label), leastTextPixels) << label->path();
            EXPECT_TRUE(layout::liesWithin(drawn(*label), well)) << label->path();
        }
        EXPECT_TRUE(layout::liesWithin(drawn(pilot.object("InventoryList/item_info/icon")), well));
    }
}

/// The tabs' names, which the player reads to find his way about the bag, grow with a tall window too.
TEST_P(BagLayout, TheTabsNamesStandLargerThanTheSmallPrint)
{
    constexpr float leastTabPixels = 13;
    constexpr float frameBorder = 12; // In the frame's own units: the tabs stand on it, over its edge.
    loadHouse();
    open("skills");
    const GameObject& frame = pilot.object("Inventory/frame");
    const float units = frame.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
    for (const GameObject* tab : pilot.object("Inventory/tabs").children()) {
        EXPECT_GE(pixelsHigh(tab->child("text")), leastTabPixels) << tab->path();
        EXPECT_GT(drawnTree(*tab).min.y, drawn(frame).max.y - frameBorder * units) << tab->path();
        EXPECT_TRUE(layout::isInView(*tab));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BagLayout, testing::ValuesIn(layout::windowShapes), layout::shapeName);

/// Beside the hand slots, the hint says how a weapon gets into one: it stands as far in as the list's well above it,
/// clear of the slots, and a tall window grows it past the bag's small print.
TEST_P(BagLayout, TheHandSlotsHintIsReadableBetweenTheWellsEdgeAndTheSlots)
{
    constexpr float leastHintPixels = 12.5f;
    loadHouse();
    open("inventory");
    const GameObject& hint = pilot.object("InventoryList/hands_hint");
    const Rect well = drawn(pilot.object("InventoryList/well"));
    EXPECT_GE(drawn(hint).min.x, well.min.x - layout::slack) << layout::show(drawn(hint));
    EXPECT_TRUE(layout::keepApart(hint, pilot.object("InventoryList/WeaponsChanger")));
    EXPECT_TRUE(layout::keepApart(hint, pilot.object("InventoryList/hands_title")));
    if (TallPlace::isUpright())
        EXPECT_GE(pixelsHigh(hint), leastHintPixels);
    else
        EXPECT_GE(pixelsHigh(hint), leastTextPixels);
}

/// Until a skill is pointed at, the skills' well holds its hint in its middle, as the inventory's details well does;
/// a skill's description takes its place while the pointer rests on the skill, and gives it back after.
TEST_P(BagLayout, TheSkillsWellHoldsItsHintInItsMiddleUntilASkillIsPointedAt)
{
    constexpr float mostOffMiddle = 0.15f; // Of the well's height.
    loadHouse();
    open("skills");
    const GameObject& resting = pilot.object("CharacterSpecifications/resting");
    const Rect well = drawn(pilot.object("CharacterSpecifications/well"));
    const auto expectAtRest = [&] {
        ASSERT_TRUE(resting.isActive());
        EXPECT_TRUE(layout::liesWithin(drawnTree(resting), well));
        EXPECT_LE(std::abs(drawnTree(resting).center().y - well.center().y), well.size().y * mostOffMiddle)
            << layout::show(drawnTree(resting)) << " in " << layout::show(well);
    };
    expectAtRest();
    for (const char* skill : {"speed", "strength", "accuracy"}) {
        SCOPED_TRACE(skill);
        pilot.hover(pilot.object(fmt::format("CharacterSpecifications/{}", skill)));
        pilot.step();
        ASSERT_TRUE(pilot.isShown("CharacterSpecifications/description"));
        EXPECT_FALSE(resting.isActive()) << "the description takes its place";
        EXPECT_TRUE(layout::liesWithin(drawnTree(pilot.object("CharacterSpecifications/description")), well));
        pilot.hover(pilot.object("Inventory/tabs/skills"));
        pilot.step();
        expectAtRest();
    }
}

/// The things in the bag are large enough to know at a glance: where the bag stands upright, and so narrow, in a tall
/// window, its rows run across the whole of their well.
TEST_P(BagLayout, TheThingsInTheBagAreLargeEnoughToKnowAtAGlance)
{
    constexpr float leastIconPixels = 40;
    giveItem("knife");
    placeHero(homeFloorNumber);
    loadHouse();
    open("inventory");
    const GameObject& item = pilot.object("InventoryList/ScrollableArea/Content/ITEMS/knife");
    const float pixels = drawn(item.child("icon")).size().y * View::get().pixelsPerUnit();
    EXPECT_GE(pixels, leastIconPixels);
    EXPECT_TRUE(layout::liesWithin(drawnTree(item), drawn(pilot.object("InventoryList/well"))));
}

} // namespace
} // namespace vantor
