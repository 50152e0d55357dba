#include "app/Components.h"

namespace vantor {

void addHotelComponents([[maybe_unused]] ComponentTable& table) {}

} // namespace vantor
