/*
 * Keeps the text it parsed, so that a byte offset from pugixml can be turned into a line number by
 * counting newlines.
 */
#include "XmlFile.h"

#include <algorithm>

namespace vantor::bake {

XmlFile::XmlFile(fs::path path)
    : file(std::move(path))
    , text(readFile(file))
{
    if (const auto result = xml.load_buffer(text.data(), text.size()); !result)
        throw locate(result.offset).error(result.description());
}

Location XmlFile::locate(std::ptrdiff_t offset) const
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return {file, 1 + int(std::count(text.begin(), end, '\n'))};
}

} // namespace vantor::bake
