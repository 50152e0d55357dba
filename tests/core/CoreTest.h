#pragma once

#include "core/db/DbManager.h"
#include "engine/Runtime.h"
#include "platform/Log.h"

#include <gmock/gmock.h>

namespace vantor {

/// The services alone, in a folder of their own. Unlike the pilot's, its runs can end without a chance to save.
class CoreTest : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    /// As if the process had been killed and started again.
    void restart()
    {
        runtime.reset();
        runtime.emplace(RuntimeOptions{
            .dataFolder = dataFolder(), .userFolder = folder.path(), .components = {}, .checksKeptResults = true});
    }

    Path saveFile(std::string_view name) const { return folder.path() / "Savegames" / name; }
    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }

    static DbObject addItem(std::string_view table, std::string_view identity, bool toEnd = true)
    {
        DbObject record(table);
        record.setDataValue("identity", identity);
        db().insert(record, toEnd);
        return record;
    }

    static std::vector<std::string> column(std::string_view table, std::string_view field)
    {
        std::vector<std::string> values;
        for (const DbObject& record : db().fetch(table))
            values.push_back(record.getDataValue(field));
        return values;
    }

    TemporaryFolder folder;
    std::vector<std::string> problems;
    LogListener listener{[this](const LogLine& line) {
        if (line.level != LogLevel::Info)
            problems.push_back(line.text);
    }};
    std::optional<Runtime> runtime;
};

} // namespace vantor
