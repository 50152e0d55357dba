/*
 * Starts a runtime on a temporary data folder whose English table is the input, then lays out one
 * text from it.
 */
#include "core/localization/LanguageManager.h"
#include "engine/Runtime.h"
#include "engine/text/Label.h"
#include "fuzz/Fuzzer.h"

/// A language table, through to laid-out text.
void vantor::fuzz(std::string_view input)
{
    const TemporaryFolder folder;
    const Path localization = folder.path() / "resources/Localization";
    std::ignore = replaceFile(localization / "Data/en.json", input);
    // The settings and fonts are linked from the real data, so that only the table varies.
    std::filesystem::create_symlink(dataFolder() / "resources/Localization/Settings", localization / "Settings");
    std::filesystem::create_symlink(dataFolder() / "fonts", folder.path() / "fonts");
    const Runtime runtime({.dataFolder = folder.path(), .userFolder = folder.path()});

    Label label;
    label.style.width = 120;
    label.style.height = 60;
    label.text = toCapitals(localize("Continue"), "tr");
    label.bounds();
}
