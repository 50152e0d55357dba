#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantor {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& path);
/// Why `readFile` gave nothing for what lies at the path, as the log says it: "" when nothing is there, not even a
/// link. `readFile` reads only files, so that no load hangs on a pipe or a device.
std::string whyUnreadable(const Path& path);

/// What stopped a write: the system's answer, and which step of it, on which file or folder, as the log says it.
struct WriteFailure {
    std::error_code error;
    Path about; ///< The file, its draft, or the folder that could not be made.
    std::string text; ///< "Could not make the folder /home/x/.local/share/vantor: Permission denied"
};

/// Writes beside `path`, syncs and renames, making the folder if need be: the file is the old one or the new one,
/// whenever the process dies. The draft beside it is made anew, so that whatever lies in its place, a link above
/// all, is never written through. A write that fails leaves its draft empty, as a sign that the file lacks what was
/// to be written. Returns the failure, if there was one.
[[nodiscard]] std::optional<WriteFailure> replaceFile(const Path& path, std::string_view contents);
/// The draft that `replaceFile` makes beside the file.
Path draftOf(const Path& path);
/// Whether the last write of the file failed, or was cut short, since none has completed.
bool isLastWriteLost(const Path& path);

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
