#include "CoreTest.h"
#include "core/saves/SettingsManager.h"

namespace vantor {
namespace {

using SettingsTest = CoreTest;

/// A level is read from the preferences, seeded from the store on the first start, and kept between silence and full.
TEST_F(SettingsTest, SoundLevelsAreSeededOnceAndKeptWithinSilenceAndFull)
{
    SettingsManager& settings = SettingsManager::getI();
    db().first("settings").saveValue("sound", 40);
    db().first("settings").saveValue("music", 60);
    EXPECT_EQ(settings.soundsLevel(), 40);
    EXPECT_EQ(settings.musicLevel(), 60);
    EXPECT_EQ(preferences().getInt("settings_sound"), 40) << "the seed is kept, so the store no longer counts";
    db().first("settings").saveValue("sound", 10);
    EXPECT_EQ(settings.soundsLevel(), 40);

    const std::pair<int, int> levels[] = {{0, 0}, {1, 1}, {99, 99}, {100, 100}, {101, 100}, {-1, 0}, {5000, 100}};
    for (const auto& [stored, heard] : levels) {
        settings.setSoundsLevel(stored);
        settings.setMusicLevel(stored);
        EXPECT_EQ(settings.soundsLevel(), heard) << stored;
        EXPECT_EQ(settings.musicLevel(), heard) << stored;
    }
    preferences().setString("settings_music", "loud");
    EXPECT_EQ(settings.musicLevel(), 100) << "a level that is no number plays at full";
}

/// Each of the four hints is shown once in a game, and the store keeps which were.
TEST_F(SettingsTest, EachHintIsShownOnceAndTheStoreKeepsWhich)
{
    SettingsManager& settings = SettingsManager::getI();
    db().first("settings").saveValue("tutor_prgrs", "");
    EXPECT_TRUE(settings.letMeShowTutorial(3));
    EXPECT_EQ(db().first("settings").getDataValue("tutor_prgrs"), "0001");
    EXPECT_TRUE(settings.letMeShowTutorial(0));
    EXPECT_FALSE(settings.letMeShowTutorial(3));
    EXPECT_EQ(db().first("settings").getDataValue("tutor_prgrs"), "1001");
    EXPECT_FALSE(settings.letMeShowTutorial(0));
    EXPECT_TRUE(settings.letMeShowTutorial(1));
    EXPECT_EQ(db().first("settings").getDataValue("tutor_prgrs"), "1101");
}

/// Markers, the window mode and the size start from the store's seeds and then follow the player's choice.
TEST_F(SettingsTest, ChoicesStartFromTheStoresSeedsAndAreKeptInThePreferences)
{
    SettingsManager& settings = SettingsManager::getI();
    db().first("settings").saveValue("markers", false);
    db().first("settings").saveValue("resol_w", "1280");
    EXPECT_FALSE(settings.markers());
    EXPECT_TRUE(settings.isWindowed());
    EXPECT_EQ(settings.resolutionWidth(), "1280");
    EXPECT_EQ(settings.resolutionHeight(), "0");
    EXPECT_EQ(settings.lang(), "default");

    settings.setMarkers(true);
    settings.setIsWindowed(false);
    settings.setLang("pl");
    db().first("settings").saveValue("markers", false);
    db().first("settings").saveValue("is_windowed", true);
    restart();
    EXPECT_TRUE(SettingsManager::getI().markers());
    EXPECT_FALSE(SettingsManager::getI().isWindowed());
    EXPECT_EQ(SettingsManager::getI().lang(), "pl");
}

/// Every part of the window's placement comes back after a restart, each flag switched on and off again.
TEST_F(SettingsTest, TheWindowsPlacementIsKeptWholeThroughRestarts)
{
    EXPECT_EQ(SettingsManager::getI().windowPlacement(), WindowPlacement{}) << "the first start keeps nothing";
    const WindowPlacement placements[] = {
        {.size = {900, 500}, .position = PixelPoint{100, 80}},
        {.size = {900, 500}, .position = PixelPoint{100, 80}, .isMaximised = true},
        {.size = {1024, 600}, .position = PixelPoint{-20, 0}, .isMaximised = true, .isFullScreen = true},
        {.size = {1024, 600}, .position = PixelPoint{0, -30}, .isFullScreen = true},
        {.size = {640, 360}, .position = PixelPoint{1920, 40}},
    };
    for (const WindowPlacement& placement : placements) {
        SCOPED_TRACE(testing::Message() << placement.size.width << " x " << placement.size.height << ", maximised "
                                        << placement.isMaximised << ", full screen " << placement.isFullScreen);
        SettingsManager::getI().keepWindowPlacement(placement);
        restart();
        EXPECT_EQ(SettingsManager::getI().windowPlacement(), placement);
    }

    // A place with either half lost or not a number is the middle of the screen; such a size suits the screen.
    const std::pair<std::string_view, std::string_view> damaged[]
        = {{"settings_window_x", ""}, {"settings_window_y", "4O"}, {"settings_resol_w", "wide"}};
    for (const auto& [key, text] : damaged) {
        SettingsManager::getI().keepWindowPlacement(placements[0]);
        preferences().setString(key, text);
        restart();
        const WindowPlacement read = SettingsManager::getI().windowPlacement();
        EXPECT_EQ(read.position.has_value(), key == "settings_resol_w") << key;
        EXPECT_EQ(read.size.width, key == "settings_resol_w" ? 0 : placements[0].size.width) << key;
    }
}

/// The resolution put back is the stored one only where the screen offers both its width and its height together;
/// anything else, a size that shares one of them with an offered one included, takes the largest offered.
TEST_F(SettingsTest, TheResolutionPutBackIsTheStoredOneOfferedWholeOrElseTheLargest)
{
    SettingsManager& settings = SettingsManager::getI();
    const std::vector<PixelSize> offered{{800, 600}, {1280, 720}, {1920, 1080}};
    const struct {
        const char* width;
        const char* height;
        PixelSize putBack;
    } cases[] = {
        {"1280", "720", {1280, 720}},
        {"800", "600", {800, 600}},
        {"1920", "1080", {1920, 1080}},
        {"1280", "1080", {1920, 1080}},
        {"800", "720", {1920, 1080}},
        {"999", "555", {1920, 1080}},
        {"", "", {1920, 1080}},
    };
    for (const auto& [width, height, putBack] : cases) {
        settings.setResolutionWidth(width);
        settings.setResolutionHeight(height);
        EXPECT_EQ(settings.resolutionAmong(offered), putBack) << width << " x " << height;
    }
    EXPECT_EQ(settings.resolutionAmong({}), std::nullopt) << "a screen that offers none";
}

} // namespace
} // namespace vantor
