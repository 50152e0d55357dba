/*
 * Checks achievements, analytics, sound levels and player notices through what each leaves behind:
 * records, files, group volumes or the next notice. Achievements are kept both in the store and in
 * a file of the player's; a new game clears the store's marks, and signing in puts them back from
 * the file. Sound levels pass from the settings to the audio groups when the sound component is
 * added, and later when a notification is posted. Restarts separate what is kept from what was
 * only in memory.
 */
#include "CoreTest.h"
#include "core/events/NotificationCenter.h"
#include "core/saves/SavesManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/AchievementsManager.h"
#include "core/services/AnaliticsManager.h"
#include "core/services/PlayerNotices.h"
#include "core/services/SoundManagerExtension.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class ServicesTest : public CoreTest {
protected:
    static std::vector<std::string> unlocked()
    {
        // The criterion is set on the shared store and narrows the fetch that follows, so nothing
        // may query the store between these two lines.
        db().addEqualCriteria("is_unlocked", "True");
        return column("achievements", "id");
    }
};

TEST_F(ServicesTest, AchievementsCountOnceSignedInAndOutliveEveryNewGame)
{
    // Unlocked in the store before any sign-in, this one reaches the player's file only because
    // signing in reports what the store already holds.
    db().require("achievements", "id", "achievement_3").saveValue("is_unlocked", true);
    unlockAchievement(Achievement::BareHandedKill); // Only signs in, which reports the third.
    unlockAchievement(Achievement::FrontDeskTalkFinished);
    SavesManager::getI().beginNewGame();

    restart();
    EXPECT_THAT(unlocked(), ElementsAre());
    Object screen;
    std::vector<std::string> shown;
    // The list is taken inside the handler, at the moment the screen is asked for, which proves
    // that signing in has restored the achievements by then and not merely afterwards.
    AchievementsManager::getI().onShowScreen.add(&screen, [&shown] { shown = unlocked(); });
    AchievementsManager::getI().showDefaultManager();
    EXPECT_THAT(shown, ElementsAre("achievement_3", "achievement_12"));
}

TEST_F(ServicesTest, ASaveWithoutAchievementsGainsThemAndLosesNothing)
{
    std::string save = db().storage();
    const size_t begin = save.find("<achievements>");
    // This drops the rows along with the opening tag, up to the closing one. That tag is searched
    // for again below because the text has shifted, and 15 is the length of </achievements>.
    save.replace(begin, save.find("</achievements>") - begin, "<retired>");
    db().loadWithOutsideSaves(save.replace(save.find("</achievements>"), 15, "</retired>"));
    restart();
    // Makes sure that the table is really gone; otherwise the count of 46 would prove nothing
    // about sign-in adding it.
    ASSERT_FALSE(db().hasTable("achievements"));

    addItem("journal", "NOTE_1");
    AchievementsManager::getI().authenticate();
    EXPECT_EQ(db().count("achievements"), 46u);
    EXPECT_EQ(db().count("journal"), 1u);
}

TEST_F(ServicesTest, AnalyticsRecordNothingWithoutAKey)
{
    // The same run is made without a key and then with one. Initialize is called twice, yet the
    // expected log has a single app_launch. The enemy's id serves one death only: the first names
    // enemy_2, the second falls back to unknown.
    const auto playAndReadLog = [this] {
        AnaliticsManager::Initialize();
        AnaliticsManager::Initialize();
        AnaliticsManager::TrackNewGameStarted("");
        AnaliticsManager::SetLastEnemyId("enemy_2");
        AnaliticsManager::TrackPlayerDeath(40);
        AnaliticsManager::TrackPlayerDeath(7);
        restart();
        return readFile(folder.path() / "analytics.log");
    };
    // No file at all is expected, not an empty one. This run has to come first, since the one with
    // a key leaves a log behind.
    EXPECT_FALSE(playAndReadLog());
    preferences().setString("analytics_api_key", "key");
    EXPECT_EQ(playAndReadLog(), R"(app_launch
new_game_started
player_death {"floor":40,"enemy_id":"enemy_2"}
player_death {"floor":7,"enemy_id":"unknown"}
)");
}

TEST_F(ServicesTest, SoundLevelsApplyAtOnceAndWhenTheyChange)
{
    SettingsManager::getI().setSoundsLevel(0);
    Scenes::create("Audio").add<SoundManagerExtension>();
    // Read before any frame has run: the level set beforehand must apply as soon as the component
    // is added.
    EXPECT_EQ(Audio::get().groupVolume("enemies"), 0);

    runtime->step();
    SettingsManager::getI().setMusicLevel(25);
    // The new level is announced by this notification, after which 25 of 100 becomes a volume of
    // 0.25.
    post(Notifications::UPDATE_SOUND_MANAGER);
    EXPECT_EQ(Audio::get().groupVolume("tracks"), 0.25f);
}

/// Each of the 46 achievements is kept in the player's file by its platform name, and comes back after a new game.
TEST_F(ServicesTest, EveryAchievementIsKeptByItsPlatformNameAndComesBackAfterANewGame)
{
    AchievementsManager& achievements = AchievementsManager::getI();
    achievements.authenticate();
    std::vector<std::string> all;
    for (int number = 1; number <= 46; ++number) {
        all.push_back(fmt::format("achievement_{}", number));
        achievements.achievementUnlocked(all.back());
    }
    const std::string kept = readFile(folder.path() / "achievements.json").value_or("");
    // Numbers are padded to two digits in the platform's names, so achievement_1 is kept as 01.
    // Only the two ends are looked for in the file; the restored list at the end covers the rest.
    for (const char* name : {"\"vantor.achievement.01\": 100", "\"vantor.achievement.46\": 100"})
        EXPECT_NE(kept.find(name), std::string::npos) << name;
    SavesManager::getI().beginNewGame();

    restart();
    EXPECT_THAT(unlocked(), ElementsAre());
    AchievementsManager::getI().authenticate();
    EXPECT_THAT(unlocked(), testing::UnorderedElementsAreArray(all));
}

/// The sounds' level reaches each of their groups, the hero's, the monsters' and the rest; the music's reaches the
/// tracks and the playlist that plays them.
TEST_F(ServicesTest, EachGroupOfSoundsAndThePlaylistFollowTheirLevel)
{
    SettingsManager::getI().setSoundsLevel(30);
    SettingsManager::getI().setMusicLevel(100);
    Scenes::create("Audio").add<SoundManagerExtension>();
    for (const char* group : {"other", "enemies", "hero"})
        EXPECT_EQ(Audio::get().groupVolume(group), 0.3f) << group;
    Audio::get().send("gameplay");
    // Five seconds of frames run before the loudness is taken as the full one. It must be above
    // zero, or a quarter of it would be zero too and the last check would pass on silence.
    for (int frame = 0; frame < 5 * Time::framesPerSecond; ++frame)
        runtime->step();
    const std::optional<float> full = Audio::get().loudnessOf("gameplay");
    ASSERT_TRUE(full && *full > 0);

    SettingsManager::getI().setMusicLevel(25);
    post(Notifications::UPDATE_SOUND_MANAGER);
    EXPECT_EQ(Audio::get().groupVolume("tracks"), 0.25f);
    // No frame runs after the notification, so the playlist already playing must drop at once to a
    // quarter, from level 100 to 25.
    EXPECT_THAT(Audio::get().loudnessOf("gameplay"), testing::Optional(testing::FloatEq(*full / 4)));
}

/// Notices wait in the order told, each once while it waits, and come back when told after their answer. An empty one
/// is never queued: it would read as none and hold back all told after it.
TEST_F(ServicesTest, NoticesWaitInTurnOnceEachAndAnEmptyOneNever)
{
    PlayerNotices& notices = PlayerNotices::get();
    notices.tell("");
    // The second "first" is dropped because one is still waiting, which leaves first and then
    // second in the queue.
    for (const char* text : {"first", "second", "first"})
        notices.tell(text);
    EXPECT_EQ(notices.next(), "first");
    notices.answered("first");
    EXPECT_EQ(notices.next(), "second");
    // An answer to a text that is not waiting removes nothing. Reading the next notice does not
    // remove it either, so second is still there.
    notices.answered("third");
    EXPECT_EQ(notices.next(), "second");
    notices.answered("second");
    // An empty text means that nothing waits; had the repeated "first" been queued, it would turn
    // up here.
    EXPECT_EQ(notices.next(), "");
    notices.tell("first");
    EXPECT_EQ(notices.next(), "first");
}

} // namespace
} // namespace vantor
