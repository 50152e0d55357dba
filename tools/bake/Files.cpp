/*
 * Reads, writes and finds files, and keeps an output folder in step with one bake. Both ways of
 * putting a file there go through claim, which records its path, and skip the writing if the file
 * seems unchanged. Stale files must be removed last, since whatever has not been claimed by then
 * is deleted.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace vantor::bake {

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void writeFile(const fs::path& file, const std::string& text)
{
    // Flushing first makes a failure to write out the buffer show in the stream's state.
    if (!(std::ofstream(file, std::ios::binary) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> findFiles(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting makes each run go through the files
    // alike.
    std::ranges::sort(files);
    return files;
}

OutputFolder::OutputFolder(fs::path folder)
    : folder(std::move(folder))
{
    fs::create_directories(this->folder);
}

void OutputFolder::copy(const fs::path& source, const fs::path& name)
{
    // A copy bears the time of its source, which is how it is recognised the next time.
    const fs::path target = claim(name);
    if (fs::exists(target) && fs::last_write_time(target) == fs::last_write_time(source))
        return;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    fs::last_write_time(target, fs::last_write_time(source));
}

void OutputFolder::write(const fs::path& name, const std::string& text)
{
    const fs::path target = claim(name);
    // An unchanged file is left untouched and keeps its time.
    if (!fs::exists(target) || readFile(target) != text)
        writeFile(target, text);
}

void OutputFolder::removeStaleFiles() const
{
    std::vector<fs::path> stale;
    // Paths are collected first, so that nothing is deleted from a folder while it is being
    // walked. Emptied folders stay.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !current.contains(entry.path()))
            stale.push_back(entry.path());
    }
    for (const auto& file : stale)
        fs::remove(file);
}

fs::path OutputFolder::claim(const fs::path& name)
{
    fs::path target = folder / name;
    fs::create_directories(target.parent_path());
    current.insert(target);
    return target;
}

} // namespace vantor::bake
