#include "platform/Files.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>

namespace vantor {
namespace {

/// What the log tells of a file that gave nothing, for each thing that may lie where it should be.
TEST(Files, TellWhyWhatLiesInAFilesPlaceGaveNothing)
{
    const TemporaryFolder folder;
    const Path place = folder.path() / "rules.xml";
    const std::vector<std::tuple<const char*, std::function<void()>, std::string>> cases{
        {"nothing", [] {}, ""},
        {"a link to nothing", [&] { std::filesystem::create_symlink(folder.path() / "gone", place); },
            "it is a broken link"},
        {"a folder", [&] { std::filesystem::create_directory(place); }, "it is a folder"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); }, "it is not a file"},
        {"a link to itself", [&] { std::filesystem::create_symlink(place, place); },
            std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
    };
    for (const auto& [what, plant, why] : cases) {
        plant();
        EXPECT_EQ(readFile(place), std::nullopt) << what;
        EXPECT_EQ(whyUnreadable(place), why) << what;
        std::filesystem::remove_all(place);
    }
    ASSERT_FALSE(replaceFile(place, "<data/>"));
    EXPECT_EQ(readFile(place), "<data/>");
}

/// The player's folder follows the desktop's rule: an absolute XDG_DATA_HOME, or else the one under his home.
TEST(Files, ThePlayersFolderIsWhereTheDesktopKeepsDataOfHisOwn)
{
    const auto restore = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const bool hadData = std::getenv("XDG_DATA_HOME") != nullptr;
    const bool hadHome = std::getenv("HOME") != nullptr;

    const std::vector<std::tuple<const char*, const char*, Path>> cases{
        {"/srv/data", "/home/ann", "/srv/data/vantor"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/vantor"},
        {"", "/home/ann", "/home/ann/.local/share/vantor"},
        {nullptr, "/home/ann", "/home/ann/.local/share/vantor"},
        {nullptr, nullptr, "./.local/share/vantor"},
    };
    for (const auto& [dataHome, homeFolder, wanted] : cases) {
        restore("XDG_DATA_HOME", dataHome);
        restore("HOME", homeFolder);
        EXPECT_EQ(userFolder(), wanted) << (dataHome ? dataHome : "(unset)");
    }
    restore("XDG_DATA_HOME", hadData ? data.c_str() : nullptr);
    restore("HOME", hadHome ? home.c_str() : nullptr);
}

/// However many times a file is written, or fails to be, no handle on it or on its folder stays open, or a long game
/// runs out of them.
TEST(Files, WritesLeaveNoHandleOpen)
{
    const TemporaryFolder folder;
    const auto openHandles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openHandles();
    for (int i = 0; i < 20; ++i)
        ASSERT_FALSE(replaceFile(folder.path() / "deep" / "save.xml", std::to_string(i)));
    EXPECT_EQ(openHandles(), before);
    {
        const FullDisk full;
        EXPECT_TRUE(replaceFile(folder.path() / "deep" / "save.xml", std::string(2 * FullDisk::room, 'x')));
    }
    EXPECT_EQ(openHandles(), before) << "after a write that failed";
    EXPECT_EQ(readFile(folder.path() / "deep" / "save.xml"), "19");
}

} // namespace
} // namespace vantor
