/*
 * Runs the real bake program on a small content folder and checks the files that it writes or the
 * errors that it prints. Each test writes its sources under `root`, calls bake(), and compares the
 * answer with an empty string, which means success. The temporary folder lasts for one test, so
 * later bakes in that test start from the output of the earlier ones.
 */
#include "platform/Picture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vantor {
namespace {

using testing::HasSubstr;

class BakeTest : public testing::Test {
protected:
    BakeTest() { paintMaterial("red"); }

    void write(const Path& name, std::string_view text) { EXPECT_FALSE(replaceFile(root / "content" / name, text)); }
    void paintMaterial(std::string_view color)
    {
        write("art/materials.svg",
            fmt::format(R"(<svg><linearGradient id="paint"><stop stop-color="{}"/></linearGradient></svg>)", color));
    }

    /// What the bake complained of, if it failed.
    std::string bake()
    {
        // The shell changes to `root` first, so the relative names, `errors` among them, belong to
        // this test's folder.
        const auto command = fmt::format("cd '{}' && VANTOR_BAKE_CACHE=cache '{}' all content data 2>errors",
            root.string(), (dataFolder().parent_path() / "vantor-bake").string());
        // The added word keeps a failure that printed nothing from looking like success.
        return std::system(command.c_str()) == 0 ? "" : readFile(root / "errors").value_or("") + "failed";
    }

    TemporaryFolder folder;
    Path root = folder.path();
};

TEST_F(BakeTest, ASpriteKeepsItsPivotFollowsItsMaterialsAndGoesWithItsSheet)
{
    write("art/things/a.svg",
        R"svg(<svg><g id="paint" opacity=".999"><rect x="-10" y="-30" width="20" height="30" fill="url(#paint)"/></g></svg>)svg");
    const auto middle = [&] {
        const Picture page = Picture::load(root / "data/art/things/a-0@2x.png");
        return page.at(page.size.width / 2, page.size.height / 2);
    };
    ASSERT_EQ(bake(), "");
    const auto index = nlohmann::json::parse(readFile(root / "data/art/things.json").value());
    // The rectangle starts at -10, -30, so the origin lies 10 and 30 from its corner, and one
    // pixel of border makes that 11 and 31.
    EXPECT_EQ(index["paint"]["pivot"], nlohmann::json({11, 31})); // With its clear border.
    EXPECT_EQ(middle(), 0xffff0000);

    // The sprite's own file is untouched: a change in the shared materials alone must repaint it.
    paintMaterial("blue");
    ASSERT_EQ(bake(), "");
    EXPECT_EQ(middle(), 0xff0000ff);

    std::filesystem::remove(root / "content/art/things/a.svg");
    ASSERT_EQ(bake(), "");
    EXPECT_FALSE(exists(root / "data/art/things.json"));
}

TEST_F(BakeTest, AMistakeNamesItsFileAndLine)
{
    // All are baked in one run, so the bake must go on after the first error. The circular sound
    // opens with an empty line, which puts its heading, not its `use`, on line two.
    const std::pair<std::string, std::string> mistakesOnLineTwo[] = {
        {"art/x/unclosed.svg", "<svg>\n<g id='a'></svg>"},
        {"art/x/unknown.svg", "<svg><g id='b'>\n<use href='#nothing'/></g></svg>"},
        {"art/x/blank.svg", "<svg>\n<g id='c'/></svg>"},
        {"art/x/twice.svg", "<svg><g id='d' data-box='0 0 1 1'/>\n<g id='d' data-box='0 0 1 1'/></svg>"},
        {"audio/effect.sound", "a -3\n  0 0 synth 1 sine 300 wobble"},
        {"audio/circle.sound", "\nb -3\n  0 0 use b"},
        {"audio/number.sound", "c -3\n  soon 0 synth 1 sine 300"},
        {"audio/events.xml", "<events><group name='hero'>\n<event name='unheard'/></group></events>"},
    };
    for (const auto& [file, text] : mistakesOnLineTwo)
        write(file, text);
    const std::string errors = bake();
    for (const auto& [file, text] : mistakesOnLineTwo)
        EXPECT_THAT(errors, HasSubstr(file + ":2: error"));
}

} // namespace
} // namespace vantor
