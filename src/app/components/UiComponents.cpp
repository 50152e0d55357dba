#include "app/Components.h"

namespace vantor {

void addUiComponents([[maybe_unused]] ComponentTable& table) {}

} // namespace vantor
