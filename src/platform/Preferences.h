#pragma once

#include "platform/Files.h"

#include <map>
#include <variant>

namespace vantor {

/// Texts and whole numbers by key, in a JSON file that every change replaces atomically.
class Preferences {
public:
    /// A damaged file counts as an empty one, with a warning.
    explicit Preferences(Path file);

    bool has(std::string_view key) const { return values.contains(key); }
    /// A value of the other kind counts as missing.
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;

    /// False, with an error logged, when the change did not reach the disk; it still holds for this run.
    bool setString(std::string_view key, std::string_view value) { return set(key, std::string(value)); }
    bool setInt(std::string_view key, int value) { return set(key, value); }
    /// Why the last write did not reach the disk; nothing once one has.
    const std::optional<WriteFailure>& writeFailure() const { return failure; }

private:
    using Value = std::variant<int, std::string>;

    bool set(std::string_view key, Value value);
    void write();

    Path file;
    std::map<std::string, Value, std::less<>> values;
    std::optional<WriteFailure> failure;
};

} // namespace vantor
