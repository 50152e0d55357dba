#include "platform/Files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace vantor {
namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int file, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file) == 0 ? std::error_code{} : lastError();
}

/// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void syncFolder(const Path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

std::optional<std::string> readFile(const Path& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string contents(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
}

std::string whyUnreadable(const Path& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error == std::errc::no_such_file_or_directory)
        return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) ? "it is a broken link" : "";
    if (error)
        return error.message();
    if (std::filesystem::is_directory(status))
        return "it is a folder";
    if (!std::filesystem::is_regular_file(status))
        return "it is not a file";
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return lastError().message();
    ::close(file);
    return "it could not be read";
}

Path draftOf(const Path& path)
{
    return Path(path) += ".tmp";
}

bool isLastWriteLost(const Path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(draftOf(path), ignored));
}

std::optional<WriteFailure> replaceFile(const Path& path, std::string_view contents)
{
    // The text names the step's own file; the failure is about the file or the folder that the player can mend.
    const auto failed = [](std::error_code error, std::string_view step, const Path& named, const Path& about) {
        return WriteFailure{error, about, fmt::format("Could not {} {}: {}", step, named.string(), error.message())};
    };
    const Path folder = path.parent_path();
    if (std::error_code error; !folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        return failed(error, "make the folder", folder, folder);

    // A draft that a crash left is ours to remove. Whatever is in its place after that is refused rather than
    // written through: a link planted there would take the save wherever it points.
    const Path draft = draftOf(path);
    ::unlink(draft.c_str());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // What cannot be removed from the draft's place, a folder say, is what the player must move.
    if (file < 0) {
        const std::error_code error = lastError();
        return failed(error, "make the draft", draft, error == std::errc::file_exists ? draft : path);
    }
    std::error_code error = writeAndSync(file, contents);
    if (::close(file) != 0 && !error)
        error = lastError();
    if (!error)
        std::filesystem::rename(draft, path, error);
    if (error) {
        // Emptied, not removed: what a full disk took is given back, and the draft tells the next start.
        if (const int emptied = ::open(draft.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC); emptied >= 0)
            ::close(emptied);
        return failed(error, "write", path, path);
    }
    syncFolder(folder);
    return std::nullopt;
}

Path userFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute())
        return Path(data) / "vantor";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/vantor";
}

Path dataFolder()
{
    std::error_code error;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const Path built = programFolder / "data";
    return std::filesystem::exists(built / "fonts", error) ? built : programFolder.parent_path() / "share/vantor";
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(lastError(), pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace vantor
