#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/events/Notifications.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "hotel/enemies/BaseEnemy.h"
#include "hotel/hero/Character.h"
#include "hotel/quests/QuestsManager.h"
#include "support/HouseTest.h"
#include "support/Layout.h"

namespace vantor {
namespace {

using layout::drawn;
using layout::drawnUnder;

/// No more of a window's plate than its frame below the last thing on it.
constexpr float mostEmptyBelow = 60;

/// The hero one click from a room with two monsters, in a window of that shape.
class FightLayout : public HouseTest, public testing::WithParamInterface<PixelSize> {
protected:
    static constexpr int floor = 40;

    FightLayout()
        : HouseTest(1, GetParam())
    {
    }

    void SetUp() override
    {
        HouseTest::SetUp();
        emptyTower();
        for (const char* kind : {"enemy_1", "enemy_8"})
            putMonster(floor, "left", kind).saveValue("state", "live");
    }

    void enter()
    {
        placeHero(floor);
        loadHouse();
        walkTo(floor, "left");
        ASSERT_TRUE(pilot.stepUntil([this] { return panels().size() == 2; }, 5));
    }

    std::vector<GameObject*> panels() const { return pilot.object("UI/enemies").children(); }

    /// Clicks the first monster's panel until the window for choosing where to strike opens.
    bool openZoneWindow()
    {
        return pilot.stepUntil(
            [this] {
                pilot.click(*panels()[0]->find("avatar"));
                return pilot.isShown("Modal/attack_zones");
            },
            5);
    }

    /// Opens the lift's panel on a floor of a bare tower where it runs.
    void openLift()
    {
        constexpr int liftFloor = 90;
        emptyTower();
        placeHero(liftFloor);
        loadHouse();
        pilot.click(Scenes::require("Level").child(floorNameOf(liftFloor)).child("lift"));
        pilot.wait(0.6f);
    }
};

TEST_P(FightLayout, TheZoneWindowStandsInTheMiddleClearOfTheHerosHealthAndTheMonstersPanels)
{
    enter();
    ASSERT_TRUE(openZoneWindow());
    const GameObject& window = pilot.object("Modal/attack_zones");
    for (const GameObject* panel : panels()) {
        EXPECT_TRUE(layout::keepApart(drawn(window), layout::drawnTree(*panel))) << panel->path();
        EXPECT_TRUE(layout::keepApart(window.child("close_btn"), *panel));
    }
    EXPECT_TRUE(layout::isInView(window.child("close_btn")));
    EXPECT_NEAR(drawn(window).center().x, View::get().visible().center().x, 1) << "in the middle";

    ASSERT_TRUE(pilot.isShown("CharacterInfo/health")) << "the hero's own health stays in sight";
    EXPECT_TRUE(layout::keepApart(drawn(window), layout::drawnTree(pilot.object("CharacterInfo"))));
}

/// A tall window sees far more than the stage's height, and the gauges, panels and slots along its edges grow into it.
TEST_P(FightLayout, TheInterfaceAlongTheEdgesIsReadableAndApartInAFight)
{
    constexpr float leastPlatePixels = 250;
    enter();
    const PixelSize screen = View::get().screen();
    const float platePixels = drawn(pilot.object("CharacterInfo/plate")).size().x * View::get().pixelsPerUnit();
    EXPECT_GE(platePixels, std::min(leastPlatePixels, static_cast<float>(screen.width) / 3));

    const GameObject& gauges = pilot.object("UI/CharacterInfo");
    for (const GameObject* panel : panels())
        EXPECT_TRUE(layout::keepApart(gauges, *panel));
    for (const char* edge : {"UI/CharacterInfo", "UI/enemies", "UI/WeaponsChanger", "UI/corner"})
        EXPECT_TRUE(layout::isInView(pilot.object(edge)));
    EXPECT_TRUE(layout::keepApart(pilot.object("UI/WeaponsChanger"), pilot.object("UI/corner")));
}

TEST_P(FightLayout, TheFiguresOfABlowStandOnPlatesOfTheirOwnOverTheRoomsWalls)
{
    enter();
    ASSERT_TRUE(openZoneWindow());
    for (GameObject* layout : pilot.object("Modal/attack_zones").child("zones_container").children()) {
        if (layout->isActive())
            pilot.click(*layout->child("zones").children().front());
    }
    const auto figure = [] { return Scenes::require("UI").find("damage_text"); };
    ASSERT_TRUE(pilot.stepUntil([&] { return figure() != nullptr; }, 10));
    pilot.wait(0.3f); // It has popped to its size.
    const GameObject& text = figure()->child("text");
    EXPECT_TRUE(layout::liesWithin(drawn(text), drawn(text.child("plate"))));
}

TEST_P(FightLayout, ThePauseMenuNearAMonsterLeavesNoEmptyBlock)
{
    enter();
    pilot.key(Key::Escape);
    const GameObject& menu = pilot.object("Modal/SystemMenu");
    EXPECT_FALSE(pilot.isShown("SystemMenu/speed_switcher"));
    EXPECT_LT(layout::emptyBelow(drawnUnder(menu), drawn(menu)), mostEmptyBelow);
    EXPECT_TRUE(layout::isInView(menu));

    pilot.click("controls/resume");
    walkTo(floor);
    pilot.key(Key::Escape);
    EXPECT_TRUE(pilot.isShown("SystemMenu/speed_switcher"));
    EXPECT_TRUE(layout::liesWithin(drawnUnder(menu), drawn(menu))) << "the switch has its room again";
}

TEST_P(FightLayout, TheWindowsGrowIntoATallWindowAndStayInIt)
{
    constexpr float leastShareOfTheHeight = 0.4f;
    placeHero(homeFloorNumber);
    loadHouse();
    pilot.key(Key::Escape);
    const GameObject& menu = pilot.object("Modal/SystemMenu");
    const float pixelsHigh = drawn(menu).size().y * View::get().pixelsPerUnit();
    EXPECT_GE(pixelsHigh / static_cast<float>(View::get().screen().height), leastShareOfTheHeight);
    EXPECT_TRUE(layout::isInView(menu));
}

TEST_P(FightLayout, ThePhoneAndTheLiftGrowIntoATallWindowAndStayInIt)
{
    constexpr float leastShareOfTheHeight = 0.4f;
    // Their writing stays as large on screen as at the stage's own size, and larger where the window is tall.
    const float leastGrowth = View::get().interfaceGrowth() * 0.99f;
    const auto check = [&](const char* path) {
        SCOPED_TRACE(path);
        const GameObject& window = pilot.object(path);
        const float pixelsHigh = drawn(window).size().y * View::get().pixelsPerUnit();
        EXPECT_GE(pixelsHigh / static_cast<float>(View::get().screen().height), leastShareOfTheHeight);
        EXPECT_GE(window.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y, leastGrowth);
        EXPECT_TRUE(layout::isInView(window));
    };
    openLift();
    ASSERT_TRUE(pilot.isShown("lift_menu/close"));
    check("Modal/lift_menu");

    QuestsManager::getI().tempSms = {"Odile", "Are you there?"};
    post(Notifications::SHOW_QUEST_PHONE);
    pilot.step(2);
    ASSERT_TRUE(pilot.isShown("phone/new_message/open"));
    check("Modal/phone");
}

TEST_P(FightLayout, TheSleepWindowIsFullBeforeTheHoursAreChosen)
{
    placeHero(homeFloorNumber);
    loadHouse();
    pilot.click("Home/items/bed");
    const GameObject& window = pilot.object("Modal/SleepMenu");
    const float scale = window.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y; // Its frame grows with it.
    EXPECT_LT(layout::emptyBelow(drawnUnder(window, "back"), drawn(window.child("back"))) / scale, mostEmptyBelow);
    EXPECT_FALSE(pilot.isShown("SleepMenu/sleep"));
}

TEST_P(FightLayout, ChangesOfHealthAndFoodStayInTheWindowOnPlatesOfTheirOwn)
{
    placeHero(homeFloorNumber);
    loadHouse();
    hero().model().setHealth(hero().model().health() - 12.5f);
    hero().model().setFood(hero().model().food() - 5);
    post(Notifications::UPDATE_CHARACTER_STATS, &hero());
    pilot.wait(1); // Each has drifted as far as it goes.
    for (const char* gauge : {"CharacterInfo/health", "CharacterInfo/food"}) {
        const GameObject& change = pilot.object(gauge).child("change");
        ASSERT_TRUE(change.isActive()) << gauge;
        EXPECT_TRUE(layout::isInView(change));
        EXPECT_TRUE(layout::liesWithin(drawn(change), drawn(change.child("plate")))) << gauge;
    }
}

TEST_P(FightLayout, TheTowerFillsTheWindowBelowAHeroHeldNoHigherThanTheMiddle)
{
    placeHero(floor);
    loadHouse();
    const Rect view = View::get().visible();
    Rect floors;
    for (const GameObject* shown : Scenes::require("Level").children()) {
        if (shown->isActive() && shown->name().starts_with("floor_"))
            floors = floors.enclosing(layout::drawnTree(*shown));
    }
    EXPECT_LE(floors.min.y, view.min.y) << "the floors below reach the bottom of the window";
    const float heroHeight = (hero().object().position().y - view.min.y) / view.size().y;
    EXPECT_LE(heroHeight, 0.5f);
    EXPECT_GE(heroHeight, 0.3f);
}

/// The room of the fight stands in the middle of any window at least as tall as the stage, between the panels along
/// the top and the hand slots along the bottom.
TEST_P(FightLayout, TheRoomOfTheFightStandsInTheWindowClearOfThePanels)
{
    enter();
    const Rect walls = drawn(room(floor, "left").child("room_background"));
    ASSERT_FALSE(walls.isEmpty());
    const Rect view = View::get().visible();
    EXPECT_TRUE(layout::liesWithin(walls, view)) << layout::show(walls);
    std::vector<const GameObject*> edges{&pilot.object("UI/CharacterInfo"), &pilot.object("UI/WeaponsChanger")};
    for (const GameObject* panel : panels())
        edges.push_back(panel);
    for (const GameObject* edge : edges)
        EXPECT_TRUE(layout::keepApart(walls, layout::drawnTree(*edge))) << edge->path();
}

INSTANTIATE_TEST_SUITE_P(Windows, FightLayout, testing::ValuesIn(layout::windowShapes), layout::shapeName);

/// Above the roof of the penthouse a tall window sees far more of the night than the stage does: it is the sky's own
/// art there, not a bare fill.
TEST_P(FightLayout, TheNightAboveTheRoofIsTheSkysOwnArtToTheTopOfTheWindow)
{
    placeHero(homeFloorNumber);
    loadHouse();
    const GameObject& night = Scenes::require("sky").child("sky_inside");
    const Rect art = drawnUnder(night, "night_above");
    const Rect view = View::get().visible();
    EXPECT_TRUE(layout::liesWithin(view, art));
}

/// What a tall window shows below the hero's floor is the fog of rooms that nobody has entered: it deepens a floor at
/// a time into the dark he has yet to go down into, and never so far that the rooms are lost. The floor under his
/// feet, which is all that the stage's own shape shows below him, and the floors above him keep their fog as it is.
TEST_P(FightLayout, TheFogBelowTheHerosFloorDeepensAFloorAtATime)
{
    placeHero(floor);
    loadHouse();
    const auto lightOf
        = [](int number, const char* word) { return room(number, word).child("unknown").require<Drawable>().color.r; };
    for (const char* word : {"left", "right"}) {
        SCOPED_TRACE(word);
        for (const int above : {floor + 1, floor + 3})
            EXPECT_FLOAT_EQ(lightOf(above, word), 1) << above;
        EXPECT_FLOAT_EQ(lightOf(floor - 1, word), 1) << "the floor under his feet";
        // A fifth darker a floor, down to two fifths of its light.
        const float below[] = {0.8f, 0.6f, 0.4f, 0.4f};
        for (int depth = 0; depth < 4; ++depth)
            EXPECT_NEAR(lightOf(floor - 2 - depth, word), below[depth], 0.001f) << floor - 2 - depth;
    }
}

/// In a fight the fog in sight sinks back, above, beside and below the room of the fight, so that the window's fog
/// reads as the dark around it and not as empty space; it is no darker anywhere than below a hero at ease.
TEST_P(FightLayout, TheFogAroundAFightSinksBack)
{
    constexpr float fightFog = 0.55f;
    const auto lightOf
        = [](int number, const char* word) { return room(number, word).child("unknown").require<Drawable>().color.r; };
    const int shown[] = {floor + 1, floor, floor - 1, floor - 2};
    placeHero(floor);
    loadHouse();
    std::vector<float> atEase;
    for (const int number : shown)
        atEase.push_back(lightOf(number, "right"));
    EXPECT_FLOAT_EQ(atEase.front(), 1) << "above him at ease";

    int framesSinking = 0; // Half a second, at 0.03 a frame.
    pilot.afterFrame = [&] {
        const float light = lightOf(floor + 1, "right");
        framesSinking += light > fightFog + 0.001f && light < 0.999f ? 1 : 0;
    };
    walkTo(floor, "left");
    ASSERT_TRUE(pilot.stepUntil([] { return hero().isNearEnemy; }, 5));
    pilot.wait(1);
    pilot.afterFrame = {};
    EXPECT_EQ(framesSinking, 14);
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(shown[i]);
        EXPECT_LE(lightOf(shown[i], "right"), fightFog + 0.001f);
        EXPECT_GE(lightOf(shown[i], "right"), std::min(atEase[i], fightFog) - 0.001f);
        if (shown[i] != floor) {
            EXPECT_LE(lightOf(shown[i], "left"), fightFog + 0.001f);
        }
    }
}

/// The sleep window's hint, its smallest print, stays readable in a narrow, tall window, which holds the interface
/// along the edges back, and the window stays under the hero's bars.
TEST_P(FightLayout, TheSleepWindowsHintIsReadableUnderTheHerosBars)
{
    constexpr float leastHintPixels = 14;
    placeHero(homeFloorNumber);
    loadHouse();
    pilot.click("Home/items/bed");
    const GameObject& window = pilot.object("Modal/SleepMenu");
    const GameObject& hint = window.child("hint");
    const float units = hint.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
    EXPECT_GE(hint.require<Label>().style.size * units * View::get().pixelsPerUnit(), leastHintPixels);
    EXPECT_TRUE(layout::isInView(window));
    EXPECT_TRUE(layout::keepApart(drawn(window.child("back")), drawn(pilot.object("UI/CharacterInfo/plate"))));
}

/// A window taller than wide has room below the panels along its top for a window for choosing where to strike that
/// is nearly as wide as itself: the window leaves the middle for it.
TEST_P(FightLayout, TheZoneWindowTakesTheRoomBelowThePanelsOfATallWindow)
{
    constexpr float leastShareOfTheWidth = 0.85f;
    enter();
    ASSERT_TRUE(openZoneWindow());
    const Rect view = View::get().visible();
    const Rect window = drawn(pilot.object("Modal/attack_zones"));
    EXPECT_TRUE(layout::liesWithin(window, view));
    if (view.size().y > view.size().x) {
        EXPECT_GE(window.size().x / view.size().x, leastShareOfTheWidth) << layout::show(window);
    }
    EXPECT_TRUE(layout::keepApart(window, layout::drawnTree(pilot.object("UI/corner"))));
}

/// A window that opens while the hero walks into a monster's room, such as a tutorial's page, keeps the hand slots
/// hidden while it is open, and they come back for the fight once it closes.
TEST_P(FightLayout, TheHandSlotsComeBackWhenAWindowThatOpenedOnTheWayIntoTheFightCloses)
{
    placeHero(floor);
    loadHouse();
    clickRoom(floor, "left");
    QuestsManager::getI().tempSms = {"Odile", "Are you there?"};
    post(Notifications::SHOW_QUEST_PHONE);
    ASSERT_TRUE(pilot.stepUntil([] { return hero().isNearEnemy; }, 10));
    pilot.step(2);
    EXPECT_FALSE(pilot.isShown("UI/WeaponsChanger/item_1")) << "under the phone";
    post(Notifications::CLOSE_QUEST_PHONE);
    pilot.step();
    EXPECT_TRUE(pilot.isShown("UI/WeaponsChanger/item_1"));
    EXPECT_TRUE(pilot.isShown("UI/WeaponsChanger/item_2"));
}

/// The windows that stand alone in the middle, such as the lift's panel, the hero's summary and the pause menu, go on
/// growing with the height of a narrow, tall window where the gauges along its edges have to stop, so that their print
/// reads no smaller there than in a 4:3 window; the lift's hint breaks into even lines.
TEST_P(FightLayout, TheWindowsInTheMiddleReadInANarrowTallWindow)
{
    constexpr float leastHintPixels = 14;
    constexpr float leastFigurePixels = 22;
    constexpr float leastButtonPixels = 20;
    const auto pixels = [](const GameObject& object) {
        const float units = object.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
        return object.require<Label>().style.size * units * View::get().pixelsPerUnit();
    };
    openLift();
    ASSERT_TRUE(pilot.isShown("lift_menu/close"));
    const GameObject& hint = pilot.object("Modal/lift_menu/hint");
    EXPECT_GE(pixels(hint), leastHintPixels);
    const TextLayout laidOut(hint.require<Label>().text, hint.require<Label>().style);
    ASSERT_FALSE(laidOut.lines().empty());
    EXPECT_GT(laidOut.lines().back().width / laidOut.lines().front().width, 0.6f) << "no word alone";
    EXPECT_TRUE(layout::isInView(pilot.object("Modal/lift_menu")));
    pilot.click("lift_menu/close");
    pilot.wait(0.6f);

    post(Notifications::SHOW_CHARACTER_INFO);
    pilot.step(2);
    const GameObject& summary = pilot.object("Modal/PersInfo");
    ASSERT_TRUE(summary.isActive());
    EXPECT_GE(pixels(summary.child("health_num_txt")), leastFigurePixels);
    EXPECT_TRUE(layout::isInView(summary));
    EXPECT_TRUE(layout::keepApart(drawn(summary), drawn(pilot.object("UI/CharacterInfo/plate"))));
    post(Notifications::HIDE_CHARACTER_INFO);
    pilot.step(2);

    pilot.key(Key::Escape);
    const GameObject& pause = pilot.object("Modal/SystemMenu");
    ASSERT_TRUE(pause.isActive());
    EXPECT_GE(pixels(pause.child("controls/resume/text")), leastButtonPixels);
    EXPECT_TRUE(layout::isInView(pause));
}

/// A narrow, tall window shows the stage at a small scale, so the gauges, the monsters' panels and the hand slots along
/// its edges grow as far as its width leaves them room for: the names on them read no smaller than in a 4:3 window
/// by much, and they keep apart.
TEST_P(FightLayout, TheNamesAlongTheEdgesReadInANarrowTallWindow)
{
    constexpr float leastNamePixels = 16;
    enter();
    const auto pixels = [](const GameObject& object) {
        const float units = object.worldTransform().apply(Rect{{0, 0}, {1, 1}}).size().y;
        return object.require<Label>().style.size * units * View::get().pixelsPerUnit();
    };
    for (const GameObject* panel : panels()) {
        EXPECT_GE(pixels(panel->child("name")), leastNamePixels) << panel->path();
        EXPECT_TRUE(layout::keepApart(drawn(pilot.object("UI/CharacterInfo/plate")), drawn(panel->child("plate"))));
    }
    const GameObject& first = pilot.object("UI/WeaponsChanger/item_1");
    EXPECT_TRUE(layout::keepApart(first, pilot.object("UI/WeaponsChanger/item_2")));
    EXPECT_TRUE(layout::isInView(pilot.object("UI/WeaponsChanger")));
}

/// Nobody turns a monitor: on the desktop the phone stands upright in a wide window as in a narrow one, its message
/// running across the window and the handset taller than it is wide.
TEST_P(FightLayout, ThePhoneStandsUprightOnTheDesktopWhateverTheWindowsShape)
{
    placeHero(homeFloorNumber);
    loadHouse();
    QuestsManager::getI().tempSms = {"Odile", "Are you there?"};
    post(Notifications::SHOW_QUEST_PHONE);
    pilot.step(2);
    ASSERT_TRUE(pilot.isShown("phone/new_message/open"));
    const GameObject& phone = pilot.object("Modal/phone");
    const Affine place = phone.worldTransform();
    EXPECT_GT(place.xAxis.x, 0);
    EXPECT_EQ(place.xAxis.y, 0);
    const Rect handset = drawn(phone);
    EXPECT_GT(handset.size().y, handset.size().x) << layout::show(handset);
}

} // namespace
} // namespace vantor
