#include "core/boot/SceneNames.h"
#include "core/saves/CutscenesManager.h"
#include "engine/scene/Scenes.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

struct Shape {
    PixelSize window;
    std::string_view ending;
    std::string_view film;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.ending << " at " << shape.window.width << "x" << shape.window.height;
}

/// A wide window frames the film's page with the hotel's crest only beyond 3:2; a tall one runs its strip down the
/// page; the last ending is the same on every wide screen.
const Shape shapes[] = {
    {{1136, 640}, "end_2", "end_2_phone"},
    {{1203, 800}, "end_2", "end_2_phone"},
    {{1200, 800}, "end_2", "end_2"},
    {{1024, 768}, "end_2", "end_2"},
    {{600, 1000}, "end_2", "end_2_upright"},
    {{1136, 640}, "end_4", "end_4"},
};

class FilmShapes : public PilotTest, public testing::WithParamInterface<Shape> {
protected:
    FilmShapes()
        : PilotTest("boot", 1, GetParam().window)
    {
    }
};

TEST_P(FilmShapes, EachWindowShapePlaysTheFilmsLayoutForIt)
{
    pilot.waitForScene("main_menu");
    auto& cutscenes = CutscenesManager::getI();
    cutscenes.cutsceneForShow = GetParam().ending;
    cutscenes.isEnd = true;
    Scenes::load(SceneNames::cutscenesLoader);
    pilot.waitForScene("cutscenes_showcase");
    pilot.step();
    const auto films = pilot.object("Showcase").children();
    ASSERT_EQ(films.size(), 1u);
    EXPECT_EQ(films.front()->name(), GetParam().film);
}

INSTANTIATE_TEST_SUITE_P(Windows, FilmShapes, testing::ValuesIn(shapes));

} // namespace
} // namespace vantor
