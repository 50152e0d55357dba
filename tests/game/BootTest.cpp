#include "core/db/DbManager.h"
#include "core/db/SaveFiles.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "platform/Device.h"
#include "platform/Picture.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view detectionLine = "SettingsManager.getI.lang: ";

std::vector<std::string> texts(const std::vector<LogLine>& lines)
{
    std::vector<std::string> all;
    for (const LogLine& line : lines)
        all.push_back(line.text);
    return all;
}

class Boot : public PilotTest {};

TEST_F(Boot, TheFirstStartTakesTheDevicesLanguageOnceAndTheMenuOpensInIt)
{
    const std::string code = LanguageManager::codeForDeviceLanguage(device::language());
    pilot.waitForScene("main_menu");
    EXPECT_EQ(SettingsManager::getI().lang(), code);
    EXPECT_EQ(LanguageManager::Instance().language(), code);
    EXPECT_THAT(texts(pilot.takeLog()), Contains(fmt::format("{}{}", detectionLine, code)));

    pilot.restart();
    pilot.waitForScene("main_menu");
    EXPECT_THAT(texts(pilot.takeLog()), Not(Contains(HasSubstr(detectionLine))));
}

TEST_F(Boot, AStoredLanguageIsReadAheadButTheMenuIsTheOneThatChangesToIt)
{
    pilot.waitForScene("main_menu");
    SettingsManager::getI().setLang("ru");

    pilot.restart();
    // The boot's last frame asks for the main menu's loader, and the main menu follows that in one frame.
    ASSERT_TRUE(pilot.stepUntil([] { return Scenes::isLoading(); }));
    ASSERT_EQ(Scenes::currentName(), "boot");
    EXPECT_EQ(LanguageManager::Instance().language(), "en") << "the boot changes nothing";
    pilot.waitForScene("main_menu");
    EXPECT_EQ(LanguageManager::Instance().language(), "ru");
    EXPECT_EQ(SettingsManager::getI().lang(), "ru");
}

/// The share of the screen that is not black.
double litShare(const Picture& screen)
{
    constexpr std::uint32_t colour = 0xffffff;
    const auto lit = std::ranges::count_if(screen.pixels, [](std::uint32_t pixel) { return (pixel & colour) != 0; });
    return double(lit) / double(screen.pixels.size());
}

TEST_F(Boot, EveryFrameFromTheFirstToTheMainMenuShowsTheGame)
{
    constexpr double wholeScreen = 0.99;
    for (int frame = 1; frame < 2 * Time::framesPerSecond && Scenes::currentName() != "main_menu"; ++frame) {
        pilot.step();
        ASSERT_GE(litShare(pilot.draw()), wholeScreen) << "frame " << frame << " of " << Scenes::currentName();
    }
    ASSERT_EQ(Scenes::currentName(), "main_menu");
    pilot.step();
    EXPECT_GE(litShare(pilot.draw()), wholeScreen);
    EXPECT_TRUE(pilot.isShown("MainMenu/buttons/new_game"));
}

/// The main menu changes everywhere every frame, under the rain: each frame drawn over the last, from the layer kept of
/// what does not change, is the frame drawn whole, through the entrance and into the lights' sweep.
/// At the view's own size and at the widest usual screen, where the rain and the city are magnified.
class MenuDrawing : public PilotTest, public testing::WithParamInterface<PixelSize> {
protected:
    MenuDrawing()
        : PilotTest("boot", 1, GetParam())
    {
    }
};

TEST_P(MenuDrawing, TheMainMenuDrawnOverTheLastIsTheMenuDrawnWhole)
{
    pilot.waitForScene("main_menu");
    constexpr int entrance = 3 * Time::framesPerSecond;
    for (int frame = 0; frame < entrance + Time::framesPerSecond; ++frame) {
        pilot.step();
        ASSERT_TRUE(pilot.drawsAsWhole()) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuDrawing, testing::Values(PixelSize{1136, 640}, PixelSize{1920, 1080}),
    [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

/// A screen wider than a small one is drawn from the desktop's pictures; a small one from the lighter set.
TEST(BootScreens, AScreenWiderThanASmallOneTakesTheDesktopsPictures)
{
    for (const auto& [width, set] : {std::pair{800, "1x"}, {801, "desktop"}, {1136, "desktop"}}) {
        const TemporaryFolder folder;
        Pilot pilot({.userFolder = folder.path(), .screen = {width, 1000}});
        EXPECT_EQ(SpriteLibrary::get().resolutionSet(), set) << width;
        EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
    }
}

/// The boot reads the save beside its frames and takes it in as it checks the language and asks for the main menu's
/// loader; a save too old to play is reset there.
TEST_F(Boot, ASaveTooOldToPlayIsResetAsTheBootAsksForTheMenu)
{
    pilot.waitForScene("main_menu");
    const std::string version = db().first("system").getDataValue("db_version");
    db().first("system").saveValue("db_version", "0.02");
    pilot.restart();
    pilot.takeLog();
    std::optional<std::int64_t> resetAt;
    for (int frame = 0; !Scenes::isLoading() && frame < Time::framesPerSecond; ++frame) {
        pilot.step();
        for (const LogLine& line : pilot.takeLog()) {
            if (line.text.find("older than any that this game can play") != std::string::npos)
                resetAt = pilot.framesPlayed();
        }
    }
    ASSERT_TRUE(Scenes::isLoading());
    ASSERT_TRUE(resetAt);
    EXPECT_EQ(*resetAt, pilot.framesPlayed());
    EXPECT_EQ(db().first("system").getDataValue("db_version"), version);
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("older than any that this game can play")));
}

/// A save whose reading never ends, on a disk that has stopped answering, costs the start a wait and not the game: the
/// main menu comes, says that the saves cannot be read, and nothing is written over them until a later start reads
/// them.
TEST_F(Boot, SavesThatAreNotReadInTimeAreLeftAsTheyAreAndTheMenuSaysSo)
{
    pilot.newGame();
    db().first("character").saveValue("food", 42);
    db().save(SaveMoment::quit);
    const Path saves = folder.path() / "Savegames";
    const auto contents = [&saves] {
        return std::pair(readFile(saves / "Db.xml").value_or(""), readFile(saves / "Db_bak.xml").value_or(""));
    };
    const auto before = contents();
    {
        const StuckSaveReads stuck(std::chrono::milliseconds(50));
        pilot.restart();
        pilot.waitForScene("main_menu");
        ASSERT_TRUE(pilot.stepUntil([this] { return pilot.isShown("notification"); }, 1));
        EXPECT_THAT(pilot.text("notification/header"), HasSubstr(localize("saves_unreadable")));
        EXPECT_FALSE(pilot.isShown("continue"));
        EXPECT_NE(db().first("character").getInt("food"), 42);
        db().first("character").saveValue("food", 7);
        EXPECT_FALSE(db().flush());
        EXPECT_THAT(pilot.takeProblems(), Contains(HasSubstr("still being read")));
    }
    EXPECT_EQ(contents(), before);

    pilot.restart();
    pilot.waitForScene("main_menu");
    EXPECT_TRUE(pilot.isShown("continue"));
    EXPECT_EQ(db().first("character").getInt("food"), 42);
}

} // namespace
} // namespace vantor
