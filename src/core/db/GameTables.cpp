#include "core/db/GameTables.h"

#include "core/Numbers.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <algorithm>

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

} // namespace

CustomXMLStorage initialData(const DbScheme& scheme)
{
    auto data = CustomXMLStorage::fromResource("Db");
    for (const auto& table : data.tables)
        fitRecords(*table, scheme);
    return data;
}

CustomXMLStorage readSave(
    std::string_view xml, CustomXMLStorage initial, const DbScheme& savedScheme, const DbScheme& scheme)
{
    CustomXMLStorage save(xml);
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

        addNewFields(*rules, saved, *table, savedScheme);
        if (rules->rows == Rows::Fixed)
            addNewRows(*rules, saved, *table);
        fitRecords(saved, scheme);
        for (const auto& record : saved.childNodes)
            checkNumbers(*rules, *record);
        *table = std::move(saved);
    }
    return data;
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
