#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantor::bake {

namespace fs = std::filesystem;

/// A mistake in the content, whose message begins with where it is.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a source file.
struct Location {
    fs::path file;
    int line = 1;

    std::string text() const { return file.string() + ":" + std::to_string(line); }
    SourceError error(const std::string& what) const { return SourceError(text() + ": error: " + what); }
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, const std::string& text);
/// Every file with that extension in the folder or below it, in order.
std::vector<fs::path> findFiles(const fs::path& folder, const std::string& extension);

/// A folder of baked files that ends up holding what was put into it during this bake, and nothing else.
class OutputFolder {
public:
    explicit OutputFolder(fs::path folder);

    void copy(const fs::path& source, const fs::path& name);
    void write(const fs::path& name, const std::string& text);
    void removeStaleFiles() const;

private:
    fs::path claim(const fs::path& name);

    fs::path folder;
    std::set<fs::path> current;
};

} // namespace vantor::bake
