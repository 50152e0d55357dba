/*
 * Holds the one shared HouseNews, built on the first call.
 */
#include "hotel/building/HouseNews.h"

namespace vantor {

HouseNews& HouseNews::get()
{
    static HouseNews news;
    return news;
}

} // namespace vantor
