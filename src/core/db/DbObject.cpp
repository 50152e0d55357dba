/*
 * Gives each record copy its reads and edits, none of which touch the store until `save` hands the
 * copy to `db()`. Copies may share one field list, so an edit swaps in a new list and leaves the
 * shared one alone.
 */
#include "core/db/DbObject.h"

#include "core/db/DbManager.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace vantor {
namespace {

std::string numberIn(const DbObject& record, std::string_view key)
{
    std::string text = record.getDataValue(key);
    // Whole numbers pass through this float check too.
    if (!Converter::tryParseFloat(text))
        throw GameError(fmt::format("{}.{} holds \"{}\", not a number", record.tableName(), key, text));
    return text;
}

} // namespace

DbObject::DbObject(std::string_view tableName)
    : table(tableName)
{
}

std::string DbObject::getDataValue(std::string_view key) const
{
    const std::string* text = findAttribute(*fields, key);
    return text ? *text : std::string();
}

int DbObject::getInt(std::string_view key) const
{
    return Converter::ParseInt(numberIn(*this, key));
}

float DbObject::getFloat(std::string_view key) const
{
    return Converter::ParseFloat(numberIn(*this, key));
}

bool DbObject::getBool(std::string_view key) const
{
    // A missing field reads as "", so it counts as false.
    return getDataValue(key) == boolText(true);
}

void DbObject::save() const
{
    db().save(*this);
}

void DbObject::setText(std::string_view key, std::string text)
{
    // If two copies share "food" = "5" and one sets "4", the other still reads "5".
    auto changed = std::make_shared<Attributes>(*fields);
    setAttribute(*changed, key, std::move(text));
    fields = std::move(changed);
}

std::shared_ptr<const Attributes> DbObject::noFields()
{
    static const auto none = std::make_shared<const Attributes>();
    return none;
}

} // namespace vantor
