#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonParser.h"

namespace vantor {

SkeletonLibrary& SkeletonLibrary::get()
{
    return service<SkeletonLibrary>();
}

const SkeletonData& SkeletonLibrary::load(const std::string& name)
{
    if (const auto known = skeletons.find(name); known != skeletons.end())
        return known->second;
    const auto path = Resources::locate("skeletons", name, ".skel");
    const auto text = path ? readFile(*path) : std::nullopt;
    if (!text)
        throw GameError("there is no skeleton '" + name + "'");
    return skeletons[name] = parseSkeleton(name, *text);
}

} // namespace vantor
