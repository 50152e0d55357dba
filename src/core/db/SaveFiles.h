#pragma once

#include "core/db/DbScheme.h"
#include "platform/Files.h"

#include <set>

namespace vantor {

/// The store on disk: two data files written in turn, and the scheme that they were written with.
/// A preference names the data file that was last completed. A damaged file is set aside, never overwritten.
class SaveFiles {
public:
    struct Save {
        CustomXMLStorage data;
        std::string xml;
    };

    /// `initial` is the game's own data, which a save fills in.
    SaveFiles(const DbScheme& scheme, const CustomXMLStorage& initial);

    /// The named file, else the other; nothing when neither is usable.
    std::optional<Save> load();
    /// Replaces the current file and makes the preference name it. False, with an error logged, when that failed.
    bool write(std::string_view xml);

    const std::string& endName() const { return suffix; }
    void switchFile();

private:
    Path dataFile(std::string_view fileSuffix) const;
    std::optional<Save> read(const Path& file);
    void readScheme();
    void writeScheme();

    const DbScheme& scheme;
    const CustomXMLStorage& initial;
    DbScheme savedScheme;
    bool isSchemeFileStale = false;
    Path folder;
    std::string suffix;
    std::set<Path> replaceable; ///< Known to be sound, or not there.
};

} // namespace vantor
