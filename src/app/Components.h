#pragma once

#include "engine/scene/ComponentTable.h"

namespace vantor {

/// Every component class that a scene, a template or a record can name.
ComponentTable allComponents();

void addEngineComponents(ComponentTable& table);
void addCoreComponents(ComponentTable& table);
void addHotelComponents(ComponentTable& table);
void addUiComponents(ComponentTable& table);
void addBagComponents(ComponentTable& table);
void addMenuComponents(ComponentTable& table);
void addEditorComponents(ComponentTable& table);

} // namespace vantor
