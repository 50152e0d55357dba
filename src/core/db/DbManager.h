#pragma once

#include "core/db/DbObject.h"
#include "core/db/SaveFindings.h"
#include "platform/Files.h"

#include <functional>

namespace vantor {

/// The moments at which the game writes its store out. What it decides is in the store at once; these are when the
/// store goes to the save file.
enum class SaveMoment {
    autoSave, ///< Every few minutes of play.
    towerBuilt, ///< A new game's tower is whole: the first moment that it holds a run.
    houseEnded, ///< The house scene ends, for whatever scene comes next.
    death,
    ending, ///< The run is won, before its cutscene.
    endingWatched, ///< Its last cutscene is over, before the main menu.
    homeComforts, ///< A perk has raised the home's comforts.
    mainMenu, ///< The main menu has come up.
    achievementsAdded, ///< An old save has been given the table of achievements.
    pause, ///< The game may be ended without a word.
    quit,
};

/// The record store: the whole state of the game, as named tables of records whose fields are text.
/// Changes reach the disk only with `save`. Naming a table that is not there is a GameError.
class DbManager {
public:
    /// Opens the newest usable save, or starts from the initial data: takes in what `openAhead` opened, or opens it on
    /// the spot.
    DbManager();
    ~DbManager();
    static DbManager& instance();
    /// Starts opening the store on a thread of its own, so that the frame that first asks for it need not read the
    /// save. That frame waits for what is left, but not for ever: after `SaveFiles::longestOpening` it gives the saves
    /// up for the session, leaves them as they are, and starts from the initial data.
    static void openAhead();

    /// Narrows the next `fetch`. The first value given for a field stays.
    void addEqualCriteria(std::string_view field, std::string_view value);
    /// Makes the next `fetch` skip the records that repeat a value of this field.
    void setDistinctField(std::string_view field);
    /// Copies of the records that meet the pending criteria, in table order. Clears the criteria.
    std::vector<DbObject> fetch(std::string_view table);
    std::vector<DbObject> fetch(std::string_view table, std::string_view field, std::string_view value);
    /// The first record whose field has this value, and that meets the pending criteria.
    std::optional<DbObject> getDataFromTable(std::string_view table, std::string_view field, std::string_view value);
    /// As `getDataFromTable`, for a record that must be there: throws a GameError otherwise.
    DbObject require(std::string_view table, std::string_view field, std::string_view value);
    /// The record of a one-record table, such as "character" or "settings".
    DbObject first(std::string_view table) const;
    size_t count(std::string_view table) const;

    /// Adds a record made of the copy, at the end or at the front, and ties the copy to it.
    void insert(DbObject& copy, bool toEnd = true);
    // These two do nothing when the copy's record is gone.
    void save(const DbObject& copy);
    void remove(DbObject& copy);
    void clearTable(std::string_view table);

    std::vector<std::string> getTables() const;
    bool hasTable(std::string_view table) const;
    const std::vector<std::string>& getTableFields(std::string_view table) const;

    /// Writes the store out at that moment; a pause and quitting wait until it is on disk. The game saves only through
    /// this, so that every moment of a save is one of `SaveMoment`'s.
    void save(SaveMoment moment);
    /// Writes the whole store, on a thread of its own. False when the save file may not be replaced. A failure is
    /// logged, and leaves the saves on disk as they were.
    bool flush();
    /// While held, `flush` writes nothing, and the saves on disk stay as they are.
    void holdWrites(bool isHeld);
    /// Waits until every flush is on disk and named. False when one of them failed.
    bool finishWriting();
    /// Once a frame: names the saves that are on disk, and after a flush, turns to the other save file.
    void Update();
    /// Why the last write of a save did not reach the disk; nothing once one has.
    const std::optional<WriteFailure>& writeFailure() const;
    /// Whether a flush is still under way or not yet settled, so that `writeFailure` may be about to change.
    bool isWriting() const;
    /// The suffix of the save file that the next flush writes: "" or "_bak".
    const std::string& endName() const;
    /// What the saves on disk were found to be as the store was opened.
    const SaveFindings& savesAtStart() const;
    /// Why the scheme beside the saves could not be written, which costs them nothing.
    const std::optional<WriteFailure>& schemeFailure() const;
    /// Whether it was opened from a save, and not from the initial data.
    bool isFromSave() const;
    /// The document last loaded or flushed.
    const std::string& storage() const;
    /// The document last loaded, or last written whole and named as the newest save.
    const std::string& savedDocument() const;

    /// Replaces the store with a whole data document, and writes it. A damaged one is a GameError.
    void loadWithOutsideSaves(std::string_view document);
    /// Returns to the initial data, lets `carryOver` change them, and writes the result in one step.
    void deleteAllUserData(const std::function<void()>& carryOver = {});

private:
    struct State;
    class Opening;

    DbObject copyOf(const CustomXMLNode& table, size_t index) const;

    std::unique_ptr<State> state;
};

/// Short for `DbManager::instance()`.
inline DbManager& db()
{
    return DbManager::instance();
}

} // namespace vantor
