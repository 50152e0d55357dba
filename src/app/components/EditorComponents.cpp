#include "app/Components.h"

namespace vantor {

void addEditorComponents([[maybe_unused]] ComponentTable& table) {}

} // namespace vantor
