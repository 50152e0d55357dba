/*
 * Checks the debugging aids that show log lines on labels or draw a camera's outline. The console
 * tests read the label's text directly after logging, without a frame in between, while the
 * outline is judged by the pixels of a software canvas. Scenes are written as XML text and entered
 * through the fixture, which steps once so that their components are up before a test goes on.
 */
#include "engine/Runtime.h"
#include "engine/debug/CameraDebug.h"
#include "engine/debug/ScreenConsole.h"
#include "engine/debug/VisualConsole.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "platform/SoftwareCanvas.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

constexpr PixelSize screen{1136, 640};
constexpr std::uint32_t black = 0xff000000;

class DebugConsoles : public testing::Test {
protected:
    // Static, because the runtime is built from it while the fixture itself is still under
    // construction. A scene can name only the components in this table.
    static RuntimeOptions options(const Path& folder)
    {
        ComponentTable table;
        table.add<CameraDebug>();
        table.add<Label>();
        table.add<ScreenConsole>();
        table.add<VisualConsole>();
        return {.dataFolder = dataFolder(), .userFolder = folder, .components = table, .screen = screen};
    }

    void enter(const std::string& objects)
    {
        SceneTree::get().enter(*SceneReader::read("<scene>" + objects + "</scene>", "test.xml"));
        runtime.step();
    }

    /// Whether a line passes through the pixel or one beside it.
    bool isLitNear(int x, int y)
    {
        // Draws the scene afresh for each question. The neighbours are looked at too, so that a
        // line rounded to the next pixel still counts.
        drawScene(canvas);
        for (int row = -1; row <= 1; ++row) {
            for (int column = -1; column <= 1; ++column) {
                // Scene heights grow upwards and picture rows downwards, so height 0 is row 639.
                if (canvas.picture().at(x + column, screen.height - 1 - y + row) != black)
                    return true;
            }
        }
        return false;
    }

    // Declared before the runtime, which takes its path, and so also removed after it.
    TemporaryFolder folder;
    Runtime runtime{options(folder.path())};
    SoftwareCanvas canvas{screen};
};

TEST_F(DebugConsoles, TheVisualConsoleShowsWhatItsSwitchesLetThroughNewestFirstInEveryLaterScene)
{
    // The second console has no label to write to, and logging must get by with that.
    enter(R"(<object name="console"><VisualConsole logText="text" showWarnings="false"/>
        <object name="text"><Label/></object></object>
        <object name="blind"><VisualConsole/></object>)");
    const Ref<Label> shown = Scenes::require("console").child<Label>("text");

    logInfo("first");
    logWarning("left out");
    EXPECT_EQ(shown->text, "first\n");

    // The trace is trimmed, indented by two spaces and cut after three lines. An empty line then
    // parts it from the older message below.
    writeLog({LogLevel::Error, "broken", " at one\n\tat two  \nat three\nat four\nat five\n"});
    EXPECT_EQ(shown->text, "broken\n  at one\n  at two\n  at three\n\nfirst\n");

    // The console and its label outlive the scene that held them, so later messages still arrive.
    enter("");
    ASSERT_TRUE(shown);
    shown->text.clear();
    logError("later");
    EXPECT_EQ(shown->text, "later\n");
}

TEST_F(DebugConsoles, TheScreenConsoleIsMadeOnceAndClearsItselfWhenFull)
{
    enter("");
    ScreenConsole& console = ScreenConsole::instance();
    EXPECT_EQ(&ScreenConsole::instance(), &console);
    EXPECT_EQ(console.name(), "CONSOLE");
    EXPECT_EQ(console.object().localPosition, (Vec3{0, 78, -53}));

    auto& text = console.object().require<Label>();
    // With their line breaks the first two messages take 6 and 4 characters, which fills the label
    // exactly.
    text.maxCharacters = 10;
    for (const char* message : {"12345", "abc", "dropped", "again"})
        console.log(message);
    EXPECT_EQ(text.text, "again\n") << "the third message found it full, and cleared it instead";
}

TEST_F(DebugConsoles, TheCameraOutlineDrawsBothEndsOfItsBox)
{
    // The position is the lower left corner of the near end, which spans 100 to 300 across and 100
    // to 200 up. The far end is the same box moved by 50 and 30. The point at 125, 115 is halfway
    // between their lower left corners, and 200, 160 lies between the lines.
    enter(R"(<object name="camera" at="100 100 0">
        <CameraDebug resolutionWidth="200" resolutionHeight="100" depth="50 30 1500" color="ff0000"/></object>)");
    EXPECT_TRUE(isLitNear(100, 150));
    EXPECT_TRUE(isLitNear(200, 200));
    EXPECT_TRUE(isLitNear(300, 120));
    EXPECT_TRUE(isLitNear(250, 130)) << "the far end";
    EXPECT_TRUE(isLitNear(350, 180)) << "the far end";
    EXPECT_TRUE(isLitNear(125, 115)) << "a corner joined to its far one";
    EXPECT_FALSE(isLitNear(200, 160));
    EXPECT_FALSE(isLitNear(80, 150));

    // The near end spans -250 to -50, wholly off the screen; moved by 300, the far one starts at
    // 50.
    enter(R"(<object name="camera" at="-250 100 0">
        <CameraDebug resolutionWidth="200" resolutionHeight="100" depth="300 30 1500" color="ff0000"/></object>)");
    EXPECT_TRUE(isLitNear(50, 180)) << "the far end, while the near one is out of sight";
}

} // namespace
} // namespace vantor
