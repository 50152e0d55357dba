#pragma once

#include "Cache.h"
#include "Jobs.h"
#include "Recipe.h"
#include "Wave.h"

namespace vantor::bake {

class Studio;

/// Turns the recipes, scores and events of an audio folder into Ogg files and a bank that names them.
class SoundBake {
public:
    SoundBake(fs::path audio, const Cache& cache, Jobs& jobs);

    void write(const fs::path& folder);

private:
    /// `depth` is how many clips stand between this one and the one that was asked for.
    std::string keyOf(const Recipe& recipe, int depth = 0) const;
    fs::path prepare(const Recipe& recipe) const;
    Wave mix(const Recipe& recipe, const Studio& studio) const;
    Wave record(const Layer& layer, const Studio& studio) const;
    const Recipe& usedBy(const Layer& layer) const;
    fs::path scoreOf(const Layer& layer) const;

    fs::path audio;
    const Cache& cache;
    Jobs& jobs;
    Recipes recipes;
};

} // namespace vantor::bake
