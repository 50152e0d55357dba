#pragma once

#include "Cache.h"
#include "Sheet.h"

namespace vantor::bake {

/// One picture of all these sprites, each with its name, its size and a mark on its pivot.
Bitmap drawContactSheet(const std::vector<Sheet>& sheets, const Cache& cache);

} // namespace vantor::bake
