/*
 * Picks the exception thrown when an empty Ref is used.
 */
#include "engine/scene/Object.h"

namespace vantor {

void throwEmptyRef(bool wasSet)
{
    if (wasSet)
        throw ObjectGone("An object was used that is gone");
    throw GameError("An object was used that was never set");
}

} // namespace vantor
