#include "core/localization/LanguageManager.h"
#include "core/saves/SettingsManager.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "support/PilotTest.h"

namespace vantor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view detectionLine = "SettingsManager.getI.lang: ";

std::vector<std::string> texts(const std::vector<LogLine>& lines)
{
    std::vector<std::string> all;
    for (const LogLine& line : lines)
        all.push_back(line.text);
    return all;
}

class Boot : public PilotTest {};

TEST_F(Boot, TheFirstStartTakesTheDevicesLanguageOnceAndTheMenuOpensInIt)
{
    const std::string code = LanguageManager::codeForDeviceLanguage(device::language());
    pilot.waitForScene("main_menu");
    EXPECT_EQ(SettingsManager::getI().lang(), code);
    EXPECT_EQ(LanguageManager::Instance().language(), code);
    EXPECT_THAT(texts(pilot.takeLog()), Contains(fmt::format("{}{}", detectionLine, code)));

    pilot.restart();
    pilot.waitForScene("main_menu");
    EXPECT_THAT(texts(pilot.takeLog()), Not(Contains(HasSubstr(detectionLine))));
}

TEST_F(Boot, AStoredLanguageIsReadAheadButTheMenuIsTheOneThatChangesToIt)
{
    pilot.waitForScene("main_menu");
    SettingsManager::getI().setLang("ru");

    pilot.restart();
    ASSERT_TRUE(pilot.stepUntil([] { return Scenes::currentName() != "boot"; }));
    EXPECT_EQ(LanguageManager::Instance().language(), "en") << "the boot changes nothing";
    pilot.waitForScene("main_menu");
    EXPECT_EQ(LanguageManager::Instance().language(), "ru");
    EXPECT_EQ(SettingsManager::getI().lang(), "ru");
}

} // namespace
} // namespace vantor
