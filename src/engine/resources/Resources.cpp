/*
 * Turns names into files under the data folder, reads and lists them, and releases what is unused.
 * Lookups and listings build their paths with inside(), which refuses a name that would lead out
 * of its folder. Functions without a data folder argument take it from the current Runtime; the
 * others work on their arguments alone.
 */
#include "engine/resources/Resources.h"

#include "engine/Runtime.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scene/SceneLoader.h"

namespace vantor::Resources {
namespace {

std::optional<Path> inside(const Path& dataFolder, std::string_view folder, std::string_view name)
{
    // An absolute path would replace the data folder when joined with "/", and a null character
    // would cut the path short in system calls. Steps are compared as written, so "a/../b" is
    // refused although it would end inside.
    const Path relative(name);
    const bool escapes = relative.is_absolute() || name.find('\0') != std::string_view::npos
        || std::ranges::any_of(relative, [](const Path& step) { return step == ".."; });
    if (escapes)
        return std::nullopt;
    return dataFolder / folder / relative;
}

std::optional<Path> inside(std::string_view folder, std::string_view name)
{
    return inside(Runtime::current().options().dataFolder, folder, name);
}

std::optional<Path> locateResource(const Path& dataFolder, std::string_view path)
{
    // The first match wins: with both Db.xml and Db.json there, "Db" is the XML file.
    for (const std::string_view extension : {".xml", ".json", ".txt"}) {
        if (auto file = locateIn(dataFolder, "resources", path, extension))
            return file;
    }
    return std::nullopt;
}

std::optional<Path> locateResource(std::string_view path)
{
    return locateResource(Runtime::current().options().dataFolder, path);
}

} // namespace

std::optional<Path> locate(std::string_view folder, std::string_view name, std::string_view extension)
{
    return locateIn(Runtime::current().options().dataFolder, folder, name, extension);
}

std::optional<Path> locateIn(
    const Path& dataFolder, std::string_view folder, std::string_view name, std::string_view extension)
{
    auto file = inside(dataFolder, folder, name);
    std::error_code error;
    // The extension is appended to the path in place, not swapped for one already there: "a.b"
    // with ".xml" becomes "a.b.xml", which is also the path returned.
    if (!file || !std::filesystem::is_regular_file(*file += extension, error))
        return std::nullopt;
    return file;
}

std::optional<std::string> text(std::string_view path)
{
    return textIn(Runtime::current().options().dataFolder, path);
}

std::optional<std::string> textIn(const Path& dataFolder, std::string_view path)
{
    const auto file = locateResource(dataFolder, path);
    return file ? readFile(*file) : std::nullopt;
}

bool exists(std::string_view path)
{
    return locateResource(path).has_value();
}

std::vector<std::string> list(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(inside("resources", folder).value_or(""), error)) {
        // Only the last extension is dropped, so "en.json" is listed as "en", and two files that
        // differ just in their extension give the same name twice.
        if (entry.is_regular_file(error))
            names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

void releaseUnused()
{
    if (!Templates::get().keepsEverything)
        SceneLoader::get().forgetTemplates();
    SpriteLibrary::get().releaseUnused();
}

} // namespace vantor::Resources
