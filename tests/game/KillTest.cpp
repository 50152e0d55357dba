#include "core/db/DbManager.h"
#include "core/events/NotificationCenter.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SavesManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/building/Pathfinder.h"
#include "hotel/building/Places.h"
#include "hotel/generation/RandomDataGenerator.h"
#include "hotel/hero/Character.h"
#include "pilot/Pilot.h"

#include <atomic>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;

/// A counter that is carried from game to game, and that nothing in this test's games touches.
DbObject stampRecord()
{
    return db().require("achievement_vars", "name", "laborant_count");
}

/// Stamps the store with the frame's number, and tells the parent process the stamp of each completed save.
struct Witness final : Component {
    std::atomic<int>* savedStamp = nullptr;

    void update() override
    {
        constexpr std::string_view mark = R"("laborant_count" value=")";
        const std::string& saved = db().savedDocument();
        if (const size_t place = saved.find(mark); place != std::string::npos)
            *savedStamp = std::atoi(saved.c_str() + place + mark.size());
        stampRecord().saveValue("value", Time::frame());
    }
};

void walkDownOneFloor(Pilot& pilot)
{
    db().first("settings").saveValue("tutorial", false);
    pilot.wait(1.5f);
    if (pilot.isShown("Tutorial"))
        pilot.click("Tutorial/ok");
    pilot.click("floor_99/room_center");
    for (int autosave = 0; autosave < 5; ++autosave) {
        pilot.wait(0.5f);
        db().flush();
    }
}

/// A new game, some play, a death; then another new game, and its ending.
void playEverything(const Path& folder, std::atomic<int>& savedStamp)
{
    Pilot pilot({.userFolder = folder});
    GameObject& witness = Scenes::create("witness");
    witness.keepAcrossScenes();
    witness.add<Witness>().savedStamp = &savedStamp;

    pilot.newGame();
    walkDownOneFloor(pilot);
    hero().model().setHealth(0);
    post(Notifications::UPDATE_CHARACTER_STATS);
    pilot.waitForScene("Death");
    Scenes::load("main_menu");

    pilot.newGame();
    walkDownOneFloor(pilot);
    hero().model().setFloorName(floorNameOf(groundFloorNumber));
    Scenes::load("house");
    pilot.wait(1);
    pilot.click("exit_door");
    pilot.waitForScene("cutscenes_showcase");
    pilot.waitForScene("main_menu");
}

/// Returns the process's wait status.
int playInChild(const Path& folder, std::atomic<int>& savedStamp, std::optional<Clock::duration> killAfter)
{
    savedStamp = 0;
    const pid_t child = fork();
    if (child == 0) {
        try {
            playEverything(folder, savedStamp);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void expectLastSave(const Path& folder, int savedStamp)
{
    Pilot pilot({.userFolder = folder});
    pilot.waitForScene("main_menu");
    EXPECT_GE(stampRecord().getInt("value"), savedStamp);
    // A kill in the middle of a write loses that write, and the player is told so; nothing else is worth a word.
    if (pilot.stepUntil([&pilot] { return pilot.isShown("notification"); }, 1)) {
        EXPECT_EQ(pilot.text("notification/header"), localize("last_write_lost"));
        pilot.click("notification/ok");
    }
    if (pilot.isShown("continue")) {
        pilot.continueGame();
        // A hero who was saved as he died goes straight on to the death screen.
        EXPECT_TRUE(Scenes::currentName() == "Death" || Scenes::require("Level").find("floor_1"));
    }
    EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty());
}

// VANTOR_KILLS asks for more of them.
TEST(Kills, TheNextStartFindsTheLastCompletedSave)
{
    const char* asked = std::getenv("VANTOR_KILLS");
    const int kills = asked ? std::atoi(asked) : 8;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& savedStamp = *new (shared) std::atomic<int>();

    const auto start = Clock::now();
    ASSERT_EQ(playInChild(TemporaryFolder().path(), savedStamp, std::nullopt), 0);
    const auto wholeRun = Clock::now() - start;
    ASSERT_GT(savedStamp, 0);

    Random rnd(static_cast<std::uint64_t>(start.time_since_epoch().count()));
    for (int i = 0; i < kills && !HasFailure(); ++i) {
        const TemporaryFolder folder;
        playInChild(folder.path(), savedStamp, wholeRun * rnd.next(100'000) / 100'000);
        expectLastSave(folder.path(), savedStamp);
    }
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace vantor
