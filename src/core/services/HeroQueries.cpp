/*
 * Fetches the shared instance through which questions about the hero are put.
 */
#include "core/services/HeroQueries.h"

#include "engine/Runtime.h"

namespace vantor {

HeroQueries& HeroQueries::get()
{
    return service<HeroQueries>();
}

} // namespace vantor
