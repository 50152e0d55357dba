#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonParser.h"

namespace vantor {
namespace {

std::optional<std::string> readSkeletonFile(std::string_view name)
{
    const auto path = Resources::locate("skeletons", std::string(name), ".skel");
    return path ? readFile(*path) : std::nullopt;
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
    const auto text = readSkeletonFile(name);
    if (!text)
        throw GameError("there is no skeleton '" + name + "'");
    return skeletons[name] = parseSkeleton(name, *text, readSkeletonFile);
}

} // namespace vantor
