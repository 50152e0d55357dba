#pragma once

#include "core/db/CustomXMLStorage.h"
#include "platform/Files.h"

#include <string>
#include <vector>

namespace vantor {

/// The monster kinds that the game's catalog lists, read before any game runs, as test parameters are.
inline std::vector<std::string> monsterKinds()
{
    const CustomXMLStorage tables(readFile(dataFolder() / "resources/Db.xml").value_or(""));
    std::vector<std::string> kinds;
    for (const auto& record : tables.require("enemies").childNodes)
        kinds.push_back(record->attribute("name"));
    return kinds;
}

} // namespace vantor
