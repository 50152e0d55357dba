/*
 * Registers the component classes of the core folder, which allComponents adds right after the
 * engine's.
 */
#include "app/Components.h"
#include "core/boot/LoaderOfScenes.h"
#include "core/boot/Test.h"
#include "core/events/GameUpdater.h"
#include "core/localization/LocalizationMultiTypeText.h"
#include "core/localization/LocalizedLabelText.h"
#include "core/services/SoundManagerExtension.h"

namespace vantor {

void addCoreComponents(ComponentTable& table)
{
    table.add<GameUpdater>();
    table.add<LoaderOfScenes>();
    table.add<LocalizationMultiTypeText>();
    table.add<LocalizedLabelText>();
    table.add<SoundManagerExtension>();
    // Despite its name this is the boot scene's script, which leads to the main menu, so it
    // belongs in the game's own table.
    table.add<Test>();
}

} // namespace vantor
