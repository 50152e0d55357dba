#include "engine/scene/SceneReader.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

/// The game's services and an empty scene, for reading scene text.
class SceneFields : public PilotTest {
protected:
    SceneFields()
        : PilotTest("")
    {
    }
};

/// What a field reads as, in the form that a scene writes it.
std::string readBack(const Fields::Value& value)
{
    return std::visit(
        []<typename T>(const T& field) -> std::string {
            if constexpr (std::is_same_v<T, bool*>)
                return *field ? "true" : "false";
            else if constexpr (std::is_same_v<T, int*>)
                return std::to_string(*field);
            else if constexpr (std::is_same_v<T, float*>)
                return fmt::format("{:g}", *field);
            else if constexpr (std::is_same_v<T, std::string*>)
                return *field;
            else if constexpr (std::is_same_v<T, Color*>)
                return fmt::format("{:02x}{:02x}{:02x} {:g}", static_cast<int>(std::lround(field->r * 255)),
                    static_cast<int>(std::lround(field->g * 255)), static_cast<int>(std::lround(field->b * 255)),
                    field->a);
            else
                return "?";
        },
        value);
}

// Settings that the shipped scenes leave at their defaults, but that a scene may set all the same: each is read, and
// holds what the scene says.
TEST_F(SceneFields, ASceneSetsWhatTheShippedScenesLeaveAtTheirDefaults)
{
    struct Case {
        std::string component, field, text;
    };
    const Case cases[] = {
        {"UI_PC_Inventory", "itemsFilter", "journal"},
        {"Inventory", "itemsFilter", "dictaphone"},
        {"UI_PC_InventoryItem", "isInventoryItem", "false"},
        {"UI_PC_InventoryTrashBasket", "passiveColor", "102030 0.25"},
        {"UI_LockOverlay", "toDestroyOnStart", "false"},
        {"UI_PreloadOverlay", "animationSpeed", "0.5"},
        {"ClaimRewardGameplayBar", "claimRewardMaxValue", "12"},
        {"ClaimRewardGameplayBar", "claimRewardShowThresholdValue", "7"},
        {"ClaimRewardGameplayBar", "claimRewardButtonPulseScale", "1.5"},
        {"ClaimRewardGameplayBar", "claimRewardButtonPulseDuration", "0.25"},
        {"ClaimRewardGameplayBar", "claimRewardPanelHiddenOffsetX", "-40"},
        {"ClaimRewardGameplayBar", "claimRewardPanelSlideDuration", "0.75"},
    };
    for (const auto& [component, field, text] : cases) {
        SCOPED_TRACE(component + "." + field);
        std::unique_ptr<GameObject> scene;
        ASSERT_NO_THROW(
            scene = SceneReader::read(
                fmt::format("<scene><object><{} {}=\"{}\"/></object></scene>", component, field, text), "fields.xml"));
        Component& read = *scene->children().at(0)->components().at(0);
        Fields fields;
        read.describe(fields);
        const auto found = std::ranges::find(fields.list, field, &Fields::Field::name);
        ASSERT_NE(found, fields.list.end());
        EXPECT_EQ(readBack(found->value), text);
    }
}

} // namespace
} // namespace vantor
