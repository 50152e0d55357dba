#pragma once

#include "platform/Files.h"

#include <vector>

/// The files under content/resources, by a path without its extension: "Db", "Localization/Data/en".
namespace vantor::Resources {

/// Nothing when there is no such resource, or when the path would leave the resource folder.
std::optional<std::string> text(std::string_view path);
/// The same in the given data folder, on any thread.
std::optional<std::string> textIn(const Path& dataFolder, std::string_view path);
bool exists(std::string_view path);
/// The names of the resources in a folder, sorted.
std::vector<std::string> list(std::string_view folder);

/// The file `<data folder>/<folder>/<name><extension>`, if it exists and `name` stays inside the folder.
std::optional<Path> locate(std::string_view folder, std::string_view name, std::string_view extension);
/// The same in the given data folder, on any thread.
std::optional<Path> locateIn(
    const Path& dataFolder, std::string_view folder, std::string_view name, std::string_view extension);

/// Frees the templates and pictures that are not in use; they load again when next needed.
void releaseUnused();

} // namespace vantor::Resources
