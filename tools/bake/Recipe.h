#pragma once

#include "Files.h"

#include <map>

namespace vantor::bake {

using Words = std::vector<std::string>;

/// One line of a recipe: something to hear, and where it goes in the mix.
struct Layer {
    enum class Source { Synth, Use, Score, Say };

    Location location;
    float start = 0;
    bool followsPrevious = false; ///< `start` counts from the end of the layer before.
    float peak = 0; ///< Decibels.
    Source source = Source::Synth;
    Words arguments;
    Words effects;
};

/// How one clip is made. The format is in docs/CONTENT.md.
struct Recipe {
    Location location;
    float peak = 0;
    int channels = 1;
    float loopSeconds = 0;
    Words effects;
    std::vector<Layer> layers;
};

using Recipes = std::map<std::string, Recipe>;

void readRecipes(const fs::path& file, Recipes& recipes);

} // namespace vantor::bake
