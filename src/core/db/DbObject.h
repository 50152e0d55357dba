#pragma once

#include "core/Numbers.h"
#include "core/db/CustomXMLNode.h"

namespace vantor {

/// A copy of one record, cheap to pass by value. Changing it changes nothing in the store until it is saved.
/// It stays tied to its own record wherever that moves, and to nothing once the record or its store is gone.
class DbObject {
public:
    static constexpr int notStored = -1;

    DbObject() = default;
    /// An empty record, to be filled and inserted.
    explicit DbObject(std::string_view tableName);

    const std::string& tableName() const { return table; }
    /// The record's position in its table when the copy was made.
    int index() const { return position; }
    /// Whether its record is still in the store.
    bool isStored() const { return !record.expired(); }
    bool isSameRecord(const DbObject& other) const { return isStored() && record.lock() == other.record.lock(); }
    const Attributes& data() const { return *fields; }

    /// "" for a field that it does not have.
    std::string getDataValue(std::string_view key) const;
    // These two throw a GameError at a field that holds no number.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    /// Whether the field is "True".
    bool getBool(std::string_view key) const;

    /// Takes texts, numbers and booleans.
    template <typename Value>
    void setDataValue(std::string_view key, const Value& value)
    {
        if constexpr (std::is_same_v<Value, bool>)
            setText(key, boolText(value));
        else if constexpr (std::is_integral_v<Value>)
            setText(key, std::to_string(value));
        else if constexpr (std::is_floating_point_v<Value>)
            setText(key, floatText(static_cast<float>(value)));
        else
            setText(key, std::string(value));
    }

    /// Writes every field of this copy into the store.
    void save() const;
    /// Sets one field, then saves the whole copy.
    template <typename Value>
    void saveValue(std::string_view key, const Value& value)
    {
        setDataValue(key, value);
        save();
    }

private:
    friend class DbManager;

    void setText(std::string_view key, std::string text);

    std::string table;
    std::shared_ptr<const Attributes> fields = noFields();
    std::weak_ptr<CustomXMLNode> record;
    int position = notStored;

    static std::shared_ptr<const Attributes> noFields();
};

} // namespace vantor
