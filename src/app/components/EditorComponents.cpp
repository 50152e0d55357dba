/*
 * Registers the component classes of the editor folder, the last group that allComponents adds,
 * with no condition on the kind of build.
 */
#include "app/Components.h"

#include "editor/DragHandle.h"
#include "editor/RandomGenerator.h"
#include "editor/RandomRulesMaker.h"
#include "editor/RulesEditorPanel.h"
#include "editor/SpritePalette.h"

namespace vantor {

void addEditorComponents(ComponentTable& table)
{
    table.add<DragHandle>();
    table.add<RandomGenerator>();
    table.add<RandomRulesMaker>();
    // A class with no include of its own name.
    table.add<RandomRulesMaker_Point>();
    table.add<RulesEditorPanel>();
    table.add<SpritePalette>();
}

} // namespace vantor
