#include "app/Components.h"

namespace vantor {

void addMenuComponents([[maybe_unused]] ComponentTable& table) {}

} // namespace vantor
