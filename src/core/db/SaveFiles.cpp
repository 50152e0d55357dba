/*
 * Keeps the saves in two data files, so that one completed save stands while the other is being
 * replaced. `load` reads the first choice, falls back to the other file, and otherwise has the
 * other read ahead on a thread. `write` queues a replacement on a thread that waits for the one
 * before it, and `settle` later collects the results in order and moves the preference. A file is
 * replaced only once `read` has put it into `replaceable`. What `takeFirstRead` hands over is of
 * use only before `load`.
 */
#include "core/db/SaveFiles.h"

#include "core/db/GameTables.h"
#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "platform/Log.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace vantor {
namespace {

constexpr std::string_view suffixPreference = "end_save_name";
constexpr std::string_view backupSuffix = "_bak";
constexpr std::string_view schemeFileName = "DbScheme.xml";

// The suffixes swap: an empty one gives "_bak" and any other gives the empty one, so Db.xml and
// Db_bak.xml take turns.
std::string otherSuffix(std::string_view suffix)
{
    return std::string(suffix.empty() ? backupSuffix : "");
}

// The "-" that `here` puts for a missing preference fails this test, which sends `firstSuffix` to
// the times of the files.
bool isSoundSuffix(std::string_view suffix)
{
    return suffix.empty() || suffix == backupSuffix;
}

// One state for all threads, with `mutex` guarding both flags and `patience`. Both kinds of waiter
// share `changed`, so each checks its own flag again when woken.
struct Slowness {
    std::mutex mutex;
    std::condition_variable changed;
    bool isSlow = false;
    bool isReadStuck = false;
    std::chrono::milliseconds patience{};
};

Slowness& slowness()
{
    static Slowness slow;
    return slow;
}

void waitWhileSlow()
{
    Slowness& slow = slowness();
    std::unique_lock lock(slow.mutex);
    slow.changed.wait(lock, [&slow] { return !slow.isSlow; });
}

void setSlow(bool isSlow)
{
    Slowness& slow = slowness();
    {
        const std::lock_guard lock(slow.mutex);
        slow.isSlow = isSlow;
    }
    // Notified after the lock is released, so that a woken thread can take the mutex at once.
    slow.changed.notify_all();
}

void waitWhileReadsStuck()
{
    Slowness& slow = slowness();
    std::unique_lock lock(slow.mutex);
    slow.changed.wait(lock, [&slow] { return !slow.isReadStuck; });
}

void setReadsStuck(bool isStuck, std::chrono::milliseconds patience)
{
    Slowness& slow = slowness();
    {
        const std::lock_guard lock(slow.mutex);
        slow.isReadStuck = isStuck;
        slow.patience = patience;
    }
    slow.changed.notify_all();
}

Path dataFileIn(const Path& folder, std::string_view fileSuffix)
{
    return folder / fmt::format("Db{}.xml", fileSuffix);
}

std::string firstSuffix(const Path& folder, bool isNamed, const std::string& named)
{
    if (isNamed)
        return named;
    // The preference is lost, or was never written for want of room: the files tell which came last. Each write
    // renames a new file into place, so its time is that of the write.
    const auto writtenAt = [&folder](std::string_view fileSuffix) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(dataFileIn(folder, fileSuffix), error);
        // A file whose time cannot be read, as when it is missing, counts as the oldest, so one
        // that is there wins.
        return error ? std::filesystem::file_time_type::min() : time;
    };
    // The comparison is strict: with equal times, or with neither file there, Db.xml is chosen.
    return writtenAt(backupSuffix) > writtenAt("") ? std::string(backupSuffix) : "";
}

bool isThere(const Path& file)
{
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

// Renames to the first free name, so that earlier damaged files are kept: Db.xml becomes
// Db.damaged-1.xml, or Db.damaged-2.xml if that is taken. After false the file is still in its
// place, and `read` does not mark it replaceable.
bool setAside(const Path& file, std::string_view damage)
{
    Path aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number)
        aside = Path(file).replace_extension(fmt::format("damaged-{}.xml", number));

    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        logError("{} is damaged ({}) and could not be set aside: {}", file.string(), damage, error.message());
    else
        logWarning("{} is damaged ({}); it is kept as {}", file.string(), damage, aside.filename().string());
    return !error;
}

/// A save completed makes the other file's failed write old news.
void forgetLostWrite(const Path& file)
{
    std::error_code ignored;
    if (isLastWriteLost(file))
        std::filesystem::remove(draftOf(file), ignored);
}

bool logged(const std::optional<WriteFailure>& failure)
{
    if (failure)
        logError("{}", failure->text);
    return !failure;
}

} // namespace

SlowSaves::SlowSaves()
{
    setSlow(true);
}

SlowSaves::~SlowSaves()
{
    setSlow(false);
}

StuckSaveReads::StuckSaveReads(std::chrono::milliseconds patience)
{
    setReadsStuck(true, patience);
}

StuckSaveReads::~StuckSaveReads()
{
    setReadsStuck(false, {});
}

SaveFiles::Place SaveFiles::Place::here()
{
    // A missing preference is told from an empty one, which names Db.xml.
    const RuntimeOptions& options = Runtime::current().options();
    return {options.userFolder / "Savegames", preferences().getString(suffixPreference, "-"), options.dataFolder};
}

SaveFiles::SaveFiles(const DbScheme& gameScheme, const CustomXMLStorage& initialData, Place place)
    : SaveFiles(gameScheme, initialData, std::move(place), std::optional<WriteFailure>())
{
}

SaveFiles::SaveFiles(const DbScheme& gameScheme, const CustomXMLStorage& initialData, Place place, WriteFailure refusal)
    : SaveFiles(gameScheme, initialData, std::move(place), std::optional(std::move(refusal)))
{
}

// Both public constructors end here. The scheme and the initial data are held by reference, so
// they must outlive this object. A name that is neither suffix leaves `suffix` empty and `isNamed`
// false.
SaveFiles::SaveFiles(
    const DbScheme& gameScheme, const CustomXMLStorage& initialData, Place place, std::optional<WriteFailure> refusal)
    : scheme(gameScheme)
    , initial(initialData)
    , savedScheme(gameScheme)
    , folder(std::move(place.folder))
    , content(std::move(place.content))
    , suffix(place.named == backupSuffix ? backupSuffix : "")
    , isNamed(isSoundSuffix(place.named))
    , refused(std::move(refusal))
{
    if (!refused) {
        readScheme();
        return;
    }
    logError("{}", refused->text);
    found.unreadable = refused;
}

std::chrono::milliseconds SaveFiles::longestOpening()
{
    constexpr std::chrono::seconds usual{10};
    Slowness& slow = slowness();
    const std::lock_guard lock(slow.mutex);
    return slow.isReadStuck ? slow.patience : usual;
}

SaveFiles::~SaveFiles()
{
    settle(true);
}

std::optional<SaveFiles::Save> SaveFiles::load()
{
    for (const std::string_view fileSuffix : {std::string_view(), backupSuffix})
        found.isLastWriteLost |= isLastWriteLost(dataFile(fileSuffix));
    suffix = firstToLoad();
    const auto readCounted = [this](const Path& file) {
        // `read` returns nothing for a missing file and for a damaged one alike. Only a file that
        // was there before and is gone after was set aside, and so counts as damaged.
        const bool wasThere = isThere(file);
        auto save = read(file);
        found.damaged += wasThere && !isThere(file) ? 1 : 0;
        return save;
    };
    const Path first = dataFile(suffix);
    const bool wasFirstThere = isThere(first);
    auto save = readCounted(first);
    if (!save) {
        save = readCounted(dataFile(otherSuffix(suffix)));
        // Set only when the named file was absent from the start; one that was there but damaged
        // is counted in `damaged` instead.
        found.isNamedSaveMissing = save && isNamed && !wasFirstThere;
    }
    if (save)
        completedXml = std::make_shared<const std::string>(save->xml);
    readAhead(dataFile(otherSuffix(suffix)));
    return save;
}

std::string SaveFiles::firstToLoad() const
{
    return firstSuffix(folder, isNamed, suffix);
}

// Chooses the file by the same rule as `firstToLoad`, since `read` uses the result only if the
// paths match. Damage is kept as text, and `read` throws it again on its own thread, where the
// file is set aside.
SaveFiles::FirstRead SaveFiles::readFirst(const Place& place)
{
    const std::string named = place.named == backupSuffix ? std::string(backupSuffix) : "";
    FirstRead early{.file = dataFileIn(place.folder, firstSuffix(place.folder, isSoundSuffix(place.named), named))};
    waitWhileReadsStuck();
    early.xml = readFile(early.file);
    try {
        if (early.xml)
            early.parsed.emplace(*early.xml);
    } catch (const GameError& damage) {
        early.damage = damage.what();
    }
    return early;
}

void SaveFiles::readAhead(const Path& file)
{
    if (replaceable.contains(file))
        return;
    // The thread uses the schemes through `this`. Waiting is built in: a future from std::async
    // blocks when destroyed, and `ahead` is the last member, so it goes before the schemes do. The
    // initial data are copied here, before the thread starts.
    ahead = ReadAhead{file, std::async(std::launch::async, [this, file, filled = initial.copy()]() mutable {
                          Parsed parsed{.xml = readFile(file)};
                          try {
                              if (parsed.xml)
                                  parsed.data = GameTables::readSave(
                                      *parsed.xml, std::move(filled), savedScheme, scheme, &parsed.repairs);
                          } catch (const GameError& damage) {
                              parsed.damage = damage.what();
                          }
                          return parsed;
                      })};
}

bool SaveFiles::write(std::shared_ptr<const std::string> xml)
{
    if (refused) {
        failure = refused;
        return false;
    }
    const Path file = dataFile(suffix);
    // The first write to a file must learn what is there: `read` takes the result read ahead if it
    // still holds, and sets a damaged save aside. If the file is still not replaceable after that,
    // nothing is written.
    if (!replaceable.contains(file))
        read(file);
    if (!replaceable.contains(file)) {
        failure = lookInto(file).value_or(WriteFailure{std::make_error_code(std::errc::file_exists), file,
            fmt::format("Could not write {}: a damaged save there could not be set aside", file.string())});
        return false;
    }

    auto text = std::move(xml);
    // Each write waits for the last one queued, so the files are completed in the order of the
    // calls, though each has its own thread. With an empty queue the future is invalid, and
    // waiting on it would be undefined, hence the check in the thread.
    auto before = writing.empty() ? Written() : writing.back().done;
    auto done = std::async(std::launch::async, [file, other = dataFile(otherSuffix(suffix)), text, before] {
        if (before.valid())
            before.wait();
        waitWhileSlow();
        auto failed = replaceFile(file, *text);
        if (!failed)
            forgetLostWrite(other);
        return failed;
    });
    // The suffix is copied, because `switchFile` may change it before the write is settled. The
    // text is moved only now that the thread holds its own share of it.
    writing.push_back({suffix, std::move(text), done.share()});
    return true;
}

bool SaveFiles::settle(bool toTheLast)
{
    using namespace std::chrono_literals;
    bool isSound = true;
    // Without `toTheLast` this stops at the first unfinished write; with it, `get` below blocks.
    while (!writing.empty() && (toTheLast || writing.front().done.wait_for(0s) == std::future_status::ready)) {
        const Writing written = std::move(writing.front());
        writing.pop_front();
        failure = written.done.get();
        // A failed write leaves the preference alone. If "_bak" succeeds and the next write, to
        // Db.xml, fails, the preference stays at "_bak" and the result is false.
        if (!logged(failure) || !preferences().setString(suffixPreference, written.suffix)) {
            isSound = false;
            continue;
        }
        completedXml = written.xml;
        if (isSchemeFileStale)
            writeScheme();
    }
    return isSound;
}

void SaveFiles::switchFile()
{
    suffix = otherSuffix(suffix);
}

Path SaveFiles::dataFile(std::string_view fileSuffix) const
{
    return dataFileIn(folder, fileSuffix);
}

// A missing file or folder is no failure here, only one that the system will not let us examine.
// The link itself is examined, not its target.
std::optional<WriteFailure> SaveFiles::lookInto(const Path& file) const
{
    std::error_code error;
    std::ignore = std::filesystem::symlink_status(file, error);
    // A file in the place of the folder holds no saves either; it stands in the way of the first write.
    if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return std::nullopt;
    return WriteFailure{error, folder, fmt::format("Could not look into {}: {}", folder.string(), error.message())};
}

std::optional<SaveFiles::Save> SaveFiles::read(const Path& file)
{
    // Nothing that cannot be looked at is taken for missing, and written over.
    if (auto unreadable = lookInto(file)) {
        if (!found.unreadable)
            logError("{}", unreadable->text);
        found.unreadable = std::move(unreadable);
        return std::nullopt;
    }
    // The game's own data were read apart, so that a fault in them is never taken for damage to a save.
    CustomXMLStorage filled = initial.copy();
    std::optional<Save> save;
    try {
        Parsed parsed;
        std::optional<CustomXMLStorage> parsedFirst;
        // The early read serves once; `exchange` empties it, so a later `read` of the same file
        // goes to the disk.
        if (first && first->file == file) {
            FirstRead early = *std::exchange(first, std::nullopt);
            parsed = {.xml = std::move(early.xml), .damage = std::move(early.damage)};
            parsedFirst = std::move(early.parsed);
        } else {
            waitWhileReadsStuck();
            parsed.xml = readFile(file);
        }
        // What was read ahead counts only if the file is still as it was then.
        if (ahead && ahead->file == file) {
            // `get` waits for the thread to finish. If the text differs, its result is dropped and
            // the new text is parsed below.
            if (Parsed early = std::exchange(ahead, std::nullopt)->parsed.get(); early.xml == parsed.xml)
                parsed = std::move(early);
        }
        // Damage found on another thread joins the path of damage found here, and the file is set
        // aside below.
        if (!parsed.damage.empty())
            throw GameError(parsed.damage);
        if (parsed.data) {
            save = Save{std::move(*parsed.data), std::move(*parsed.xml), std::move(parsed.repairs)};
        } else if (parsed.xml) {
            std::vector<std::string> repairs;
            auto data = parsedFirst
                ? GameTables::readSave(std::move(*parsedFirst), std::move(filled), savedScheme, scheme, &repairs)
                : GameTables::readSave(*parsed.xml, std::move(filled), savedScheme, scheme, &repairs);
            save = Save{std::move(data), std::move(*parsed.xml), std::move(repairs)};
        } else if (isThere(file))
            throw GameError("it cannot be read");
    } catch (const GameError& damage) {
        if (!setAside(file, damage.what()))
            return std::nullopt;
    }
    // Reached when the file is sound, missing or successfully set aside, so replacing it loses no
    // damaged save.
    replaceable.insert(file);
    return save;
}

void SaveFiles::readScheme()
{
    // `savedScheme` changes only if the parsing succeeds; otherwise it keeps the game's scheme
    // from the constructor, and the file is replaced at once.
    try {
        savedScheme = DbScheme(CustomXMLStorage(readFile(folder / schemeFileName).value_or("")));
        // An older build's scheme explains its saves, so it stays until there is a newer save.
        isSchemeFileStale = savedScheme != scheme;
    } catch (const GameError&) {
        writeScheme();
    }
}

void SaveFiles::writeScheme()
{
    const Path file = folder / schemeFileName;
    schemeWriteFailure = replaceFile(file, Resources::textIn(content, "DbScheme").value_or(""));
    // After a failure the file stays stale, so `settle` tries again after the next completed save.
    isSchemeFileStale = !logged(schemeWriteFailure);
}

} // namespace vantor
