/*
 * Drives the running game from its main menu in each of five window shapes and checks where things
 * are drawn: that windows, signs, buttons, notices and cutscene panels keep apart, stay in view
 * and are large enough to read. The fixture brings the game to the menu, and each test goes on
 * from there by clicks, by loading a scene, or by starting a run and killing the hero. Objects are
 * then looked up by path and their drawn rectangles are compared. Anything that moves, fades or
 * changes its text is given its frames or seconds first, since a rectangle or opacity read too
 * early belongs to the state before.
 */
#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/CutscenesManager.h"
#include "core/services/AchievementsManager.h"
#include "engine/graphics/TallPlace.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/PerksManager.h"
#include "support/Layout.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

using layout::drawn;

/// The window shapes that players have: the game's own, full HD, the old square screen and a tall window.
const PixelSize windowShapes[] = {{1136, 640}, {1920, 1080}, {1024, 768}, {800, 1000}, {600, 1000}};
const std::string_view languages[] = {"en", "de", "ru", "ja"};

// Gives each run of a test a readable ending such as 1136x640. GoogleTest wants these names unique
// and made of letters, digits and underscores, so two equal shapes in the list would clash.
std::string nameOf(const testing::TestParamInfo<PixelSize>& info)
{
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

/// The main menu in a window of that shape.
class ScreenLayout : public PilotTest, public testing::WithParamInterface<PixelSize> {
protected:
    // GetParam() can be called here, before the WithParamInterface base is constructed, because it
    // is static and GoogleTest sets the parameter before it creates the fixture.
    ScreenLayout()
        : PilotTest("boot", 1, GetParam())
    {
    }

    void SetUp() override
    {
        pilot.waitForScene("main_menu");
        db().first("settings").saveValue("tutorial", false);
    }

    // Ends the run by way of the hero's model and waits for the screen that follows. It needs a
    // hero in a run, so each test calls pilot.newGame before it. It returns one frame into the
    // Death scene, while the screen is still fading in; tests that read the settled screen wait
    // two seconds more.
    void die()
    {
        hero().model().setHealth(0);
        // The health is set straight on the model, so the change is announced here by hand, with
        // the hero as its subject.
        post(Notifications::UPDATE_CHARACTER_STATS, &hero());
        pilot.waitForScene("Death");
        pilot.step();
    }

    /// The share of its widest line that the label's last line fills.
    static float lastLineShare(const Label& label)
    {
        // The text is laid out again from the label's own text and style, which gives the width of
        // each line. There must be at least one line with some width, as the last is read and the
        // widest divides it.
        const TextLayout laidOut(label.text, label.style);
        float widest = 0;
        for (const auto& line : laidOut.lines())
            widest = std::max(widest, line.width);
        return laidOut.lines().back().width / widest;
    }
};

TEST_P(ScreenLayout, TheMenuWindowsKeepClearOfTheFlagAndTheCorner)
{
    // Compares the window's own rectangle with everything drawn under each aside. An aside that is
    // hidden while the window is open cannot be covered, so it is passed over.
    const auto expectClear = [this](std::string_view window) {
        for (const char* aside : {"MainMenu/language", "MainMenu/corner/tip"}) {
            if (pilot.isShown(aside)) {
                EXPECT_TRUE(layout::keepApart(drawn(pilot.object(window)), layout::drawnTree(pilot.object(aside))))
                    << window << " and " << aside;
            }
        }
    };
    pilot.click("achievements");
    expectClear("submenu/achievements_menu");
    pilot.click("achievements_menu/close");
    // The flag may hide while a window is open, which the check above allows, but it has to return
    // once the window closes.
    EXPECT_TRUE(pilot.isShown("MainMenu/language")) << "back with the menu";

    // No run has been begun in this test, so the click leads on to the choice of level and not to
    // the question whether to give up a stored one.
    pilot.click("new_game");
    pilot.click("level_2");
    expectClear("submenu/mods");
}

TEST_P(ScreenLayout, TheMenusButtonsKeepClearOfTheTowersSignAndTitle)
{
    const GameObject& building = pilot.object("building");
    // The slot's bounds are in the skeleton's own space, and the building's world transform brings
    // them into the space in which the buttons are measured.
    const Rect sign = building.worldTransform().apply(building.require<SkeletonAnimation>().slotBounds("sign_board"));
    const GameObject& buttons = pilot.object("MainMenu/buttons");
    // The column is checked without its continue button and then with it, as either can be what a
    // player meets.
    for (const bool hasRun : {false, true}) {
        pilot.object("MainMenu/buttons/continue").setActive(hasRun); // As with a run stored, for the whole column.
        EXPECT_TRUE(layout::keepApart(layout::drawnTree(buttons), sign)) << "the sign";
        EXPECT_TRUE(layout::keepApart(buttons, pilot.object("MainMenu/title")));
        EXPECT_TRUE(layout::isInView(buttons));
    }
}

TEST_P(ScreenLayout, AnAchievementsNoticeKeepsClearOfTheTitleAndTheFlag)
{
    unlockAchievement(Achievement::WeaponCrafted);
    pilot.wait(0.5f); // The plate has come down.
    const GameObject& plate = pilot.object("AchievementNotice/plate");
    // The test stops here if the plate is not up, since the place of a hidden plate would say
    // nothing about the checks that follow.
    ASSERT_TRUE(plate.isActive());
    EXPECT_TRUE(layout::isInView(plate));
    for (const char* other : {"MainMenu/title", "MainMenu/language", "MainMenu/buttons"})
        EXPECT_TRUE(layout::keepApart(plate, pilot.object(other)));
}

TEST_P(ScreenLayout, TheSettingsAndTheGalleryLeaveNoEmptyBlockUnderTheirLastLine)
{
    constexpr float mostEmptyBelow = 60; // The frame, and a little air.
    struct Window {
        const char* button;
        const char* path;
        // The children that count as the window's contents. A new line at the foot of a window has
        // to be named here too, or the room it takes is measured as empty.
        std::vector<const char*> parts;
    };
    const Window windows[] = {{"settings", "submenu/prefs_menu", {"title", "music", "sounds", "markers"}},
        {"cutscenes", "submenu/cutscenes_menu", {"title", "list"}}};
    for (const Window& shown : windows) {
        pilot.click(shown.button);
        const GameObject& window = pilot.object(shown.path);
        // Grows part by part to enclose all that is drawn under each, so its foot is that of the
        // lowest part. In a window scaled by 1.5, 75 units left below it count as 75 / 1.5 = 50,
        // which is under the 60 allowed.
        Rect contents;
        for (const char* part : shown.parts)
            contents = contents.enclosing(layout::drawnTree(window.child(part)));
        // In the window's own units, since a tall window grows it.
        EXPECT_LT(layout::emptyBelow(contents, drawn(window)) / window.localScale.y, mostEmptyBelow) << shown.path;
        EXPECT_TRUE(layout::liesWithin(contents, drawn(window)));
        EXPECT_TRUE(layout::liesWithin(drawn(window), View::get().visible()));
        // Closed before the next turn, which clicks a button of the main menu again.
        pilot.click(window.child("close"));
    }
}

TEST_P(ScreenLayout, TheNewGameQuestionLeavesNoWordAloneOnItsPlate)
{
    constexpr float leastShareOfLastLine = 0.4f;
    // The run begun here is still stored after the restart, and that is what makes new_game ask
    // before it starts another.
    pilot.newGame(1);
    pilot.restart();
    pilot.waitForScene("main_menu");
    pilot.click("new_game");
    for (const std::string_view language : languages) {
        LanguageManager::Instance().ChangeLanguage(language);
        // The question stays open while the language changes, and this frame lets its label take
        // the new words before they are measured.
        pilot.step();
        const GameObject& header = pilot.object("sure_menu/header");
        EXPECT_GT(lastLineShare(header.require<Label>()), leastShareOfLastLine) << language;
        EXPECT_TRUE(layout::liesWithin(drawn(header), drawn(pilot.object("submenu/sure_menu")))) << language;
    }
}

TEST_P(ScreenLayout, TheDeathOpensOnTheRedOfTheBlowOverTheWholeWindow)
{
    pilot.newGame(1);
    die();
    const GameObject& wound = pilot.object("wound");
    // The view is asked to lie within the wound, not the other way round: the red has to reach
    // every edge and may go past them.
    EXPECT_TRUE(layout::liesWithin(View::get().visible(), drawn(wound)));
    EXPECT_GT(wound.opacity, 0.5f);
    EXPECT_LT(pilot.object("DeathMenu").opacity, 0.1f) << "the screen rises from the dark";

    pilot.wait(2);
    // Compared exactly, so both fades must have landed on their end values within the two seconds
    // and not merely come near them.
    EXPECT_EQ(wound.opacity, 0);
    EXPECT_EQ(pilot.object("DeathMenu").opacity, 1);
}

TEST_P(ScreenLayout, TheDeathScreenWithoutNewPerksStaysTogetherInTheViewAndFillsATallOne)
{
    constexpr float mostGapUnderTheFloor = 60; // In the screen's own units.
    constexpr float leastShareOfTallWidth = 0.85f;
    pilot.newGame(1);
    die();
    const GameObject& screen = pilot.object("DeathMenu");
    const Rect floor = drawn(pilot.object("DeathMenu/floor"));
    const Rect advice = layout::drawnTree(pilot.object("DeathMenu/advice"));
    // Heights grow upwards, so this is the gap from the foot of the floor's line to the top of the
    // advice. With 200 and 110 on a screen scaled by 1.8 it is 90 / 1.8 = 50 of the screen's own
    // units.
    EXPECT_LT((floor.min.y - advice.max.y) / screen.localScale.y, mostGapUnderTheFloor);
    EXPECT_TRUE(layout::isInView(pilot.object("DeathMenu/main_menu")));
    const Rect picture = drawn(pilot.object("DeathMenu/picture"));
    EXPECT_TRUE(layout::liesWithin(picture, View::get().visible()));
    EXPECT_TRUE(layout::keepApart(advice, drawn(pilot.object("DeathMenu/main_menu"))));
    // Where the interface has grown, the picture must also use the width: in a view 800 units wide
    // it has to be wider than 680.
    if (View::get().interfaceGrowth() > 1) {
        EXPECT_GT(picture.size().x, View::get().visible().size().x * leastShareOfTallWidth);
    }
}

TEST_P(ScreenLayout, TheDeathScreenNamesEachNewPerkAndSaysWhatItDoesUnderThePointer)
{
    pilot.newGame(1);
    hero().model().setFloorName("floor_59"); // As deep as earns the most perks at once.
    // Perks are looked for after the floor is set and before the hero dies, so that the death
    // screen opens with them already earned.
    PerksManager::getI().checkForNewPerks();
    die();
    pilot.wait(2);
    const std::vector<GameObject*> icons = pilot.object("DeathMenu/perks").children();
    // More than four icons make the row crowded enough to try the names against each other, and
    // the checks below read the first two by index.
    ASSERT_GT(icons.size(), 4u);
    const GameObject& advice = pilot.object("DeathMenu/advice");
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const GameObject& name = icons[i]->child("name");
        // Each icon object bears its perk's identifier as its name, and the same identifier
        // completes the keys of both the perk's title and its description.
        EXPECT_EQ(name.require<Label>().text, localize("perk_name: " + icons[i]->name()));
        EXPECT_TRUE(layout::isInView(*icons[i]));
        EXPECT_TRUE(layout::keepApart(name, advice));
        // Names are compared with the one before, so the first has nothing to be compared with.
        if (i > 0) {
            EXPECT_TRUE(layout::keepApart(name, icons[i - 1]->child("name")));
        }
    }
    EXPECT_TRUE(layout::isInView(pilot.object("DeathMenu/main_menu")));
    EXPECT_TRUE(layout::isInView(advice));
    const GameObject& notice = pilot.object("AchievementNotice/plate");
    if (View::get().interfaceGrowth() > 1 && notice.isActive()) {
        EXPECT_TRUE(layout::keepApart(notice, pilot.object("DeathMenu/picture"))) << "a tall window has room for both";
    }
    constexpr float leastIconPixels = 36; // Grown in a tall window, on two rows where one would shrink them.
    // Turns drawn height into real pixels: 48 units at 0.75 pixels a unit make 36, which just
    // passes.
    EXPECT_GE(drawn(*icons[0]).size().y * View::get().pixelsPerUnit(), leastIconPixels);

    // The pointer is first put on a thing that is no perk, so that the text read next is the
    // screen's own advice. The same text has to come back when the pointer leaves the icon.
    pilot.hover(pilot.object("DeathMenu/main_menu"));
    pilot.step();
    const std::string adviceText = pilot.text("DeathMenu/advice");
    pilot.hover(*icons[1]);
    pilot.step();
    EXPECT_EQ(pilot.text("DeathMenu/advice"), localize("perk_desc: " + icons[1]->name()));
    pilot.hover(pilot.object("DeathMenu/main_menu"));
    pilot.step();
    EXPECT_EQ(pilot.text("DeathMenu/advice"), adviceText);
}

/// Each cutscene's page fills the window's spare room with its strip: the panels before and after the one shown stand
/// beside it in a wide window and above and below it in a tall one, clear of it and of the caption's plate.
TEST_P(ScreenLayout, EachCutscenesStripFillsTheWindowAlongItsLongerSide)
{
    constexpr float leastShareFilled = 0.9f;
    constexpr float secondPanelShown = 7; // Its caption is up, and the panels on either side are drawn.
    for (const char* cutscene : {"start_1", "end_1", "end_2", "end_3", "end_4"}) {
        // The mode and the cutscene's name are set before the scene is loaded, so that they are in
        // place when it opens.
        CutscenesManager::getI().isShowcaseMode = true;
        CutscenesManager::getI().cutsceneForShow = cutscene;
        Scenes::load("cutscenes_showcase");
        pilot.waitForScene("cutscenes_showcase");
        pilot.wait(secondPanelShown);
        // The cutscene being shown is found as the active child of Showcase, and the test stops if
        // there is none, as all below is measured on it.
        const GameObject* shown = nullptr;
        for (const GameObject* child : pilot.object("Showcase").children()) {
            if (child->isActive())
                shown = child;
        }
        ASSERT_NE(shown, nullptr) << cutscene;
        const auto& page = shown->require<SkeletonAnimation>();
        const auto slot = [&](std::string_view name) { return shown->worldTransform().apply(page.slotBounds(name)); };
        const Rect current = slot("frame_2");
        const Rect plate = slot("plate");
        const Rect view = View::get().visible();
        EXPECT_TRUE(layout::liesWithin(current, view)) << shown->name();
        EXPECT_TRUE(layout::liesWithin(plate, view)) << shown->name();
        Rect strip = current;
        for (const char* neighbour : {"frame_1", "frame_3"}) {
            const Rect beside = slot(neighbour);
            EXPECT_TRUE(layout::keepApart(beside, current)) << shown->name() << " " << neighbour;
            EXPECT_TRUE(layout::keepApart(beside, plate)) << shown->name() << " " << neighbour;
            strip = strip.enclosing(beside);
        }
        // Only the part of the strip inside the window counts. A strip from -200 to 1300 in a view
        // from 0 to 1136 fills 1136 units, a share of 1, and not 1500.
        const Vec2 filled = strip.intersection(view).size();
        const bool isTall = view.size().y > view.size().x;
        EXPECT_GT(isTall ? filled.y / view.size().y : filled.x / view.size().x, leastShareFilled) << shown->name();
        if (TallPlace::isUpright()) {
            EXPECT_GT(current.size().x, view.size().x * leastShareFilled) << "as wide as the window lets it be";
        }
    }
    EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
}

// Runs each test of the fixture once for each shape. Those defined further down are included,
// since GoogleTest joins tests and parameters when the program starts.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, testing::ValuesIn(windowShapes), nameOf);

/// A window taller than wide, whose width the death screen's picture already spans, grows the title and all under it
/// into the height that is left, so that the new perks' names are read as easily as the advice.
TEST_P(ScreenLayout, TheDeathScreenGrowsItsPerksAndAdviceIntoATallWindow)
{
    constexpr float leastNamePixels = 17;
    constexpr float leastAdvicePixels = 22;
    pilot.newGame(1);
    hero().model().setFloorName("floor_94"); // Two perks.
    PerksManager::getI().checkForNewPerks();
    die();
    pilot.wait(2);
    const std::vector<GameObject*> icons = pilot.object("DeathMenu/perks").children();
    ASSERT_EQ(icons.size(), 2u);
    // A unit square taken through the object's world transform comes out as tall as all its scales
    // together make it. A style size of 20, scaled by 1.5 and shown at 0.75 pixels a unit, gives
    // 22.5 pixels.
    const auto pixels = [](const GameObject& object) {
        const float units = object.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
        return object.require<Label>().style.size * units * View::get().pixelsPerUnit();
    };
    const Rect view = View::get().visible();
    // The least sizes are asked of windows taller than wide, while the checks after this block
    // hold for every shape.
    if (view.size().y > view.size().x) {
        EXPECT_GE(pixels(icons[0]->child("name")), leastNamePixels);
        EXPECT_GE(pixels(pilot.object("DeathMenu/advice")), leastAdvicePixels);
    }
    const GameObject& advice = pilot.object("DeathMenu/advice");
    EXPECT_GT(lastLineShare(advice.require<Label>()), 0.4f) << "no word alone on the advice's last line";
    for (const char* part : {"title", "floor", "new_perks", "advice", "main_menu"})
        EXPECT_TRUE(layout::isInView(pilot.object("DeathMenu").child(part)));
    EXPECT_TRUE(layout::keepApart(layout::drawnTree(pilot.object("DeathMenu/perks")), layout::drawnTree(advice)));
    EXPECT_TRUE(layout::keepApart(advice, pilot.object("DeathMenu/main_menu")));
    EXPECT_TRUE(layout::keepApart(drawn(pilot.object("DeathMenu/floor")), drawn(pilot.object("DeathMenu/new_perks"))));
}

/// The menu's windows go on growing with a narrow, tall window's height, so that their buttons read no smaller there
/// than in a 4:3 window.
TEST_P(ScreenLayout, TheSettingsWindowReadsInANarrowTallWindow)
{
    constexpr float leastButtonPixels = 20;
    pilot.click("settings");
    const GameObject& window = pilot.object("submenu/prefs_menu");
    const GameObject& words = window.child("music/text");
    // The height of a transformed unit square is the whole scale on the words, the window's growth
    // included, so the product below is their size in pixels on the screen.
    const float units = words.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
    EXPECT_GE(words.require<Label>().style.size * units * View::get().pixelsPerUnit(), leastButtonPixels);
    EXPECT_TRUE(layout::liesWithin(drawn(window), View::get().visible()));
}

} // namespace
} // namespace vantor
