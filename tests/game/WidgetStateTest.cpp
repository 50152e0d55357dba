#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneReader.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "game/BagTest.h"
#include "hotel/progression/ClaimRewardConfigManager.h"
#include "hotel/progression/ResolvedReward.h"
#include "ui/bag/ScrollingText.h"
#include "ui/bag/UI_PC_InventoryItem.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::UnorderedElementsAre;

/// What a widget holds once the game has filled it in: its picture, its scroll, what it lists.
class WidgetState : public BagTest {};

// Each reward's slot shows its own picture: the stats' prepared ones from the interface's sheet, an item's own.
TEST_F(WidgetState, EachRewardSlotShowsItsRewardsPicture)
{
    ClaimRewardConfigManager::getI() = ClaimRewardConfigManager(R"(<claim_reward_config><offer_pool>
        <reward type="hunger" amount="25" weight="1"/>
        <reward type="item" item_identity="knife" weight="1"/>
        <reward type="mystery_box" pool="lost_property" weight="1"/>
        </offer_pool></claim_reward_config>)");
    post(Notifications::UI_SHOW_CLAIM_REGULAR_REWARD);
    pilot.step();

    Random dice;
    std::map<std::string, std::string> pictures;
    for (const ResolvedReward& reward : drawRewards(ClaimRewardConfigManager::getI(), dice))
        pictures[reward.label] = reward.effectType == RewardEffectType::Item ? "knife"
            : reward.effectType == RewardEffectType::Hunger                  ? "apple"
                                                                             : "mystery_box";
    ASSERT_EQ(pictures.size(), 3u);
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string path = fmt::format("claim_reward_window/reward_{}", slot);
        const std::string label = pilot.text(path + "/label");
        ASSERT_TRUE(pictures.contains(label)) << label;
        EXPECT_EQ(pilot.object(path + "/icon").require<Sprite>().spriteName(), pictures[label]) << label;
        shown.push_back(pilot.object(path + "/icon").require<Sprite>().spriteName());
    }
    EXPECT_THAT(shown, UnorderedElementsAre("apple", "knife", "mystery_box"));
}

// A text put on the reader after another was read to its end starts at its top, not a line down.
TEST_F(WidgetState, ANewTextOnTheReaderStartsAtItsTop)
{
    hero().model().addJournalItem("NOTE_1");
    openBag("journal");
    pilot.click("Content/NOTE_1");
    const auto& sheet = pilot.object("sheet/ScrollableArea").require<ScrollArea>();
    auto& text = pilot.object("items/text").require<Label>();
    for (const std::string_view line : {"Knock.\n", "Who is there?\n"}) {
        std::string lines;
        for (int count = 0; count < 40; ++count)
            lines += line;
        showScrollingText(text, lines);
        SCOPED_TRACE(line);
        ASSERT_GT(sheet.range(), 1);
        EXPECT_EQ(sheet.offset(), 0);
        scrollToEnd("sheet/ScrollableArea");
        ASSERT_EQ(sheet.offset(), sheet.range());
    }
}

// A page of the bag lists the things of the storage that its scene names, and only those.
TEST_F(WidgetState, ABagPageListsTheStorageItsSceneNames)
{
    give({"knife", "audio_tape_2"});
    Templates::get().adopt("test/tape_page",
        SceneReader::read(R"(<object name="tape_page" template="UI/bag/inventory_page">
            <UI_PC_Inventory itemsFilter="dictaphone"/></object>)",
            "tape_page.xml"));
    GameObject& page = Scenes::instantiate("test/tape_page");
    pilot.step();
    const auto listed = [](GameObject& list) {
        std::vector<std::string> names;
        for (const GameObject* child : list.child("ScrollableArea/Content/ITEMS").children()) {
            if (child->get<UI_PC_InventoryItem>())
                names.push_back(child->name());
        }
        return names;
    };
    EXPECT_THAT(listed(page), UnorderedElementsAre("audio_tape_2"));
    EXPECT_FALSE(page.child("empty").isActive());

    openBag();
    EXPECT_THAT(listed(pilot.object("Inventory/InventoryList")), UnorderedElementsAre("knife"));
}

// The gauges' eat button stands only while a food is chosen in the bag, and one press eats one, however often the bag
// has been opened before.
TEST_F(WidgetState, TheGaugesEatButtonEatsOneOfTheChosenFood)
{
    giveItem("f1_apple", 3);
    giveItem("knife");
    hero().model().setFood(50);
    for (int opening = 0; opening < 2; ++opening) {
        openBag();
        closeBag();
    }
    EXPECT_FALSE(pilot.isShown("CharacterInfo/eat"));
    openBag();
    pilot.click("ITEMS/knife");
    EXPECT_FALSE(pilot.isShown("CharacterInfo/eat"));
    pilot.click("ITEMS/f1_apple");
    ASSERT_TRUE(pilot.isShown("CharacterInfo/eat"));
    pilot.click("CharacterInfo/eat");
    EXPECT_EQ(countInBag("f1_apple"), 2);
    closeBag();
    EXPECT_FALSE(pilot.isShown("CharacterInfo/eat"));
}

} // namespace
} // namespace vantor
