/*
 * Gives access to the EnemiesManager through the runtime's service lookup.
 */
#include "core/catalogs/EnemiesManager.h"

#include "engine/Runtime.h"

namespace vantor {

EnemiesManager& EnemiesManager::getI()
{
    return service<EnemiesManager>();
}

} // namespace vantor
