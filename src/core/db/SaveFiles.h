#pragma once

#include "core/db/DbScheme.h"
#include "core/db/SaveFindings.h"
#include "platform/Files.h"

#include <chrono>
#include <deque>
#include <future>
#include <set>

namespace vantor {

/// For tests: while one lives, the saves' writes wait as on a slow disk, and the frames go on. It must go before
/// anything waits for the writes.
class SlowSaves {
public:
    SlowSaves();
    ~SlowSaves();
    SlowSaves(const SlowSaves&) = delete;
    SlowSaves& operator=(const SlowSaves&) = delete;
};

/// For tests: while one lives, reading a save file does not end until it goes, and the store waits for its opening
/// only `patience`.
class StuckSaveReads {
public:
    explicit StuckSaveReads(std::chrono::milliseconds patience);
    ~StuckSaveReads();
    StuckSaveReads(const StuckSaveReads&) = delete;
    StuckSaveReads& operator=(const StuckSaveReads&) = delete;
};

/// The store on disk: two data files written in turn, and the scheme that they were written with.
/// A preference names the data file that was last completed. A damaged file is set aside, never overwritten.
/// The files are written and synced on threads of their own, one after another, so that a frame never waits for the
/// disk; the main thread names each file once it is complete.
class SaveFiles {
public:
    struct Save {
        CustomXMLStorage data;
        std::string xml;
        /// The warnings of what was repaired as it was read.
        std::vector<std::string> repairs{};
    };

    /// Where the saves are, the suffix that the preference names and the game's own files, read on the main thread,
    /// where the preferences change, so that the files can be opened on any other, and without the runtime.
    struct Place {
        Path folder;
        std::string named;
        Path content;

        static Place here();
    };

    /// `initial` is the game's own data, which a save fills in.
    SaveFiles(const DbScheme& scheme, const CustomXMLStorage& initial, Place place);
    /// Saves that may be neither read nor written this session, for the reason given: nothing on disk is touched.
    SaveFiles(const DbScheme& scheme, const CustomXMLStorage& initial, Place place, WriteFailure refusal);
    /// How long the store waits for its opening on another thread before it gives the saves up for this session.
    static std::chrono::milliseconds longestOpening();

    /// The save that `load` reads first, read and parsed on any thread beside the rest of the opening.
    struct FirstRead {
        Path file;
        std::optional<std::string> xml;
        std::optional<CustomXMLStorage> parsed;
        std::string damage;
    };
    static FirstRead readFirst(const Place& place);
    /// Hands `load` what `readFirst` read.
    void takeFirstRead(FirstRead early) { first = std::move(early); }

    /// The named file, else the other; nothing when neither is usable. Without a sound preference, the newer of the
    /// two by their times on disk, which every write sets.
    std::optional<Save> load();
    const SaveFindings& findings() const { return found; }
    /// Waits for the writes still under way, as `settle` does.
    ~SaveFiles();
    SaveFiles(const SaveFiles&) = delete;
    SaveFiles& operator=(const SaveFiles&) = delete;

    /// Starts replacing the current file, behind any write still under way. False, with an error logged, when the
    /// file may not be replaced.
    bool write(std::shared_ptr<const std::string> xml);
    /// Makes the preference name each file whose write is complete, in order; with `toTheLast`, after waiting for
    /// every write. False, with an error logged, when one of them failed.
    bool settle(bool toTheLast);
    /// Whether a write is under way or done but not yet settled, so that how the save went is not known yet.
    bool isWriting() const { return !writing.empty(); }
    /// The text of the save that was completed and named last; before any, that which was loaded.
    const std::string& completed() const { return *completedXml; }

    /// Why the last write of a save did not reach the disk; nothing once one has.
    const std::optional<WriteFailure>& writeFailure() const { return failure; }
    /// Why the scheme could not be written. It costs the saves nothing, but the player may want the file mended.
    const std::optional<WriteFailure>& schemeFailure() const { return schemeWriteFailure; }

    const std::string& endName() const { return suffix; }
    void switchFile();

private:
    SaveFiles(
        const DbScheme& scheme, const CustomXMLStorage& initial, Place place, std::optional<WriteFailure> refusal);
    Path dataFile(std::string_view fileSuffix) const;
    /// The suffix of the save to load first.
    std::string firstToLoad() const;
    std::optional<FirstRead> first;
    std::optional<Save> read(const Path& file);
    /// Why the file can be neither read nor replaced, when the folder cannot be looked into.
    std::optional<WriteFailure> lookInto(const Path& file) const;
    void readScheme();
    void writeScheme();

    const DbScheme& scheme;
    const CustomXMLStorage& initial;
    DbScheme savedScheme;
    bool isSchemeFileStale = false;
    Path folder;
    Path content;
    std::string suffix;
    /// The preference holds one of the two suffixes.
    bool isNamed = false;
    std::set<Path> replaceable; ///< Known to be sound, or not there.
    SaveFindings found;
    /// Why no file here is read or written this session.
    std::optional<WriteFailure> refused;

    using Written = std::shared_future<std::optional<WriteFailure>>;
    struct Writing {
        std::string suffix;
        std::shared_ptr<const std::string> xml;
        Written done;
    };
    std::deque<Writing> writing;
    std::optional<WriteFailure> failure;
    std::optional<WriteFailure> schemeWriteFailure;
    std::shared_ptr<const std::string> completedXml = std::make_shared<const std::string>();

    /// The other data file, read on a thread of its own after the load, since the first write to it must first make
    /// sure that it is not a damaged save. That reading touches nothing but its own data and the schemes.
    struct Parsed {
        std::optional<std::string> xml;
        std::optional<CustomXMLStorage> data;
        std::vector<std::string> repairs{};
        std::string damage;
    };
    struct ReadAhead {
        Path file;
        std::future<Parsed> parsed;
    };
    void readAhead(const Path& file);
    std::optional<ReadAhead> ahead;
};

} // namespace vantor
