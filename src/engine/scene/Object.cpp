#include "engine/scene/Object.h"

namespace vantor {

void throwEmptyRef()
{
    throw GameError("An object was used that is gone or was never set");
}

} // namespace vantor
