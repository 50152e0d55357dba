#include "core/db/DbManager.h"

#include "core/db/GameTables.h"
#include "core/db/SaveFiles.h"
#include "engine/Runtime.h"
#include "platform/Log.h"

#include <algorithm>
#include <future>
#include <thread>
#include <utility>

namespace vantor {

struct DbManager::State {
    explicit State(SaveFiles::Place place)
        : scheme(CustomXMLStorage::fromResource("DbScheme", place.content))
        , initial(GameTables::initialData(scheme, place.content))
        , files(scheme, initial, std::move(place))
    {
    }
    State(SaveFiles::Place place, WriteFailure refusal)
        : scheme(CustomXMLStorage::fromResource("DbScheme", place.content))
        , initial(GameTables::initialData(scheme, place.content))
        , files(scheme, initial, std::move(place), std::move(refusal))
    {
    }

    DbScheme scheme;
    /// Read once: every new game starts from a copy.
    const CustomXMLStorage initial;
    SaveFiles files;
    CustomXMLStorage data;
    /// The text last serialised, shared with the thread that writes it.
    std::shared_ptr<const std::string> document = std::make_shared<const std::string>();
    Attributes criteria;
    std::string distinctField;
    bool isSaveEnd = false;
    bool isHeld = false;
    /// The working tree is exactly what the last completed write put on disk, in the file that the preference names.
    bool isWrittenAsIs = false;
    bool isFromSave = false;
    /// The text of each table, and of each record, that has not changed since it was last written.
    CustomXMLStorage::TableTexts tableTexts;
    CustomXMLStorage::RecordTexts recordTexts;
    /// Those of the initial data, written on a thread of their own, for the first save of every new game.
    std::shared_future<CustomXMLStorage::TableTexts> initialTexts = std::async(std::launch::async, [this] {
        CustomXMLStorage::TableTexts texts;
        CustomXMLStorage::RecordTexts records; // Of the initial data's own records, which no game shares.
        initial.getXML(texts, records);
        return texts;
    });

    void changed(std::string_view table)
    {
        isWrittenAsIs = false;
        if (const auto found = tableTexts.find(table); found != tableTexts.end())
            tableTexts.erase(found);
    }
    /// Before the record changes or leaves its table, since another may take its place in memory.
    void changed(std::string_view table, const CustomXMLNode& record)
    {
        changed(table);
        recordTexts.erase(&record);
    }
    void changedAll()
    {
        isWrittenAsIs = false;
        tableTexts.clear();
        recordTexts.clear();
    }

    /// A new game's tables and their texts.
    struct Fresh {
        CustomXMLStorage data;
        CustomXMLStorage::TableTexts texts;
    };
    /// What a new game leaves of the last one.
    struct Leftovers {
        CustomXMLStorage data;
        CustomXMLStorage::TableTexts tableTexts;
        CustomXMLStorage::RecordTexts recordTexts;
    };
    /// Made on a thread ahead of the new game that takes it, as the last one's leftovers are freed there: a game's end
    /// has enough to do in its frame.
    std::future<Fresh> fresh = prepareFresh({});

    std::future<Fresh> prepareFresh(Leftovers leftovers)
    {
        return std::async(std::launch::async, [this, texts = initialTexts, leftovers = std::move(leftovers)]() mutable {
            leftovers = {};
            return Fresh{initial.copy(), texts.get()};
        });
    }

    /// All that opening the store does, on any thread: the files read, checked and repaired.
    static std::unique_ptr<State> open(SaveFiles::Place place, std::future<SaveFiles::FirstRead>* first = nullptr);

    std::shared_ptr<const Attributes> storable(const DbObject& copy) const
    {
        return GameTables::withSoundNumbers(copy.table, scheme.fit(copy.table, copy.fields));
    }
};

/// The store opened on a thread of its own, ahead of the frame that first asks for it, which then takes it in.
class DbManager::Opening {
public:
    Opening() = default;
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    /// An opening that the game ends before taking it in is waited for, as long as the frame would have waited, so that
    /// it has done with the saves' folder, where it may write the scheme, when the game has.
    ~Opening()
    {
        if (opened.valid())
            opened.wait_for(SaveFiles::longestOpening());
    }

    /// Does nothing once the store is open, or while it is being opened.
    void start()
    {
        if (isTaken || opened.valid())
            return;
        place = SaveFiles::Place::here();
        std::promise<Opened> promise;
        opened = promise.get_future();
        // Not joined: a read that never ends must not hold up the end of the game either. The work touches nothing
        // but its own, and the files.
        std::thread([promise = std::move(promise), here = place]() mutable {
            try {
                HeldLog held;
                // The save is parsed beside the game's own data, which a save fills in.
                auto first = std::async(std::launch::async, [here] { return SaveFiles::readFirst(here); });
                auto state = State::open(std::move(here), &first);
                promise.set_value({std::move(state), held.take()});
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }).detach();
    }

    /// The opened store, waiting for it if need be; opened on the spot when no opening was started. A failure of the
    /// opening is thrown here, as it would have been on the spot.
    std::unique_ptr<State> take()
    {
        isTaken = true;
        if (!opened.valid())
            return State::open(SaveFiles::Place::here());
        if (opened.wait_for(SaveFiles::longestOpening()) == std::future_status::timeout) {
            opened = {};
            return givenUp();
        }
        Opened result = opened.get();
        for (const LogLine& line : result.log)
            writeLog(line);
        return std::move(result.state);
    }

private:
    struct Opened {
        std::unique_ptr<State> state;
        std::vector<LogLine> log;
    };

    /// The saves are left as they are for the session, and the game starts from its own data: the player hears of it
    /// as of a folder that cannot be looked into.
    std::unique_ptr<State> givenUp()
    {
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(SaveFiles::longestOpening());
        WriteFailure refusal{std::make_error_code(std::errc::timed_out), place.folder,
            fmt::format("Could not read the saves in {}: they were still being read after {} s; the game starts "
                        "afresh and leaves them as they are",
                place.folder.string(), waited.count())};
        auto state = std::make_unique<State>(place, std::move(refusal));
        state->data = state->initial.copy();
        state->document = std::make_shared<const std::string>(state->data.getXML());
        return state;
    }

    SaveFiles::Place place;
    std::future<Opened> opened;
    bool isTaken = false;
};

std::unique_ptr<DbManager::State> DbManager::State::open(
    SaveFiles::Place place, std::future<SaveFiles::FirstRead>* first)
{
    auto state = std::make_unique<State>(std::move(place));
    if (first)
        state->files.takeFirstRead(first->get());
    if (auto save = state->files.load()) {
        for (const std::string& repair : save->repairs)
            logWarning("{}", repair);
        state->data = std::move(save->data);
        GameTables::keepInRange(state->data, state->initial);
        state->isFromSave = true;
        state->document = std::make_shared<const std::string>(std::move(save->xml));
    } else {
        state->data = state->initial.copy();
        state->document = std::make_shared<const std::string>(state->data.getXML());
    }
    return state;
}

DbManager::DbManager()
    : state(service<Opening>().take())
{
    // The first save is written from here, where the preferences that name it live.
    if (!state->isFromSave)
        state->files.write(state->document);
}

void DbManager::openAhead()
{
    try {
        service<Opening>().start();
    } catch (const std::system_error& error) {
        logWarning("The store is opened when first needed, as no thread could be started for it: {}", error.what());
    }
}

DbManager::~DbManager() = default;

DbManager& DbManager::instance()
{
    return service<DbManager>();
}

void DbManager::addEqualCriteria(std::string_view field, std::string_view value)
{
    if (!findAttribute(state->criteria, field))
        state->criteria.emplace_back(field, value);
}

void DbManager::setDistinctField(std::string_view field)
{
    state->distinctField = field;
}

std::vector<DbObject> DbManager::fetch(std::string_view table)
{
    const Attributes criteria = std::exchange(state->criteria, {});
    const std::string distinctField = std::exchange(state->distinctField, {});
    if (table.empty())
        return {};

    const CustomXMLNode& records = state->data.require(table);
    std::set<std::string_view> valuesMet;
    std::vector<DbObject> copies;
    for (size_t i = 0; i < records.childNodes.size(); ++i) {
        const CustomXMLNode& record = *records.childNodes[i];
        if (!distinctField.empty() && !valuesMet.insert(record.attribute(distinctField)).second)
            continue;
        const auto isMet = [&record](const auto& wanted) { return record.attribute(wanted.first) == wanted.second; };
        if (std::ranges::all_of(criteria, isMet))
            copies.push_back(copyOf(records, i));
    }
    return copies;
}

std::vector<DbObject> DbManager::fetch(std::string_view table, std::string_view field, std::string_view value)
{
    addEqualCriteria(field, value);
    return fetch(table);
}

std::optional<DbObject> DbManager::getDataFromTable(
    std::string_view table, std::string_view field, std::string_view value)
{
    auto copies = fetch(table, field, value);
    if (copies.empty())
        return std::nullopt;
    return std::move(copies.front());
}

DbObject DbManager::require(std::string_view table, std::string_view field, std::string_view value)
{
    if (auto copy = getDataFromTable(table, field, value))
        return std::move(*copy);
    throw GameError(fmt::format("No record of \"{}\" has the {} \"{}\"", table, field, value));
}

DbObject DbManager::first(std::string_view table) const
{
    if (count(table) == 0)
        throw GameError(fmt::format("The table \"{}\" is empty", table));
    return copyOf(state->data.require(table), 0);
}

size_t DbManager::count(std::string_view table) const
{
    return state->data.require(table).childNodes.size();
}

DbObject DbManager::copyOf(const CustomXMLNode& table, size_t index) const
{
    DbObject copy(table.nodeName);
    copy.record = table.childNodes[index];
    copy.fields = table.childNodes[index]->attributes;
    copy.position = static_cast<int>(index);
    return copy;
}

void DbManager::insert(DbObject& copy, bool toEnd)
{
    CustomXMLNode& table = state->data.require(copy.table);
    const auto record = std::make_shared<CustomXMLNode>(CustomXMLNode{"record", state->storable(copy), {}});
    state->changed(copy.table);
    if (toEnd)
        table.appendChild(record);
    else
        table.insertChild(record);

    if (copy.isStored()) {
        logError("WARNING! Attempt to set unsigned integer index of an existing DbObject.");
        return;
    }
    copy.record = record;
    copy.position = toEnd ? static_cast<int>(table.childNodes.size()) - 1 : 0;
}

void DbManager::save(const DbObject& copy)
{
    if (const auto record = copy.record.lock()) {
        state->changed(copy.table, *record);
        record->attributes = state->storable(copy);
    }
}

void DbManager::remove(DbObject& copy)
{
    copy.position = DbObject::notStored;
    const auto record = copy.record.lock();
    if (!record)
        return;
    CustomXMLNode& table = state->data.require(copy.table);
    if (const auto found = std::ranges::find(table.childNodes, record); found != table.childNodes.end()) {
        state->changed(copy.table, *record);
        table.removeChildAt(static_cast<size_t>(found - table.childNodes.begin()));
    }
}

void DbManager::clearTable(std::string_view table)
{
    CustomXMLNode& records = state->data.require(table);
    for (const auto& record : records.childNodes)
        state->changed(table, *record);
    records.childNodes.clear();
}

std::vector<std::string> DbManager::getTables() const
{
    std::vector<std::string> names;
    for (const auto& table : state->data.tables)
        names.push_back(table->nodeName);
    return names;
}

bool DbManager::hasTable(std::string_view table) const
{
    return state->data.find(table) != nullptr;
}

const std::vector<std::string>& DbManager::getTableFields(std::string_view table) const
{
    static const std::vector<std::string> none;
    return table.empty() ? none : state->scheme.fieldsOf(table);
}

void DbManager::save(SaveMoment moment)
{
    flush();
    if (moment == SaveMoment::pause || moment == SaveMoment::quit)
        finishWriting();
}

bool DbManager::flush()
{
    if (state->isHeld)
        return true;
    // Ending a scene flushes more than once; the same text need not be built and synced to disk again.
    if (state->isWrittenAsIs)
        return true;
    state->document = std::make_shared<const std::string>(state->data.getXML(state->tableTexts, state->recordTexts));
    if (Runtime::current().options().checksKeptResults && *state->document != state->data.getXML())
        logError("The store's kept text differs from the store");
    const bool isWritten = state->files.write(state->document);
    state->isSaveEnd |= isWritten;
    state->isWrittenAsIs = isWritten;
    return isWritten;
}

void DbManager::holdWrites(bool isHeld)
{
    state->isHeld = isHeld;
}

bool DbManager::finishWriting()
{
    const bool isSound = state->files.settle(true);
    state->isWrittenAsIs &= isSound;
    return isSound;
}

void DbManager::Update()
{
    state->isWrittenAsIs &= state->files.settle(false);
    if (std::exchange(state->isSaveEnd, false))
        state->files.switchFile();
}

const std::optional<WriteFailure>& DbManager::writeFailure() const
{
    return state->files.writeFailure();
}

bool DbManager::isWriting() const
{
    return state->files.isWriting();
}

const std::string& DbManager::endName() const
{
    return state->files.endName();
}

const SaveFindings& DbManager::savesAtStart() const
{
    return state->files.findings();
}

const std::optional<WriteFailure>& DbManager::schemeFailure() const
{
    return state->files.schemeFailure();
}

bool DbManager::isFromSave() const
{
    return state->isFromSave;
}

const std::string& DbManager::storage() const
{
    return *state->document;
}

const std::string& DbManager::savedDocument() const
{
    return state->files.completed();
}

void DbManager::loadWithOutsideSaves(std::string_view document)
{
    state->data = GameTables::readSave(document, state->initial.copy(), state->scheme, state->scheme);
    state->changedAll();
    flush();
}

void DbManager::deleteAllUserData(const std::function<void()>& carryOver)
{
    state->criteria.clear();
    State::Fresh fresh = state->fresh.get();
    State::Leftovers last{std::exchange(state->data, std::move(fresh.data)),
        std::exchange(state->tableTexts, std::move(fresh.texts)), std::exchange(state->recordTexts, {})};
    state->isWrittenAsIs = false;
    try {
        if (carryOver)
            carryOver();
    } catch (...) {
        state->data = std::move(last.data);
        state->changedAll();
        state->fresh = state->prepareFresh({});
        throw;
    }
    state->fresh = state->prepareFresh(std::move(last));
    flush();
}

} // namespace vantor
