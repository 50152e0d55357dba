/*
 * Gives access to the ObjectStorageDataManager through the runtime's service lookup.
 */
#include "core/catalogs/ObjectStorageDataManager.h"

#include "engine/Runtime.h"

namespace vantor {

ObjectStorageDataManager& ObjectStorageDataManager::getI()
{
    return service<ObjectStorageDataManager>();
}

} // namespace vantor
