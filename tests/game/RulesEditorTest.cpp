#include "core/Numbers.h"
#include "core/db/DbManager.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/input/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Toggle.h"
#include "hotel/generation/RandomRoomGenerator.h"
#include "support/FullDisk.h"
#include "support/Layout.h"
#include "support/PilotTest.h"
#include "ui/common/Palette.h"

#include <map>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string smallRules = R"(<data>
  <!-- The sofa is listed twice. -->
  <left><main_point x="0" y="0" can_empty="False">
    <var name="sofa" x="100" y="0" bg="bg12" is_unique="False" use_indpndnt="False"/>
    <var name="sofa" x="100" y="0" bg="bg12" is_unique="False" use_indpndnt="False"/>
    <var name="piano" x="120" y="0" bg="any" is_unique="False" use_indpndnt="False"/>
  </main_point></left>
  <right><main_point x="0" y="0" can_empty="True"/></right>
  <center><main_point x="0" y="0" can_empty="False">
    <var name="chair" x="180" y="0" bg="bg3" is_unique="False" use_indpndnt="False"/>
    <var name="palm" x="180" y="0" bg="bg3" is_unique="False" use_indpndnt="False"/>
  </main_point></center>
  <indpndnt><var name="armchair" x="0" y="0" use_indpndnt="False"/></indpndnt>
</data>)";

/// Chairs on chairs, `levels` deep, on the hall's main thing.
std::string rulesNested(size_t levels)
{
    std::string chain;
    for (size_t level = 0; level < levels; ++level)
        chain
            += R"(<point name="top" x="0" y="10" can_empty="False"><var name="chair" x="0" y="0" use_indpndnt="False">)";
    for (size_t level = 0; level < levels; ++level)
        chain += "</var></point>";
    std::string rules = smallRules;
    const std::string_view chair = R"(<var name="chair" x="180" y="0" bg="bg3" is_unique="False" use_indpndnt="False")";
    rules.replace(rules.find(chair) + chair.size(), 2, ">" + chain + "</var>");
    return rules;
}

class RulesEditor : public PilotTest {
protected:
    RulesEditor()
        : PilotTest("")
    {
    }

    void open(const std::optional<std::string>& rules)
    {
        if (rules) {
            ASSERT_FALSE(replaceFile(RandomRoomGenerator::editedRulesFile(), *rules));
        }
        pilot.restart();
        Scenes::load("random_editor");
        pilot.step(3);
    }

    static std::optional<std::string> file() { return readFile(RandomRoomGenerator::editedRulesFile()); }

    static size_t countInFile(const char* query)
    {
        pugi::xml_document rules;
        rules.load_string(file()->c_str());
        return rules.select_nodes(query).size();
    }

    void drag(std::string_view path, Vec2 roomUnits)
    {
        const Vec2 from = pilot.reach(pilot.object(path)).value();
        pilot.move(from);
        pilot.press();
        pilot.step();
        pilot.move(from + roomUnits * pilot.object("stage/zoom").localScale.x);
        pilot.step();
        pilot.release();
        pilot.step();
    }

    void addPointWith(const std::string& sprite)
    {
        pilot.click("inspector/add_point");
        pilot.click("cells/" + sprite);
    }

    std::string spriteOf(std::string_view path) { return pilot.object(path).require<Sprite>().spriteName(); }
};

TEST_F(RulesEditor, AnEditReachesEveryListingAndTheGeneratorAfterARestart)
{
    open(smallRules);
    EXPECT_EQ(spriteOf("zoom/bg"), "bg12");
    EXPECT_EQ(pilot.text("Editor/status"), "");
    drag("main_point/var", {-30, 0});
    EXPECT_EQ(pilot.text("Editor/status"), "Not saved yet.");
    pilot.click("background/next");
    addPointWith("chair");
    pilot.click("inspector/can_empty");
    drag("point_1/marker", {80, -20});
    const Vec2 chair = pilot.object("point_1").localPosition.xy() + pilot.object("point_1/var").localPosition.xy();

    pilot.click("tabs/center");
    EXPECT_EQ(spriteOf("zoom/bg"), "hall");
    EXPECT_EQ(file(), smallRules) << "looking at another room keeps the edits, but does not save them";
    pilot.click("Editor/save");
    const auto saved = file();
    pilot.click("tabs/left");
    pilot.click("Editor/save");
    EXPECT_EQ(file(), saved);
    EXPECT_THAT(*saved, HasSubstr("listed twice"));
    EXPECT_EQ(countInFile("//var[@name='sofa'][@x='70'][@bg='bg13']/point[@can_empty='False']/var"), 2u);

    pilot.restart();
    std::vector<std::string> uniques;
    GeneratedRoom room = RandomRoomGenerator::getI().generateRoom(leftRoomMode, {}, uniques, 90);
    if (room.objects.at(0).name != "sofa")
        room = RandomRoomGenerator::getI().generateRoom(leftRoomMode, {}, uniques, 90);
    EXPECT_EQ(room.bg, "bg13");
    EXPECT_EQ(room.objects.at(1).name, "chair");
    EXPECT_EQ(room.objects.at(1).x, floatText(70 + chair.x));
    EXPECT_EQ(room.objects.at(1).y, floatText(chair.y));
}

TEST_F(RulesEditor, VarsAndPointsStayUntilTheyAreRemoved)
{
    open(smallRules);
    addPointWith("chair");
    pilot.click("cells/palm");
    for (const auto& [cell, look] : {std::pair{"chair", "slot_selected"}, {"palm", "slot_selected"}, {"sofa", "slot"}})
        EXPECT_EQ(spriteOf(fmt::format("cells/{}", cell)), look) << "the palette marks what the point may hold";
    pilot.click("Editor/save");
    EXPECT_EQ(countInFile("//point/var"), 4u);
    pilot.click("inspector/remove_var");
    pilot.click("inspector/remove_var");
    EXPECT_THAT(pilot.text("Editor/status"), HasSubstr("last var"));
    EXPECT_EQ(countInFile("//point/var"), 2u);
    EXPECT_EQ(spriteOf("point_1/var"), "chair");
    pilot.click("inspector/remove_point");
    EXPECT_EQ(countInFile("//point"), 0u);
    EXPECT_THAT(pilot.text("Editor/status"), HasSubstr("Saved."));

    pilot.click("inspector/remove_var");
    EXPECT_EQ(countInFile("//var[@name='sofa']"), 1u);
    pilot.click("inspector/unique");
    pilot.click("Editor/save");
    EXPECT_THAT(pilot.text("Editor/status"), HasSubstr("no tower can be built"));

    pilot.click("tabs/shared");
    EXPECT_EQ(spriteOf("zoom/bg"), "") << "shared things stand in any room";
    addPointWith("palm");
    pilot.click("Editor/save");
    EXPECT_EQ(countInFile("/data/indpndnt/var[@name='armchair']/point/var[@name='palm']"), 1u);
}

TEST_F(RulesEditor, ADeepFileIsShownWholeAndOneDeeperThanARoomCouldBeIsRefused)
{
    constexpr size_t deepest = 150;
    open(rulesNested(deepest));
    pilot.click("tabs/center");
    const GameObject* point = &pilot.object("main_point");
    size_t levels = 0;
    for (; const GameObject* above = point->child("var").find("top"); point = above)
        ++levels;
    EXPECT_EQ(levels, deepest);
    pilot.click("Editor/save");
    EXPECT_EQ(countInFile("//point[@name='top']"), deepest);

    // The deepest that a room could hold is shown; one deeper is refused. The game's generator sets both aside.
    open(rulesNested(200));
    EXPECT_FALSE(pilot.isShown("no_rules/reason"));
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("more than 200 things")));
    for (const size_t levels : {size_t{201}, size_t{50'000}}) {
        open(rulesNested(levels));
        EXPECT_THAT(pilot.text("no_rules/reason"), HasSubstr("nested more than 200 deep")) << levels;
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("more than 200 things")));
    }
    // A point counts towards the depth even with nothing on it.
    std::string emptyOnTop = rulesNested(200);
    emptyOnTop.insert(emptyOnTop.find("</var>"), R"(<point name="top" x="0" y="10" can_empty="True"/>)");
    open(emptyOnTop);
    EXPECT_THAT(pilot.text("no_rules/reason"), HasSubstr("nested more than 200 deep"));
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("more than 200 things")));
}

TEST_F(RulesEditor, BrowsingTheShippedRulesChangesNoneOfThem)
{
    const std::string shipped = Resources::text("random_editor/random_editor_data").value();
    open(shipped);
    for (const char* tab : {"tabs/left", "tabs/right", "tabs/center", "tabs/shared"}) {
        pilot.click(tab);
        for (int step = 0; step < 40; ++step)
            pilot.click("var/next");
    }
    pilot.click("Editor/save");
    const auto withoutSpaces = [](std::string text) {
        std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });
        return text;
    };
    EXPECT_TRUE(withoutSpaces(*file()) == withoutSpaces(shipped));
}

TEST_F(RulesEditor, EachInspectorButtonDoesItsOwnStepAndOnlyEditsAskToBeSaved)
{
    struct Case {
        const char* button;
        const char* shown;
        std::string_view after;
        std::string_view status;
    };
    // Stepping through the vars a point already holds is looking; a new var or background is an edit.
    for (const Case c : {Case{"inspector/var/next", "main_point/var", "piano", ""},
             Case{"inspector/var/previous", "main_point/var", "piano", ""},
             Case{"cells/chair", "main_point/var", "chair", "Not saved yet."},
             Case{"inspector/background/next", "zoom/bg", "bg13", "Not saved yet."},
             Case{"inspector/background/previous", "zoom/bg", "bg11", "Not saved yet."}}) {
        open(smallRules);
        ASSERT_EQ(spriteOf("main_point/var"), "sofa");
        pilot.click(c.button);
        EXPECT_EQ(spriteOf(c.shown), c.after) << c.button;
        EXPECT_EQ(pilot.text("Editor/status"), c.status) << c.button;
    }
}

TEST_F(RulesEditor, SpacePreviewsAnotherRoomOfTheChosenKind)
{
    open(smallRules);
    const std::string first = pilot.object("room/objects").children().at(0)->name();
    pilot.key(Key::Space);
    const GameObject& second = *pilot.object("room/objects").children().at(0);
    EXPECT_NE(second.name(), first);
    EXPECT_EQ(second.require<Sprite>().color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(second.require<Sprite>().spriteName(), second.name()) << "each thing shows its own picture";
    EXPECT_NE(spriteOf("Preview/room/bg"), "");

    pilot.click("tabs/center");
    pilot.key(Key::Space);
    EXPECT_EQ(spriteOf("Preview/room/bg"), "");
}

TEST_F(RulesEditor, AMissingOrMalformedFileIsReportedAndLeftAlone)
{
    open(std::nullopt);
    EXPECT_THAT(pilot.text("no_rules/reason"), HasSubstr("is missing"));
    EXPECT_GT(pilot.object("room/objects").childCount(), 0u) << "the preview falls back on the shipped rules";
    EXPECT_EQ(file(), std::nullopt);

    constexpr std::string_view palmsTop = "<!-- top -->";
    const std::string_view palm = R"(<var name="palm" x="180" y="0" bg="bg3" is_unique="False" use_indpndnt="False")";
    std::string withEmptyPalmTop = smallRules;
    withEmptyPalmTop.replace(withEmptyPalmTop.find(palm) + palm.size(), 2, fmt::format(">{}</var>", palmsTop));
    const std::tuple<std::string_view, std::string_view, std::string_view> damages[] = {{"</data>", "", ""},
        {"bg12", "bg99", ""}, {"piano", "pianola", ""}, {"x=\"120\"", "", ""},
        {"<main_point x=\"0\" y=\"0\" can_empty=\"True\"/>", "", ": it has no data/right/main_point"},
        {"<right><main_point x=\"0\"", "<right><main_point x=\"right\"", ": main_point \"\" needs a numeric x and y"},
        // What stands on the palm is checked as what stands in the room.
        {palmsTop, R"(<point name="top" x="0" y="10"><var name="pianola" x="0" y="0"/></point>)",
            ": var \"pianola\" has no picture"},
        {palmsTop, R"(<point name="top" x="0"/>)", ": point \"top\" needs a numeric x and y"},
        {palmsTop, R"(<point name="top" x="0" y="10"/><point name="top" x="0" y="20"/>)",
            ": point \"top\" needs a name of its own"}};
    for (const auto& [sound, broken, fault] : damages) {
        std::string rules = withEmptyPalmTop;
        rules.replace(rules.find(sound), sound.size(), broken);
        open(rules);
        EXPECT_THAT(pilot.text("no_rules/reason"), HasSubstr(fmt::format("is malformed{}", fault))) << sound;
        EXPECT_FALSE(pilot.isShown("Editor/save"));
        EXPECT_EQ(file(), rules);
        // The preview, as the game, sets them aside for its own.
        EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("set aside")));
        EXPECT_TRUE(pilot.isShown("notification"));
    }
}

/// What the inspector offers follows what is selected: the room's main point, a point on a thing, the shared list.
TEST_F(RulesEditor, TheInspectorOffersOnlyWhatTheSelectedPointCanChange)
{
    struct Offer {
        const char* what;
        std::string title;
        std::string var;
        std::string selectedTab;
        std::vector<const char*> shown;
    };
    const std::vector<const char*> controls{"inspector/background", "inspector/add_point", "inspector/remove_var",
        "inspector/remove_point", "inspector/can_empty", "inspector/unique", "inspector/use_shared"};
    const auto expectOffer = [&](const Offer& offer) {
        SCOPED_TRACE(offer.what);
        EXPECT_EQ(pilot.text("inspector/title"), offer.title);
        EXPECT_EQ(pilot.text("inspector/var/value"), offer.var);
        for (const char* tab : {"tabs/left", "tabs/right", "tabs/center", "tabs/shared"})
            EXPECT_EQ(spriteOf(tab), tab == offer.selectedTab ? "tab_selected" : "tab") << tab;
        for (const char* control : controls)
            EXPECT_EQ(pilot.isShown(control), std::ranges::count(offer.shown, std::string_view(control)) > 0)
                << control;
    };
    const auto isOn = [this](std::string_view path) { return pilot.object(path).require<Toggle>().isOn(); };

    open(smallRules);
    expectOffer({"a room's main point", "Point: main_point", "sofa  (weight 2/3)", "tabs/left",
        {"inspector/background", "inspector/add_point", "inspector/remove_var", "inspector/unique",
            "inspector/use_shared"}});
    pilot.click("inspector/add_point");
    expectOffer({"a new point", "Point: point_1", "Pick a picture below", "tabs/left", {"inspector/remove_point"}});
    pilot.click("cells/chair");
    expectOffer({"a point on a thing", "Point: point_1", "chair  (weight 1/1)", "tabs/left",
        {"inspector/add_point", "inspector/remove_var", "inspector/remove_point", "inspector/can_empty",
            "inspector/use_shared"}});
    EXPECT_TRUE(isOn("inspector/can_empty")) << "a new point may stay empty";
    EXPECT_FALSE(isOn("inspector/use_shared"));
    pilot.click("inspector/can_empty");
    EXPECT_FALSE(isOn("inspector/can_empty"));

    pilot.click("tabs/center");
    expectOffer({"the hall's main point", "Point: main_point", "chair  (weight 1/2)", "tabs/center",
        {"inspector/add_point", "inspector/remove_var", "inspector/unique", "inspector/use_shared"}});
    pilot.click("tabs/shared");
    expectOffer(
        {"the shared list", "Shared list", "armchair", "tabs/shared", {"inspector/add_point", "inspector/remove_var"}});
    pilot.click("tabs/right");
    expectOffer({"a room with nothing listed", "Point: main_point", "Pick a picture below", "tabs/right",
        {"inspector/background"}});
}

/// A var of any background stands on the first; the backgrounds run round; a new var starts where its kind does.
TEST_F(RulesEditor, BackgroundsRunRoundAndANewVarStartsWhereItsKindOfPointDoes)
{
    open(smallRules);
    pilot.click("inspector/var/next");
    ASSERT_EQ(spriteOf("main_point/var"), "piano");
    EXPECT_EQ(pilot.text("inspector/background/value"), "Background: any");
    EXPECT_EQ(spriteOf("zoom/bg"), "bg1");
    pilot.click("inspector/background/previous");
    EXPECT_EQ(pilot.text("inspector/background/value"), "Background: bg26");
    EXPECT_EQ(spriteOf("zoom/bg"), "bg26");
    pilot.click("inspector/background/next");
    pilot.click("inspector/background/next");
    EXPECT_EQ(spriteOf("zoom/bg"), "bg1");

    // Across the middle of the room, under a thing, and at the origin that the shared list's points are measured from.
    const auto middleOf
        = [this](std::string_view var) { return std::round(pilot.object(var).require<Sprite>().bounds().center().x); };
    pilot.click("inspector/unique");
    pilot.click("Editor/save");
    pilot.click("cells/chair");
    EXPECT_EQ(pilot.object("main_point/var").localPosition.xy(), (Vec2{170 - middleOf("main_point/var"), 0}));
    EXPECT_FALSE(pilot.object("inspector/unique").require<Toggle>().isOn()) << "a new var is not unique";
    EXPECT_EQ(pilot.text("Editor/status"), "Not saved yet.");
    addPointWith("palm");
    EXPECT_EQ(pilot.object("point_1/var").localPosition.xy(), (Vec2{-middleOf("point_1/var"), 0}));
    pilot.click("tabs/shared");
    pilot.click("cells/palm");
    EXPECT_EQ(pilot.object("simple_indpndnt_obj/var").localPosition.xy(), (Vec2{0, 0}));
}

/// The palette offers every picture of a room's thing but the used ones, those that the rules list first, and
/// scrolls as far as its last row.
TEST_F(RulesEditor, ThePaletteOffersWhatTheRulesListFirstAndScrollsToItsLastRow)
{
    open(smallRules);
    std::vector<std::string> offered;
    for (const GameObject* cell : pilot.object("palette/cells").children())
        offered.push_back(cell->name());
    std::vector<std::string> things;
    size_t used = 0;
    for (const std::string& path : SpriteLibrary::get().names()) {
        if (!path.starts_with("objects/"))
            continue;
        if (path.ends_with("_used"))
            ++used;
        else
            things.push_back(path.substr(8));
    }
    ASSERT_GT(used, 0u);
    EXPECT_THAT(offered, testing::UnorderedElementsAreArray(things));
    EXPECT_THAT(std::vector(offered.begin(), offered.begin() + 5),
        testing::UnorderedElementsAre("sofa", "piano", "chair", "palm", "armchair"));
    const float rows = std::ceil(static_cast<float>(offered.size()) / 5);
    EXPECT_EQ(pilot.object("palette").require<ScrollArea>().contentLength(), rows * 80);
}

/// A var goes where it is dragged within the stage, and only a move is an edit; off the stage it stays where it was.
TEST_F(RulesEditor, ADragWithinTheStageMovesAndOnlyAMoveIsAnEdit)
{
    open(smallRules);
    const Vec3 start = pilot.object("main_point/var").localPosition;
    drag("main_point/var", {0, 0});
    EXPECT_EQ(pilot.text("Editor/status"), "") << "a click is no edit";
    drag("main_point/var", {3000, 0});
    EXPECT_EQ(pilot.object("main_point/var").localPosition, start) << "what is dragged off the stage stays";
    EXPECT_EQ(pilot.text("Editor/status"), "");
    drag("main_point/var", {12, 7});
    EXPECT_EQ(pilot.object("main_point/var").localPosition, (start + Vec3{12, 7, 0}));
    EXPECT_EQ(pilot.text("Editor/status"), "Not saved yet.");
}

/// The flags of a var are saved with every listing of it, and read back as they were saved.
TEST_F(RulesEditor, FlagsAreSavedWithEveryListingAndReadBack)
{
    const auto isOn = [this](std::string_view path) { return pilot.object(path).require<Toggle>().isOn(); };
    // A third name, so that a unique sofa still leaves the room two to alternate.
    std::string rules = smallRules;
    const std::string_view piano
        = R"(<var name="piano" x="120" y="0" bg="any" is_unique="False" use_indpndnt="False"/>)";
    rules.insert(
        rules.find(piano), R"(<var name="chair" x="120" y="0" bg="any" is_unique="False" use_indpndnt="False"/>)");
    open(rules);
    EXPECT_FALSE(isOn("inspector/unique"));
    EXPECT_FALSE(isOn("inspector/use_shared"));
    pilot.click("inspector/unique");
    pilot.click("inspector/use_shared");
    pilot.click("Editor/save");
    EXPECT_EQ(countInFile("//var[@name='sofa'][@is_unique='True'][@use_indpndnt='True']"), 2u);
    EXPECT_EQ(countInFile("//var[@name='piano'][@is_unique='False'][@use_indpndnt='False']"), 1u);

    open(file());
    EXPECT_TRUE(isOn("inspector/unique"));
    EXPECT_TRUE(isOn("inspector/use_shared"));
    pilot.click("inspector/var/next");
    EXPECT_FALSE(isOn("inspector/unique"));
    EXPECT_FALSE(isOn("inspector/use_shared"));
}

/// A new point takes the first number that its var does not use yet.
TEST_F(RulesEditor, ANewPointTakesTheFirstFreeNumber)
{
    open(smallRules);
    for (const char* name : {"point_1", "point_2", "point_3"}) {
        pilot.click("main_point/var");
        pilot.click("inspector/add_point");
        EXPECT_EQ(pilot.text("inspector/title"), fmt::format("Point: {}", name));
    }
    pilot.click("point_2/marker");
    pilot.click("cells/chair");
    pilot.click("inspector/remove_point");
    pilot.click("main_point/var");
    pilot.click("inspector/add_point");
    EXPECT_EQ(pilot.text("inspector/title"), "Point: point_2");
}

/// Every control that changes the rules in memory asks for a save, even straight after one; a removal is written at
/// once.
TEST_F(RulesEditor, EveryEditAfterASaveAsksForTheNext)
{
    const std::string_view unsaved = "Not saved yet.";
    const std::string_view saved = "Saved. The preview and the game use it after a restart.";
    const struct {
        std::vector<const char*> clicks;
        std::string_view status;
    } cases[] = {
        {{"inspector/add_point"}, unsaved},
        {{"inspector/unique"}, unsaved},
        {{"inspector/use_shared"}, unsaved},
        {{"inspector/add_point", "cells/chair", "Editor/save", "inspector/can_empty"}, unsaved},
        {{"inspector/add_point", "cells/chair", "Editor/save", "inspector/add_point"}, unsaved},
        {{"inspector/add_point", "cells/chair", "inspector/remove_point"}, saved},
        {{"inspector/add_point", "cells/chair", "cells/palm", "inspector/remove_var"}, saved},
    };
    for (const auto& [clicks, status] : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(clicks, ", ")));
        open(smallRules);
        pilot.click("Editor/save");
        ASSERT_EQ(pilot.text("Editor/status"), saved);
        for (const char* button : clicks)
            pilot.click(button);
        EXPECT_EQ(pilot.text("Editor/status"), status);
    }
}

/// The selection's glow stands over the thing of the chosen point, a little larger, and follows it when it is dragged.
TEST_F(RulesEditor, TheGlowStaysOnTheChosenThing)
{
    const auto expectGlowOn = [this](std::string_view var) {
        pilot.step();
        const Rect glow = layout::drawn(pilot.object("stage/selection"));
        const Rect thing = layout::drawn(pilot.object(var));
        EXPECT_NEAR(glow.center().x, thing.center().x, layout::slack) << var;
        EXPECT_NEAR(glow.center().y, thing.center().y, layout::slack) << var;
        EXPECT_TRUE(layout::liesWithin(thing, glow)) << var;
        EXPECT_GT(glow.size().x, thing.size().x) << var;
    };
    open(smallRules);
    expectGlowOn("main_point/var");
    addPointWith("chair");
    drag("point_1/marker", {60, 30});
    expectGlowOn("point_1/var");
    drag("point_1/var", {-40, 0});
    expectGlowOn("point_1/var");
    pilot.click("main_point/var");
    expectGlowOn("main_point/var");
}

/// A room whose rules list nothing starts on the first background, which the var picked first is then saved with.
TEST_F(RulesEditor, ARoomWithNothingListedGivesItsFirstVarTheFirstBackground)
{
    std::string rules = smallRules;
    const std::string_view left = "<left>";
    rules.replace(rules.find(left), rules.find("</left>") - rules.find(left),
        R"(<left><main_point x="0" y="0" can_empty="True"/>)");
    open(rules);
    ASSERT_EQ(pilot.text("inspector/var/value"), "Pick a picture below");
    EXPECT_EQ(pilot.text("inspector/background/value"), "Background: any");
    EXPECT_EQ(spriteOf("zoom/bg"), "bg1");
    pilot.click("cells/chair");
    pilot.click("Editor/save");
    EXPECT_EQ(countInFile("/data/left/main_point/var[@name='chair'][@bg='any']"), 1u);
}

/// Each cell of the palette is named and shows its own picture, shrunk to fit the slot and centred on it, five to a
/// row.
TEST_F(RulesEditor, EachPaletteCellShowsItsPictureWithinItsSlot)
{
    constexpr size_t columns = 5;
    open(smallRules);
    const std::vector<GameObject*> cells = pilot.object("palette/cells").children();
    ASSERT_GT(cells.size(), 2 * columns);
    for (size_t index = 0; index < 2 * columns; ++index) {
        const GameObject& cell = *cells[index];
        SCOPED_TRACE(cell.name());
        EXPECT_EQ(cell.child<Label>("name").text, cell.name());
        EXPECT_EQ(cell.child<Sprite>("frame/picture").spriteName(), cell.name());
        const Rect slot = layout::drawn(cell);
        const Rect picture = layout::drawn(cell.child("frame/picture"));
        EXPECT_TRUE(layout::liesWithin(picture, slot));
        EXPECT_NEAR(picture.center().x, slot.center().x, layout::slack);
        const Rect beside = layout::drawn(*cells[index % columns == columns - 1 ? index - 1 : index + 1]);
        EXPECT_TRUE(layout::keepApart(slot, beside));
        EXPECT_EQ(layout::drawn(*cells[index % columns]).center().x, slot.center().x) << "a column of its own";
    }
    EXPECT_GT(layout::drawn(*cells[0]).min.y, layout::drawn(*cells[columns]).max.y) << "the second row is below";
    // A small picture keeps its own size, and a large one shrinks into the slot.
    size_t shrunk = 0;
    for (const GameObject* cell : cells) {
        const GameObject& picture = cell->child("frame/picture");
        const float ownWidth = picture.require<Sprite>().bounds().size().x * cell->worldTransform().xAxis.x;
        const float shown = layout::drawn(picture).size().x;
        EXPECT_LE(shown, ownWidth + layout::slack) << cell->name();
        EXPECT_TRUE(layout::liesWithin(layout::drawn(picture), layout::drawn(*cell))) << cell->name();
        shrunk += shown < ownWidth - layout::slack ? 1 : 0;
    }
    EXPECT_GT(shrunk, 0u);
    EXPECT_LT(shrunk, cells.size());
    EXPECT_EQ(layout::drawn(*cells[0]).center().y, layout::drawn(*cells[columns - 1]).center().y);
}

/// A new point stands on the top edge of its thing, across its middle, each next one 14 units further along; the
/// inspector reads out where the chosen point and its thing stand.
TEST_F(RulesEditor, ANewPointStandsOnItsThingAndItsPlaceIsReadOut)
{
    open(smallRules);
    pilot.step();
    const Vec3 main = pilot.object("main_point/var").localPosition;
    EXPECT_EQ(pilot.text("inspector/place"), fmt::format("var {:g}, {:g}", main.x, main.y));
    const Rect sofa = pilot.object("main_point/var").require<Sprite>().bounds();
    for (const int number : {1, 2, 3}) {
        pilot.click("main_point/var");
        pilot.click("inspector/add_point");
        const Vec3 place = pilot.object(fmt::format("point_{}", number)).localPosition;
        EXPECT_EQ(place.y, std::round(sofa.max.y)) << number;
        EXPECT_EQ(place.x, std::round(sofa.center().x + 14.f * static_cast<float>(number - 1))) << number;
    }
    pilot.click("cells/chair");
    drag("point_3/var", {5, 4});
    const Vec3 point = pilot.object("point_3").localPosition;
    const Vec3 chair = pilot.object("point_3/var").localPosition;
    EXPECT_EQ(pilot.text("inspector/place"),
        fmt::format("point {:g}, {:g}    var {:g}, {:g}", point.x, point.y, chair.x, chair.y));
}

/// The status says how the last step went, in the colour of its news; a file gone since the editor opened is not
/// written anew.
TEST_F(RulesEditor, TheStatusTellsHowTheLastStepWent)
{
    const auto status = [this]() -> const Label& { return pilot.object("Editor/status").require<Label>(); };
    open(smallRules);
    drag("main_point/var", {10, 0});
    EXPECT_EQ(status().color, Palette::cream);
    pilot.click("Editor/save");
    EXPECT_EQ(status().color, Palette::green);
    std::filesystem::remove(RandomRoomGenerator::editedRulesFile());
    drag("main_point/var", {10, 0});
    pilot.click("Editor/save");
    EXPECT_THAT(status().text, HasSubstr("is missing"));
    EXPECT_EQ(status().color, Palette::red);
    EXPECT_EQ(file(), std::nullopt);
}

/// Picking a picture that the point holds already only shows it, where the rules keep it, and is no edit.
TEST_F(RulesEditor, PickingAVarThePointHoldsOnlyShowsIt)
{
    open(smallRules);
    pilot.click("cells/piano");
    EXPECT_EQ(spriteOf("main_point/var"), "piano");
    EXPECT_EQ(pilot.object("main_point/var").localPosition.xy(), (Vec2{120, 0}));
    EXPECT_EQ(pilot.text("Editor/status"), "");
    EXPECT_EQ(pilot.text("inspector/var/value"), "piano  (weight 1/3)");
}

/// Each tab opens its own room, or the shared list, whichever was open before it; the first one too.
TEST_F(RulesEditor, EachTabOpensItsOwnRoomWhateverWasOpenBefore)
{
    open(smallRules);
    const std::pair<const char*, const char*> tabs[]
        = {{"tabs/right", "Pick a picture below"}, {"tabs/center", "chair  (weight 1/2)"}, {"tabs/shared", "armchair"},
            {"tabs/left", "sofa  (weight 2/3)"}, {"tabs/shared", "armchair"}, {"tabs/right", "Pick a picture below"}};
    for (const auto& [tab, var] : tabs) {
        pilot.click(tab);
        EXPECT_EQ(spriteOf(tab), "tab_selected") << tab;
        EXPECT_EQ(pilot.text("inspector/var/value"), var) << tab;
    }
}

/// A save that the disk refuses says so, and leaves the file as it was.
TEST_F(RulesEditor, ASaveThatCannotBeWrittenSaysSoAndKeepsTheFile)
{
    const std::string shipped = Resources::text("random_editor/random_editor_data").value();
    ASSERT_GT(shipped.size(), FullDisk::room) << "the file must outgrow the disk's room";
    open(shipped);
    drag("main_point/var", {10, 0});
    {
        const FullDisk full;
        pilot.click("Editor/save");
    }
    const Label& status = pilot.object("Editor/status").require<Label>();
    EXPECT_THAT(status.text, HasSubstr("could not be written"));
    EXPECT_EQ(status.color, Palette::red);
    EXPECT_EQ(file(), shipped);
}

/// A point's marker bears its name, and a thing is picked up wherever its picture is drawn, whatever it showed before.
TEST_F(RulesEditor, APointIsNamedOnItsMarkerAndItsThingCatchesThePointerOverItsPicture)
{
    const auto expectCatchesOverItsPicture = [this](std::string_view var) {
        const GameObject& thing = pilot.object(var);
        const Rect caught = thing.require<BoxCollider>().worldBounds();
        const Rect drawn = layout::drawn(thing);
        EXPECT_TRUE(layout::liesWithin(caught, drawn) && layout::liesWithin(drawn, caught))
            << var << ": " << layout::show(caught) << " and " << layout::show(drawn);
    };
    open(smallRules);
    expectCatchesOverItsPicture("main_point/var");
    pilot.click("cells/palm");
    expectCatchesOverItsPicture("main_point/var");
    addPointWith("chair");
    EXPECT_EQ(pilot.text("point_1/marker/name"), "point_1");
    expectCatchesOverItsPicture("point_1/var");
    pilot.click("cells/piano");
    expectCatchesOverItsPicture("point_1/var");
}

/// Each room's main point stands where its rules put it, and only the list of the open tab is on the stage.
TEST_F(RulesEditor, EachRoomsMainPointStandsWhereItsRulesPutIt)
{
    std::string rules = smallRules;
    const std::string_view origin = R"(<main_point x="0" y="0")";
    rules.replace(rules.find(origin), origin.size(), R"(<main_point x="10" y="5")");
    rules.replace(rules.rfind(origin), origin.size(), R"(<main_point x="-4" y="3")");
    open(rules);
    const struct {
        const char* tab;
        bool isRoom;
        Vec2 place;
    } tabs[] = {{"tabs/left", true, {10, 5}}, {"tabs/center", true, {-4, 3}}, {"tabs/right", true, {0, 0}},
        {"tabs/shared", false, {}}, {"tabs/left", true, {10, 5}}};
    for (const auto& [tab, isRoom, place] : tabs) {
        SCOPED_TRACE(tab);
        pilot.click(tab);
        EXPECT_EQ(pilot.isShown("zoom/room/main_point"), isRoom);
        EXPECT_EQ(pilot.isShown("zoom/independent/simple_indpndnt_obj"), !isRoom);
        if (isRoom) {
            EXPECT_EQ(pilot.object("zoom/room/main_point").localPosition.xy(), place);
        }
    }
}

/// A room that lists nothing has nothing to step through, and a var new to a point starts without the shared points.
TEST_F(RulesEditor, AnEmptyRoomHasNothingToStepAndANewVarStartsOnItsOwnPoints)
{
    open(smallRules);
    pilot.click("inspector/use_shared");
    pilot.click("cells/chair");
    EXPECT_FALSE(pilot.object("inspector/use_shared").require<Toggle>().isOn());
    pilot.click("tabs/right");
    for (const char* step : {"inspector/var/next", "inspector/var/previous"}) {
        pilot.click(step);
        EXPECT_EQ(pilot.text("inspector/var/value"), "Pick a picture below") << step;
        EXPECT_EQ(pilot.text("Editor/status"), "Not saved yet.") << "the edit before is still to be saved";
    }
}

/// The preview stands each room's main thing where the rules put it.
TEST_F(RulesEditor, ThePreviewStandsTheMainThingWhereTheRulesPutIt)
{
    const std::map<std::string, Vec2> places{
        {"sofa", {100, 0}}, {"piano", {120, 0}}, {"chair", {180, 0}}, {"palm", {180, 0}}};
    open(smallRules);
    for (const char* tab : {"tabs/left", "tabs/center"}) {
        pilot.click(tab);
        for (int preview = 0; preview < 3; ++preview) {
            pilot.key(Key::Space);
            const GameObject& main = *pilot.object("Preview/room/objects").children().at(0);
            ASSERT_TRUE(places.contains(main.name())) << main.name();
            EXPECT_EQ(main.localPosition.xy(), places.at(main.name())) << tab << " " << main.name();
        }
    }
}

/// Only the main thing of the preview is tinted; what stands on it keeps its own colours, and each press of Space
/// shows the new room alone.
TEST_F(RulesEditor, ThePreviewTintsOnlyTheMainThing)
{
    open(rulesNested(2));
    pilot.click("tabs/center");
    int chairRooms = 0;
    for (int preview = 0; preview < 4; ++preview) {
        pilot.key(Key::Space);
        pilot.step();
        const auto shown = pilot.object("Preview/room/objects").children();
        ASSERT_FALSE(shown.empty());
        const bool isChair = shown.front()->name() == "chair";
        chairRooms += isChair ? 1 : 0;
        ASSERT_EQ(shown.size(), isChair ? 3u : 1u) << shown.front()->name() << " in preview " << preview;
        EXPECT_EQ(shown.front()->require<Sprite>().color, (Color{0, 1, 0, 1}));
        for (size_t thing = 1; thing < shown.size(); ++thing) {
            EXPECT_EQ(shown[thing]->require<Sprite>().color, Color{}) << "thing " << thing << " on the main one";
            EXPECT_EQ(shown[thing]->require<Sprite>().spriteName(), "chair") << "thing " << thing << " shows itself";
        }
    }
    EXPECT_EQ(chairRooms, 2) << "the hall's main thing alternates";
}

/// The shared list is checked as a room's list is: a var there with no picture, or no place, is refused and the file
/// left alone. The game itself only looks a shared var up by the name of a room's thing, and so takes the file.
TEST_F(RulesEditor, ABrokenSharedListIsRefusedAsARoomsListIs)
{
    const std::string_view armchair = R"(<indpndnt><var name="armchair" x="0")";
    for (const auto& [broken, fault] :
        {std::pair{R"(<indpndnt><var name="pianola" x="0")", R"(var "pianola" has no picture)"},
            {R"(<indpndnt><var name="armchair" x="left")", R"(var "armchair" needs a numeric x and y)"}}) {
        std::string rules = smallRules;
        rules.replace(rules.find(armchair), armchair.size(), broken);
        open(rules);
        EXPECT_THAT(pilot.text("no_rules/reason"), HasSubstr(fmt::format("is malformed: {}", fault)));
        EXPECT_FALSE(pilot.isShown("Editor/save"));
        EXPECT_EQ(file(), rules);
    }
}

/// The preview builds its hall on a floor below the top, where a locked door may stand, and never with a monster;
/// its door follows the tower's share of locked doors.
TEST_F(RulesEditor, ThePreviewsHallStandsBelowTheTopAndMayBeLocked)
{
    const auto shownNames = [this] {
        std::vector<std::string> names;
        for (const GameObject* thing : pilot.object("Preview/room/objects").children())
            names.push_back(thing->name());
        return names;
    };
    for (const auto& [percent, isLocked] : {std::pair{101, true}, {0, false}}) {
        open(smallRules);
        db().require("random_generation_vars", "name", "locked_doors_percent").saveValue("value", percent);
        pilot.click("tabs/center");
        for (int preview = 0; preview < 3; ++preview) {
            pilot.key(Key::Space);
            const std::vector<std::string> names = shownNames();
            SCOPED_TRACE(fmt::format("{}% locked, preview {}: {}", percent, preview, fmt::join(names, " ")));
            ASSERT_FALSE(names.empty());
            EXPECT_THAT(names.front(), testing::AnyOf("chair", "palm"));
            EXPECT_EQ(
                std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("door_locker"); }),
                isLocked ? 1 : 0);
            EXPECT_EQ(
                std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("enemy"); }), 0);
        }
    }
}

/// A var removed from a point keeps, in any listing that still holds it, the edits made to it before the removal: the
/// file holds what the editor showed.
TEST_F(RulesEditor, AVarRemovedAfterAnEditKeepsThatEditWhereAnotherListingStillHoldsIt)
{
    const std::string sofa = R"(<var name="sofa" x="100" y="0" bg="bg12" is_unique="False" use_indpndnt="False")";
    const auto thing = [](std::string_view name) {
        return fmt::format(R"(<var name="{}" x="0" y="0" use_indpndnt="False"/>)", name);
    };
    // The two listings of the sofa differ: the second holds the chair twice.
    std::string rules = smallRules;
    for (const std::string& things : {thing("chair") + thing("palm"), thing("chair") + thing("chair")}) {
        const size_t at = rules.find(sofa + "/>");
        rules.replace(at, sofa.size() + 2,
            fmt::format(R"({}><point name="top" x="0" y="10" can_empty="False">{}</point></var>)", sofa, things));
    }
    open(rules);
    pilot.click("top/marker");
    ASSERT_EQ(spriteOf("top/var"), "chair");
    pilot.click("inspector/use_shared");
    pilot.click("inspector/remove_var");
    EXPECT_EQ(spriteOf("top/var"), "palm");
    EXPECT_EQ(countInFile("//var[@name='sofa']/point/var[@name='chair']"), 1u);
    EXPECT_EQ(countInFile("//var[@name='sofa'][2]/point/var[@name='chair'][@use_indpndnt='True']"), 1u);
    EXPECT_EQ(countInFile("//var[@name='sofa']/point/var[@name='palm']"), 2u);
    EXPECT_THAT(pilot.text("Editor/status"), HasSubstr("Saved."));
}

} // namespace
} // namespace vantor
