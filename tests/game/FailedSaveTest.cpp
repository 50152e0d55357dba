#include "core/db/SaveFiles.h"
#include "core/localization/LanguageManager.h"
#include "pilot/Pilot.h"
#include "support/FullDisk.h"
#include "support/HouseTest.h"

#include <optional>

namespace vantor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FailedSave : public HouseTest {
protected:
    /// The notice that is shown once the next autosave is over, or "".
    std::string noticeAfterAnAutosave()
    {
        pilot.wait(SavesManager::autoSaveSeconds);
        db().finishWriting(); // Rather than wait for the disk on the wall clock.
        pilot.step(2);
        return pilot.isShown("notification") ? pilot.text("notification/header") : "";
    }

    void answer() { pilot.click("notification/ok"); }
};

TEST_F(FailedSave, ThePlayerIsToldOnceThatNothingIsKeptAndOnceThatItIsAgain)
{
    loadHouse();
    giveItem("water");
    {
        const FullDisk full;
        EXPECT_THAT(noticeAfterAnAutosave(),
            AllOf(StartsWith(localize("save_failed_full")), HasSubstr((folder.path() / "Savegames/Db").string()),
                HasSubstr(localize("save_failed_kept"))));
        answer();
        giveItem("water");
        EXPECT_EQ(noticeAfterAnAutosave(), "") << "told once";
    }
    EXPECT_THAT(pilot.takeProblems(), ElementsAre(HasSubstr("Could not write"), HasSubstr("Could not write")));

    EXPECT_EQ(noticeAfterAnAutosave(), localize("save_works_again"));
    answer();
    pilot.restart();
    EXPECT_EQ(countInBag("water"), 2);
}

/// A file lies where the saves' folder should be, so that it cannot be made, as in a folder that may not be written.
/// The player chose German in an earlier game.
class UnmakeableFolder : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(pilot.takeProblems(), testing::IsEmpty()); }

    /// The saves are written on a thread of their own: rather than wait for the disk on the wall clock, the writes
    /// under way are settled first.
    bool isNoticeTold()
    {
        db().finishWriting();
        return pilot.stepUntil([this] { return pilot.isShown("notification"); }, 1);
    }

    TemporaryFolder folder;
    Path saves = [this] {
        EXPECT_FALSE(replaceFile(folder.path() / "preferences.json", R"({"settings_lang": "de"})"));
        EXPECT_FALSE(replaceFile(folder.path() / "Savegames", ""));
        return folder.path() / "Savegames";
    }();
    Pilot pilot{{.userFolder = folder.path()}};
};

TEST_F(UnmakeableFolder, TheMenuSaysInThePlayersLanguageWhichFolderCouldNotBeMade)
{
    pilot.waitForScene("main_menu");
    ASSERT_TRUE(isNoticeTold());
    ASSERT_EQ(LanguageManager::Instance().language(), "de");
    EXPECT_THAT(pilot.text("notification/header"),
        AllOf(StartsWith(localize("save_failed_in_the_way")), HasSubstr(saves.string())));

    const auto problems = pilot.takeProblems();
    EXPECT_THAT(problems, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(problems, testing::Each(StartsWith("Could not make the folder " + saves.string())));
}

/// A disk slow from before the game starts.
struct SlowFromTheStart {
    std::optional<SlowSaves> slow{std::in_place};
};

/// The same folder on a disk so slow that the first save is still being written when the menu comes up.
class UnmakeableFolderOnASlowDisk : protected SlowFromTheStart, public UnmakeableFolder {
protected:
    // The pilot waits for the writes as it quits.
    ~UnmakeableFolderOnASlowDisk() override { slow.reset(); }
};

// The notice of the file beside the saves says that the game is kept anyway: it is not told while the save's own
// write is under way, and once that fails, the failed save is what the player is told.
TEST_F(UnmakeableFolderOnASlowDisk, NothingIsSaidToBeKeptBeforeTheSaveIsKnownToBe)
{
    pilot.waitForScene("main_menu");
    pilot.step(30);
    EXPECT_FALSE(pilot.isShown("notification")) << pilot.text("notification/header");
    slow.reset();
    ASSERT_TRUE(isNoticeTold());
    EXPECT_THAT(pilot.text("notification/header"), StartsWith(localize("save_failed_in_the_way")));
    EXPECT_THAT(pilot.takeProblems(), testing::Each(StartsWith("Could not make the folder " + saves.string())));
}

} // namespace
} // namespace vantor
