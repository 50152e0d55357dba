/*
 * Runs the life of a save, from the checks at start-up to the autosave. The constructor hooks the
 * manager to the frame updater, and each frame then goes through `Update`. A new game wipes the
 * user data and puts back the records that outlive a run; begun unwritten, it must end in either
 * `newTowerIsWhole` or `giveUpNewGame`, which lift the hold on writes. The difficulty factor is a
 * cached copy of a number chosen by the store's settings, so it is refreshed when they change.
 */
#include "core/saves/SavesManager.h"

#include "core/catalogs/RandomGenerationAssistant.h"
#include "core/db/DbManager.h"
#include "core/events/GameUpdater.h"
#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "core/services/HeroQueries.h"
#include "core/services/PlayerNotices.h"
#include "engine/Runtime.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"

#include <ranges>
#include <utility>

namespace vantor {
namespace {

constexpr float oldestPlayableVersion = 0.021f;

void copyFields(const DbObject& from, DbObject to)
{
    for (const auto& [field, text] : from.data())
        to.setDataValue(field, text);
    to.save();
}

/// The part of the store that outlives a run.
class LastingProgress {
public:
    // Reads the records from the store, so it must be built before the user data is deleted.
    LastingProgress()
    {
        for (const std::string_view table : {"dictaphone", "perks", "cutscenes", "achievement_vars"})
            std::ranges::move(db().fetch(table), std::back_inserter(namedRecords));
    }

    void restore() const
    {
        copyFields(settings, db().first("settings"));
        for (const DbObject& old : std::views::reverse(journal)) {
            // Only these two fields are carried over; the rest of the old note is left behind.
            DbObject note("journal");
            note.setDataValue("identity", old.getDataValue("identity"));
            note.setDataValue("is_new", old.getDataValue("is_new"));
            db().insert(note, false);
        }
        for (DbObject old : namedRecords) {
            // Records are matched by name within their table. One that the fresh data no longer
            // has is skipped, not inserted.
            const auto fresh = db().getDataFromTable(old.tableName(), "name", old.getDataValue("name"));
            if (!fresh)
                continue;
            // The fresh state goes into the copy first, or `copyFields` would bring back the last
            // run's.
            if (old.tableName() == "perks")
                old.setDataValue("state", fresh->getDataValue("state"));
            copyFields(old, *fresh);
        }
    }

private:
    DbObject settings = db().first("settings");
    std::vector<DbObject> journal = db().fetch("journal");
    std::vector<DbObject> namedRecords;
};

} // namespace

SavesManager::SavesManager()
    : nextAutoSave(Time::now() + autoSaveSeconds)
{
    if (!GameUpdater::instance())
        Scenes::create("GameUpdater").add<GameUpdater>();
    GameUpdater::instance()->onUpdate.addUnique(this, &SavesManager::Update);
    GameUpdater::instance()->onDispose.addUnique(this, &SavesManager::Dispose);
}

SavesManager& SavesManager::getI()
{
    return service<SavesManager>();
}

void SavesManager::checkDbVersion()
{
    // With the limit at 0.021, a save of version 0.02 is wiped and one of 0.03 is kept.
    const std::string version = db().first("system").getDataValue("db_version");
    if (Converter::ParseFloat(version) >= oldestPlayableVersion)
        return;
    logWarning("The save is of version {}, older than any that this game can play; starting afresh", version);
    db().deleteAllUserData();
}

void SavesManager::tellOfSavesAtStart()
{
    if (std::exchange(isStartTold, true))
        return;
    const SaveFindings& found = db().savesAtStart();
    PlayerNotices& notices = PlayerNotices::get();
    if (found.unreadable) {
        notices.tell(fmt::format("{}\n{}\n{}", localize("saves_unreadable"), found.unreadable->about.string(),
            found.unreadable->error.message()));
    }
    if (found.damaged > 0)
        notices.tell(localize(db().isFromSave() ? "Save damaged, older loaded" : "Saves damaged, new game"));
    if (found.isNamedSaveMissing)
        notices.tell(localize("save_missing_older_loaded"));
    if (found.isLastWriteLost)
        notices.tell(localize("last_write_lost"));
}

void SavesManager::beginNewGame()
{
    // Comes before the settings are copied, or `restore` would bring the old tutorial progress
    // back.
    SettingsManager::getI().clearTutorialProgress();
    const LastingProgress progress;
    db().deleteAllUserData([&progress] {
        progress.restore();
        // Set after `restore`, which puts back the last run's `achievement_vars` and would
        // overwrite it.
        db().require("achievement_vars", "name", "vegan_flag").saveValue("value", true);
    });
}

void SavesManager::beginNewGameUnwritten()
{
    db().holdWrites(true);
    beginNewGame();
}

void SavesManager::newTowerIsWhole()
{
    db().holdWrites(false);
    db().save(SaveMoment::towerBuilt);
}

void SavesManager::giveUpNewGame()
{
    // The saved document is loaded while writes are still held, so that the abandoned game does
    // not reach the disk.
    db().loadWithOutsideSaves(db().savedDocument());
    db().holdWrites(false);
    // The new game's choice was stored with it.
    refreshDifficultyKoeff();
}

void SavesManager::difficultyLevelChanged(std::string_view level)
{
    db().first("settings").saveValue("difficulty", level);
    refreshDifficultyKoeff();
}

// Zero means that the factor has not been looked up yet; the first call fills it in.
float SavesManager::currentDifficultyKoeff()
{
    if (difficultyKoeff == 0)
        refreshDifficultyKoeff();
    return difficultyKoeff;
}

// The level is part of the key: one stored as "x" is looked up as "difficulty_x".
void SavesManager::refreshDifficultyKoeff()
{
    const std::string level = db().first("settings").getDataValue("difficulty");
    difficultyKoeff = RandomGenerationAssistant::getI().number("difficulty_" + level);
}

void SavesManager::Update()
{
    // Set first, because `checkAutoSave` reads it in the same frame.
    isGameplay = HeroQueries::get().exists();
    db().Update();
    saveWatch.check();
    checkAutoSave();
}

void SavesManager::checkAutoSave()
{
    if (!autoSaveIsRun || Time::now() < nextAutoSave)
        return;
    // Counts from the time that was due, not from now, so lateness does not add up: a save due at
    // 180 and made at 180.4 is followed by one due at 360. Without a hero the turn is used up, not
    // put off.
    nextAutoSave += autoSaveSeconds;
    if (isGameplay) {
        logInfo("auto save");
        db().save(SaveMoment::autoSave);
    }
}

void SavesManager::Dispose()
{
    autoSaveIsRun = false;
}

} // namespace vantor
