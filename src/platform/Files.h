#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantor {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& path);

/// Writes beside `path`, syncs and renames, making the folder if need be: the file is the old one or the new one,
/// whenever the process dies. Returns the failure, if there was one.
[[nodiscard]] std::error_code replaceFile(const Path& path, std::string_view contents);

/// Where the player's saves and preferences live.
Path userFolder();

/// Where the baked content lies, whether the game is installed or run from its build folder.
Path dataFolder();

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return folder; }

private:
    Path folder;
};

} // namespace vantor
