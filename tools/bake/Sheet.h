#pragma once

#include "Bitmap.h"
#include "Files.h"

#include <array>
#include <optional>

namespace vantor::bake {

class SvgFile;

struct SpriteSource {
    std::string name;
    Location location;
    std::string svg;
    std::string key;
    std::optional<Box> box;
    std::optional<std::array<float, 4>> slice;
};

/// The sprites that one SVG file gives to one collection.
struct Sheet {
    static std::vector<Sheet> read(const fs::path& file, const SvgFile& materials);

    std::string collection, name;
    std::string key;
    std::vector<SpriteSource> sprites;
};

} // namespace vantor::bake
