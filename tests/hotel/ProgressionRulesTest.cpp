#include "core/db/DbManager.h"
#include "core/saves/SavesManager.h"
#include "engine/scene/Scenes.h"
#include "hotel/hero/Character.h"
#include "hotel/progression/ExperienceManager.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

/// The hero alone, in an empty scene.
class ProgressionRulesTest : public PilotTest {
protected:
    ProgressionRulesTest()
        : PilotTest("")
    {
        Scenes::instantiate("Character");
        pilot.step();
    }
};

/// Each level he reaches heals him by what the difficulty allows, from 50 on the easiest to nothing on the two hardest.
TEST_F(ProgressionRulesTest, ALevelHealsHimByWhatTheDifficultyAllows)
{
    const struct {
        const char* difficulty;
        int points; ///< A level's worth once the difficulty has taken its share.
        float health;
    } cases[] = {{"0", 75, 60}, {"1", 90, 35}, {"2", 100, 20}, {"3", 104, 10}, {"4", 108, 10}};
    CharacterData& body = hero().model();
    body.setMaxHealth(200);
    for (const auto& [difficulty, points, health] : cases) {
        SCOPED_TRACE(difficulty);
        DbObject specs = body.getSpecs();
        specs.setDataValue("level_num", 1);
        specs.setDataValue("experience_points", 0);
        specs.saveValue("experience_points_max", 100);
        body.setHealth(10);
        SavesManager::getI().difficultyLevelChanged(difficulty);
        ExperienceManager::getI().addExperience(points);
        EXPECT_EQ(body.getSpecs().getInt("level_num"), 2);
        EXPECT_EQ(body.health(), health);
    }
}

} // namespace
} // namespace vantor
