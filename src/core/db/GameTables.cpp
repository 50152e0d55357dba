#include "core/db/GameTables.h"

#include "core/Numbers.h"
#include "core/db/EnemyState.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <span>

namespace vantor::GameTables {
namespace {

enum class Rows { One, Fixed, Any };

struct SavedTable {
    std::string_view name;
    Rows rows = Rows::Any;
    std::vector<std::string_view> numbers{};
    std::string_view key = "name"; ///< Tells fixed rows apart.
};

/// The tables that belong to a save. All others are catalogs.
const std::vector<SavedTable> savedTables{
    {"system", Rows::One, {"db_version"}},
    {"settings", Rows::One, {"difficulty", "tutor_prgrs", "sound", "music", "resol_w", "resol_h"}},
    {"character", Rows::One,
        {"health", "max_health", "food", "max_food", "hunge_factor", "hunge_to_health_factor", "attack_factor",
            "damage"}},
    {"character_specs", Rows::One,
        {"speed", "dexterity", "strength", "accuracy", "free_skill_points", "level_num", "experience_points",
            "experience_points_max", "claim_reward_progress", "speed_factor", "dexterity_factor", "strength_factor",
            "accuracy_factor", "weapon_bonus_factor", "double_weapon_factor", "tripple_weapon_factor"}},
    {"home_progress", Rows::One,
        {"bed", "table", "door", "kitchen", "rose", "bed_max", "table_max", "door_max", "kitchen_max"}},
    {"perks", Rows::Fixed},
    {"dictaphone", Rows::Fixed, {"en", "ru"}},
    {"cutscenes", Rows::Fixed},
    {"achievement_vars", Rows::Fixed},
    {"achievements", Rows::Fixed, {}, "id"},
    {"character_inventory", Rows::Any, {"count"}},
    {"room_objects", Rows::Any, {"floor_index", "x", "y"}},
    {"floors"},
    {"journal"},
    {"craft"},
    {"quests"},
};

/// The achievements service restores this one.
constexpr std::string_view optionalTable = "achievements";

/// A bound of a number: a figure, another field of its record, or the field's value in the game's own data.
struct Limit {
    float figure = 0;
    std::string_view field{};
    bool isTheGames = false;
};

constexpr Limit unbounded{std::numeric_limits<float>::max()};
/// Far beyond any run, and far enough below the largest int that sums on it cannot overflow.
constexpr float largestWhole = 1e9f;
/// How far from its room's origin a thing may stand.
constexpr float roomReach = 5000;
constexpr Limit theGames{.isTheGames = true};

/// A field that holds one of a few names, for the things of one type (of `object_storage`). Any other name becomes
/// the kind's `base_state`, as a thing of that kind starts.
struct Names {
    std::span<const std::string_view> among;
    std::string_view ofType;
};

/// The range of a stored number, and whether it is whole, or the names that a field may hold. A bound that is a
/// field comes before it in this list.
struct FieldRange {
    std::string_view table;
    std::string_view field;
    bool isWhole = false;
    Limit lowest{};
    Limit highest = unbounded;
    std::optional<Names> names{};
};

Limit field(std::string_view name)
{
    return {.field = name};
}

/// The numbers of a save that the rules bound. The whole ones are also written as the game writes them, since the
/// difficulty and the penthouse's levels name records and pictures. A threshold of no experience would fill levels for
/// ever, and a maximum of no health or food leaves nothing to live on.
const std::vector<FieldRange> fieldRanges{
    {"settings", "difficulty", true, {0}, {4}},
    {"settings", "sound", true, {0}, {100}},
    {"settings", "music", true, {0}, {100}},
    // The figures that nothing in a run changes are bounded far beyond the game's own, so that tuning has room, but
    // not so far that a meal or a room entered can be won or lost by them alone. Health beyond the perks' 150 is
    // the player's own affair.
    {"character", "max_health", false, {1}, {1e6f}},
    {"character", "health", false, {0}, field("max_health")},
    {"character", "max_food", false, {1}, {1000}},
    {"character", "food", false, {0}, field("max_food")},
    {"character", "hunge_factor", false, {0}, {10}},
    {"character", "hunge_to_health_factor", false, {0}, {10}},
    {"character", "attack_factor", false, {0}, {10}},
    {"character", "damage", false, {0}, {1000}},
    {"character_specs", "experience_points_max", true, {1}},
    {"character_specs", "experience_points", true, {0}},
    {"character_specs", "level_num", true, {1}},
    {"character_specs", "free_skill_points", true, {0}},
    {"character_specs", "speed", true, {0}},
    {"character_specs", "dexterity", true, {0}},
    {"character_specs", "strength", true, {0}},
    {"character_specs", "accuracy", true, {0}},
    {"character_specs", "claim_reward_progress", true, {0}},
    // Below nothing, a hero never strikes twice or never dodges, which costs the run no more than that.
    {"character_specs", "speed_factor", false, {-1}, {10}},
    {"character_specs", "dexterity_factor", false, {-1}, {10}},
    {"character_specs", "strength_factor", false, {0}, {10}},
    {"character_specs", "accuracy_factor", false, {0}, {10}},
    {"character_specs", "weapon_bonus_factor", false, {0}, {10}},
    {"character_specs", "double_weapon_factor", false, {0}, {10}},
    {"character_specs", "tripple_weapon_factor", false, {0}, {10}},
    {"character_inventory", "count", true, {1}},
    // Nothing in a run changes the highest levels, or the vase's.
    {"home_progress", "bed_max", true, {1}, theGames},
    {"home_progress", "table_max", true, {1}, theGames},
    {"home_progress", "door_max", true, {1}, theGames},
    {"home_progress", "kitchen_max", true, {1}, theGames},
    {"home_progress", "bed", true, {1}, field("bed_max")},
    {"home_progress", "table", true, {1}, field("table_max")},
    {"home_progress", "door", true, {1}, field("door_max")},
    {"home_progress", "kitchen", true, {1}, field("kitchen_max")},
    {"home_progress", "rose", true, {0}, theGames},
    // Well beyond the walls of any room, which the rules place things within.
    {"room_objects", "x", false, {-roomReach}, {roomReach}},
    {"room_objects", "y", false, {-roomReach}, {roomReach}},
    {"room_objects", "state", false, {}, unbounded, Names{EnemyState::all, "enemies"}},
};

/// The penthouse's record comes first, then those of floors 99 to 1.
constexpr int towerHeight = 100;
constexpr std::string_view penthouseName = "Home";

const SavedTable* findSavedTable(std::string_view name)
{
    const auto found = std::ranges::find(savedTables, name, &SavedTable::name);
    return found == savedTables.end() ? nullptr : &*found;
}

void requireNumber(std::string_view table, std::string_view field, const std::string& text)
{
    if (!Converter::tryParseFloat(text))
        throw GameError(fmt::format("{}.{} holds \"{}\", not a number", table, field, text));
}

void checkNumbers(const SavedTable& rules, const CustomXMLNode& record)
{
    for (const std::string_view field : rules.numbers)
        requireNumber(rules.name, field, record.attribute(field));
    // These hold counters, but for one flag.
    if (rules.name == "achievement_vars" && record.attribute("name") != "vegan_flag")
        requireNumber(rules.name, "value", record.attribute("value"));
}

const CustomXMLNode* findRow(const SavedTable& rules, const CustomXMLNode& table, const CustomXMLNode& like)
{
    for (const auto& row : table.childNodes) {
        if (rules.rows == Rows::One || row->attribute(rules.key) == like.attribute(rules.key))
            return row.get();
    }
    return nullptr;
}

void addNewFields(const SavedTable& rules, CustomXMLNode& table, const CustomXMLNode& initial, const DbScheme& saved)
{
    for (const auto& initialRow : initial.childNodes) {
        for (const auto& [field, text] : *initialRow->attributes) {
            if (saved.has(rules.name, field))
                continue;
            for (const auto& row : table.childNodes) {
                if (findRow(rules, initial, *row) != initialRow.get() || findAttribute(*row->attributes, field))
                    continue;
                auto fields = std::make_shared<Attributes>(*row->attributes);
                fields->emplace_back(field, text);
                row->attributes = std::move(fields);
            }
        }
    }
}

void addNewRows(const SavedTable& rules, CustomXMLNode& table, const CustomXMLNode& initial)
{
    for (const auto& row : initial.childNodes) {
        if (!findRow(rules, table, *row))
            table.appendChild(row);
    }
}

void fitRecords(CustomXMLNode& table, const DbScheme& scheme)
{
    for (const auto& record : table.childNodes)
        record->attributes = scheme.fit(table.nodeName, std::move(record->attributes));
}

std::string floorNameAt(size_t position)
{
    return position == 0 ? std::string(penthouseName) : fmt::format("floor_{}", towerHeight - position);
}

/// A run stands on a whole tower with things in it. The floors are written from the top down, so a store whose tower
/// stops short of the lobby is of an opening cut short, and holds no run; but no floor may be missing or misplaced.
void checkTower(const CustomXMLStorage& data)
{
    const auto& floors = data.require("floors").childNodes;
    const bool hasObjects = !data.require("room_objects").childNodes.empty();
    if (floors.empty() && hasObjects)
        throw GameError("the tower has no floors");
    if (floors.size() > towerHeight)
        throw GameError(fmt::format("the tower has {} floors, not {}", floors.size(), towerHeight));
    for (size_t i = 0; i < floors.size(); ++i) {
        if (const std::string& name = floors[i]->attribute("name"); name != floorNameAt(i))
            throw GameError(fmt::format("the tower has \"{}\" where \"{}\" belongs", name, floorNameAt(i)));
    }
    if (floors.size() == towerHeight && !hasObjects)
        throw GameError("the tower holds nothing");
}

/// A room holds no more than the rules could furnish it with, and what play adds: a save that says otherwise would
/// take minutes to build, and make every frame crawl.
void checkRooms(const CustomXMLNode& things)
{
    std::map<std::pair<std::string_view, std::string_view>, size_t> counts;
    for (const auto& thing : things.childNodes) {
        const auto place
            = std::pair<std::string_view, std::string_view>(thing->attribute("floor_index"), thing->attribute("room"));
        if (++counts[place] > mostRecordsInRoom)
            throw GameError(fmt::format(
                "the {} room of floor {} holds more than {} things", place.second, place.first, mostRecordsInRoom));
    }
}

/// The first of a field written twice stands, as the scheme takes it.
void noteRepeatedFields(const CustomXMLNode& table, std::vector<std::string>* repairs)
{
    std::map<std::string_view, size_t> repeated;
    for (const auto& record : table.childNodes) {
        const Attributes& fields = *record->attributes;
        for (size_t i = 1; i < fields.size(); ++i) {
            const auto earlier = fields.begin() + static_cast<std::ptrdiff_t>(i);
            if (std::find_if(fields.begin(), earlier, [&](const auto& field) { return field.first == earlier->first; })
                != earlier)
                ++repeated[earlier->first];
        }
    }
    for (const auto& [field, times] : repeated) {
        std::string warning = fmt::format(
            "The save holds {}.{} twice in {} of its records; the first of each is kept", table.nodeName, field, times);
        if (repairs)
            repairs->push_back(std::move(warning));
        else
            logWarning("{}", warning);
    }
}

float valueOf(const Limit& limit, std::string_view field, const CustomXMLNode& record, const CustomXMLNode* games)
{
    if (limit.isTheGames)
        return games ? Converter::tryParseFloat(games->attribute(field)).value_or(unbounded.figure) : unbounded.figure;
    if (!limit.field.empty())
        return Converter::tryParseFloat(record.attribute(limit.field)).value_or(unbounded.figure);
    return limit.figure;
}

void replaceField(CustomXMLNode& record, std::string_view field, std::string text)
{
    auto fields = std::make_shared<Attributes>(*record.attributes);
    setAttribute(*fields, field, std::move(text));
    record.attributes = std::move(fields);
}

const CustomXMLNode* findRecord(const CustomXMLNode& table, std::string_view field, std::string_view value)
{
    const auto found = std::ranges::find_if(
        table.childNodes, [field, value](const auto& record) { return record->attribute(field) == value; });
    return found == table.childNodes.end() ? nullptr : found->get();
}

/// The kind of a room's thing, in the game's own catalog.
const CustomXMLNode* kindOf(const CustomXMLNode& thing, const CustomXMLStorage& initial)
{
    const CustomXMLNode* kinds = initial.find("object_storage");
    return kinds ? findRecord(*kinds, "name", thing.attribute("name")) : nullptr;
}

void keepAmongNames(const FieldRange& range, CustomXMLNode& record, const CustomXMLStorage& initial)
{
    const std::string& text = record.attribute(range.field);
    if (std::ranges::count(range.names->among, text) > 0)
        return;
    const CustomXMLNode* kind = kindOf(record, initial);
    if (!kind || kind->attribute("type") != range.names->ofType)
        return;
    const std::string fallback = kind->attribute("base_state");
    logWarning("The save holds \"{}\" for {}.{} of a {}, which names no such state; it is now {}", text, range.table,
        range.field, record.attribute("name"), fallback);
    replaceField(record, range.field, fallback);
}

void keepInRange(const FieldRange& range, CustomXMLNode& record, const CustomXMLNode* games)
{
    const std::string& text = record.attribute(range.field);
    const std::optional<float> stored = Converter::tryParseFloat(text);
    if (!stored)
        return;
    const float lowest = valueOf(range.lowest, range.field, record, games);
    float highest = std::max(lowest, valueOf(range.highest, range.field, record, games));
    if (range.isWhole)
        highest = std::min(highest, largestWhole);
    float value = std::clamp(*stored, lowest, highest);
    if (range.isWhole)
        value = static_cast<float>(roundToInt(value));
    // A whole number names records and pictures, and so is written as the game writes it.
    const std::string fitting = range.isWhole ? std::to_string(roundToInt(value))
        : value == *stored                    ? text
                                              : floatText(value);
    if (fitting == text)
        return;
    if (value != *stored) {
        const std::string bounds = highest >= largestWhole
            ? fmt::format("at least {}", floatText(lowest))
            : fmt::format("from {} to {}", floatText(lowest), floatText(highest));
        logWarning("The save holds \"{}\" for {}.{}, which must be {}; it is now {}", text, range.table, range.field,
            bounds, fitting);
    }
    replaceField(record, range.field, fitting);
}

constexpr std::string_view questNotStarted = "0";
constexpr std::string_view questFinished = "finished";
constexpr std::string_view gotoPrefix = "goto_";
constexpr std::string_view enemyCode = "enemy";
constexpr std::array questNameStarts{std::string_view("quest_"), std::string_view("special_")};

std::optional<int> wholeNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "l_45", as the quests name a side or center room of the tower. Whatever follows a further "_" is left unread.
bool namesARoom(std::string_view text)
{
    if (text.size() < 3 || std::string_view("lrc").find(text[0]) == std::string_view::npos || text[1] != '_')
        return false;
    const std::optional<int> floor = wholeNumber(text.substr(2, text.find('_', 2) - 2));
    return floor && *floor >= 1 && *floor < towerHeight;
}

bool isQuestName(std::string_view name)
{
    return std::ranges::any_of(questNameStarts, [name](std::string_view start) { return name.starts_with(start); });
}

/// A special quest takes its object's room into its name as it starts: "l_45_special_dead_man".
std::string_view questOf(std::string_view name)
{
    for (const std::string_view start : questNameStarts) {
        if (const size_t found = name.find(start); found != std::string_view::npos)
            return name.substr(found);
    }
    return name;
}

/// What leads a running quest to no room of the tower, so that it could never pay: "" when nothing does.
std::string questFault(const CustomXMLNode& quest)
{
    const std::string& name = quest.attribute("name");
    if (!isQuestName(name) && !namesARoom(name))
        return fmt::format("its name \"{}\" names no room", name);
    const std::optional<int> step = wholeNumber(quest.attribute("state"));
    if (!step || *step < 1)
        return fmt::format("its step \"{}\" is no step", quest.attribute("state"));
    // The rooms of the steps taken are filled in, those ahead may still be blanks; a monster's step goes by the room
    // of the step before it.
    const auto codeAt
        = [&quest](int number) -> const std::string& { return quest.attribute(fmt::format("a{}", number)); };
    const auto isSoundGoto = [](std::string_view code) {
        return code.starts_with(gotoPrefix) && namesARoom(code.substr(gotoPrefix.size()));
    };
    for (int taken = 1; taken <= *step; ++taken) {
        if (const std::string& code = codeAt(taken); code.starts_with(gotoPrefix) && !isSoundGoto(code))
            return fmt::format("\"{}\" leads to no room of the tower", code);
    }
    if (codeAt(*step).find(enemyCode) != std::string::npos && !isSoundGoto(codeAt(*step - 1)))
        return fmt::format("its monster's room \"{}\" is no room of the tower", codeAt(*step - 1));
    return "";
}

/// A quest is there once, and a running one leads to rooms of the tower; one that does not starts afresh, as the
/// game has it, since it could only stand in the way of the others.
void keepQuestsSound(CustomXMLNode& quests, const CustomXMLNode* initialQuests)
{
    std::set<std::string, std::less<>> met;
    std::erase_if(quests.childNodes, [&met](const auto& quest) {
        const std::string_view name = questOf(quest->attribute("name"));
        if (met.emplace(name).second)
            return false;
        logWarning("The save holds the quest \"{}\" twice; the first is kept", name);
        return true;
    });
    for (auto& quest : quests.childNodes) {
        const std::string& state = quest->attribute("state");
        if (state == questNotStarted || state == questFinished)
            continue;
        const std::string fault = questFault(*quest);
        if (fault.empty())
            continue;
        const std::string name(questOf(quest->attribute("name")));
        if (const CustomXMLNode* own = initialQuests ? findRecord(*initialQuests, "name", name) : nullptr) {
            logWarning("The save's quest \"{}\" cannot go on, as {}; it starts afresh", name, fault);
            quest->attributes = own->attributes;
        } else {
            logWarning("The save's quest \"{}\" cannot go on, as {}; it is set aside", name, fault);
            replaceField(*quest, "state", std::string(questFinished));
        }
    }
}

} // namespace

CustomXMLStorage initialData(const DbScheme& scheme, const Path& dataFolder)
{
    auto data = CustomXMLStorage::fromResource("Db", dataFolder);
    for (const auto& table : data.tables)
        fitRecords(*table, scheme);
    return data;
}

CustomXMLStorage readSave(std::string_view xml, CustomXMLStorage initial, const DbScheme& savedScheme,
    const DbScheme& scheme, std::vector<std::string>* repairs)
{
    return readSave(CustomXMLStorage(xml), std::move(initial), savedScheme, scheme, repairs);
}

CustomXMLStorage readSave(CustomXMLStorage save, CustomXMLStorage initial, const DbScheme& savedScheme,
    const DbScheme& scheme, std::vector<std::string>* repairs)
{
    CustomXMLStorage data = std::move(initial);
    if (!save.find(optionalTable))
        std::erase_if(data.tables, [](const auto& table) { return table->nodeName == optionalTable; });

    for (const auto& table : data.tables) {
        const std::string& name = table->nodeName;
        if (!save.find(name) && !savedScheme.has(name))
            continue;
        CustomXMLNode& saved = save.require(name);
        const SavedTable* rules = findSavedTable(name);
        if (!rules)
            continue;
        if (rules->rows == Rows::One && saved.childNodes.empty())
            throw GameError(fmt::format("no record in \"{}\"", name));

        if (name == "room_objects")
            checkRooms(saved);
        noteRepeatedFields(saved, repairs);
        addNewFields(*rules, saved, *table, savedScheme);
        if (rules->rows == Rows::Fixed)
            addNewRows(*rules, saved, *table);
        fitRecords(saved, scheme);
        for (const auto& record : saved.childNodes)
            checkNumbers(*rules, *record);
        *table = std::move(saved);
    }
    checkTower(data);
    return data;
}

void keepInRange(CustomXMLStorage& data, const CustomXMLStorage& initial)
{
    if (CustomXMLNode* quests = data.find("quests"))
        keepQuestsSound(*quests, initial.find("quests"));
    for (const FieldRange& range : fieldRanges) {
        const CustomXMLNode* table = data.find(range.table);
        const CustomXMLNode* games = initial.find(range.table);
        if (!table)
            continue;
        for (const auto& record : table->childNodes) {
            if (range.names)
                keepAmongNames(range, *record, initial);
            else
                keepInRange(
                    range, *record, games && !games->childNodes.empty() ? games->childNodes.front().get() : nullptr);
        }
    }
}

std::shared_ptr<const Attributes> withSoundNumbers(std::string_view table, std::shared_ptr<const Attributes> fields)
{
    const SavedTable* rules = findSavedTable(table);
    if (!rules)
        return fields;
    CustomXMLNode record{{}, std::move(fields), {}};
    for (const std::string_view field : rules->numbers) {
        if (!record.attribute(field).empty())
            continue;
        auto filled = std::make_shared<Attributes>(*record.attributes);
        setAttribute(*filled, field, "0");
        record.attributes = std::move(filled);
    }
    checkNumbers(*rules, record);
    return record.attributes;
}

} // namespace vantor::GameTables
