#pragma once

#include "engine/resources/Prefetch.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <set>

namespace vantor {

/// The skeletons of the game, each read when first asked for.
class SkeletonLibrary {
public:
    static SkeletonLibrary& get();

    /// Throws a GameError when there is no such skeleton, or a mistake in it. Stays valid as long as the runtime.
    const SkeletonData& load(const std::string& name);
    /// Starts reading every skeleton on a thread, so that no frame waits long for one.
    void readAllAhead();

    /// Whether every picture of the skeleton was found among the sprites before; the data and the sprites stay as they
    /// are for the runtime, so once is enough.
    bool hasFoundPictures(const std::string& name) const { return foundPictures.contains(name); }
    void setFoundPictures(const std::string& name) { foundPictures.insert(name); }

    /// The text of a caption's key in the player's language; installed by whoever knows the languages.
    std::function<std::string(const std::string&)> translate = [](const std::string& key) { return key; };

private:
    std::map<std::string, SkeletonData> skeletons;
    Prefetch<SkeletonData> ahead;
    std::set<std::string> foundPictures;
};

} // namespace vantor
