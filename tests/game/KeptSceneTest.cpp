#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTree.h"
#include "support/HouseTest.h"

namespace vantor {
namespace {

/// Every object of the scene by its path, with whether it is active, where it stands and its components' classes.
std::string outlineOfScene()
{
    std::string outline;
    SceneTree::get().root().walk([&outline](GameObject& object) {
        const Vec3 place = object.position();
        outline += fmt::format(
            "{} {} {:.1f} {:.1f} {:.1f}", object.path(), object.isActiveInScene(), place.x, place.y, place.z);
        for (const Component* component : object.components())
            outline += " " + component->className();
        outline += '\n';
        return true;
    });
    return outline;
}

class KeptScenes : public HouseTest {};

TEST_F(KeptScenes, AKeptHouseIsBuiltAsOneReadAfresh)
{
    loadHouse();
    const std::string read = outlineOfScene();
    ASSERT_THAT(read, testing::HasSubstr("Floor"));
    loadHouse();
    ASSERT_EQ(outlineOfScene(), read);

    Templates::get().keepsEverything = true;
    for (int load = 0; load < 2; ++load) {
        loadHouse();
        EXPECT_EQ(outlineOfScene(), read) << "load " << load;
    }
}

} // namespace
} // namespace vantor
