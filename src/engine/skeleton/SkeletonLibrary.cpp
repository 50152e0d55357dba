/*
 * Keeps every skeleton that has been asked for, so that all figures share one copy of its data. A
 * request is met from the kept ones, else from what the background reading has ready, else by
 * parsing on the spot.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonParser.h"

namespace vantor {
namespace {

constexpr std::string_view folder = "skeletons";
constexpr std::string_view extension = ".skel";

/// Safe on any thread.
SkeletonFiles filesIn(const Path& dataFolder)
{
    // The folder is captured by value, since a background read can outlast the caller's copy.
    return [dataFolder](std::string_view name) -> std::optional<std::string> {
        const auto path = Resources::locateIn(dataFolder, folder, name, extension);
        return path ? readFile(*path) : std::nullopt;
    };
}

SkeletonData parse(const std::string& name, const SkeletonFiles& files)
{
    const auto text = files(name);
    if (!text)
        throw GameError("there is no skeleton '" + name + "'");
    return parseSkeleton(name, *text, files);
}

} // namespace

SkeletonLibrary& SkeletonLibrary::get()
{
    return service<SkeletonLibrary>();
}

const SkeletonData& SkeletonLibrary::load(const std::string& name)
{
    if (const auto known = skeletons.find(name); known != skeletons.end())
        return known->second;
    if (auto read = ahead.take(name))
        return skeletons[name] = std::move(*read);
    // The right side is worked out first, so a skeleton that throws leaves no empty entry to be
    // found next time.
    return skeletons[name] = parse(name, filesIn(Runtime::current().options().dataFolder));
}

void SkeletonLibrary::readAllAhead()
{
    const Path dataFolder = Runtime::current().options().dataFolder;
    Prefetch<SkeletonData>::Work work;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder / folder, error)) {
        if (entry.path().extension() != extension)
            continue;
        // The path below the folder, without extension and with forward slashes:
        // skeletons/npc/cat.skel becomes "npc/cat".
        const std::string name
            = entry.path().lexically_relative(dataFolder / folder).replace_extension().generic_string();
        if (!skeletons.contains(name))
            work.emplace_back(name, [name, files = filesIn(dataFolder)] { return parse(name, files); });
    }
    ahead.start(std::move(work));
}

} // namespace vantor
