/*
 * Passes one new table through each group's add function in turn, engine first, and returns it
 * filled.
 */
#include "app/Components.h"

namespace vantor {

ComponentTable allComponents()
{
    ComponentTable table;
    addEngineComponents(table);
    addCoreComponents(table);
    addHotelComponents(table);
    addUiComponents(table);
    addBagComponents(table);
    addMenuComponents(table);
    addEditorComponents(table);
    return table;
}

} // namespace vantor
