#pragma once

#include "Cache.h"
#include "Jobs.h"
#include "Sheet.h"

namespace vantor::bake {

/// Turns the SVG sheets of an art folder into pictures.
class ArtBake {
public:
    /// Reads the sheets of a "collection" or a "collection/sheet", or all of them.
    ArtBake(const fs::path& art, const std::string& selection, const Cache& cache, Jobs& jobs);

    /// Writes "<collection>.json" and the pages that it names.
    void writeAtlases(const fs::path& folder);
    void writeContactSheet(const fs::path& png);

private:
    void checkNames();
    void renderSprites();

    const Cache& cache;
    Jobs& jobs;
    std::vector<Sheet> sheets;
};

} // namespace vantor::bake
