#include "app/Components.h"

namespace vantor {

void addCoreComponents([[maybe_unused]] ComponentTable& table) {}

} // namespace vantor
