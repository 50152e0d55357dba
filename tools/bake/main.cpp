/*
 * Reads the command line and starts either a full bake of art and sound or a single contact sheet,
 * both on one cache and one set of jobs.
 */
#include "ArtBake.h"
#include "SoundBake.h"

#include <cstdlib>
#include <fmt/core.h>

using namespace vantor::bake;

namespace {

constexpr auto usage = R"(Usage:
  vantor-bake all CONTENT DATA                  bakes the folder CONTENT into the folder DATA
  vantor-bake sheet COLLECTION[/SHEET] OUT.png  draws a contact sheet of the game's art
What has been baked is kept in $VANTOR_BAKE_CACHE, or else in bake-cache beside this program.
)";

void run(const std::vector<std::string>& arguments, Jobs& jobs)
{
    // The link leads to the program itself, so the folders derived from it do not depend on the
    // current directory.
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const char* sharedCache = std::getenv("VANTOR_BAKE_CACHE");
    const Cache cache(sharedCache ? sharedCache : buildFolder / "bake-cache");

    if (arguments.size() == 3 && arguments[0] == "all") {
        const fs::path content = arguments[1], data = arguments[2];
        ArtBake(content / "art", "", cache, jobs).writeAtlases(data / "art");
        SoundBake(content / "audio", cache, jobs).write(data / "audio");
    } else if (arguments.size() == 3 && arguments[0] == "sheet") {
        // This command takes no content folder: it expects content/art beside the build folder.
        ArtBake(buildFolder.parent_path() / "content/art", arguments[1], cache, jobs).writeContactSheet(arguments[2]);
    } else {
        throw std::runtime_error(usage);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Jobs jobs;
    // The program's own name is skipped, so arguments[0] is the command.
    jobs.attempt([&] { run({argv + 1, argv + argc}, jobs); });
    return jobs.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
